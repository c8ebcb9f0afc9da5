#pragma once

#include <string>

// The text with every character that is not printable shown as an escape (\x1b, \u202e), so
// that a message quoting a name or an argument stays one line that reads in the order it is
// stored: controls would break the line, bidirectional characters would reorder it, bytes that
// are not UTF-8 would show as anything at all.
std::string printable(const std::string& text);
