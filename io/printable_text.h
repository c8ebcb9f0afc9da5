#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with every character that is not printable shown as an escape (\x1b, \u202e), so
// that a message quoting a name or an argument stays one line that reads in the order it is
// stored: controls would break the line, bidirectional characters would reorder it, bytes that
// are not UTF-8 would show as anything at all.
std::string printable(const std::string& text);

// One character of UTF-8 text: its code point and its length in bytes; length 0 where the bytes
// at i are not UTF-8 (a stray continuation, an overlong form, a cut sequence, beyond U+10FFFF).
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;
};
Utf8Character decodeUtf8(std::string_view text, std::size_t i);

// Whether printable escapes the character: it would break the line or reorder what follows
// (controls, line and paragraph separators, bidirectional marks and controls, invisible format
// characters), or never belongs in text (surrogates, U+FFFE, U+FFFF).
bool isUnprintable(char32_t c);
