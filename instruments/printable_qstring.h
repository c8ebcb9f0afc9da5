#pragma once

#include <QString>

// The text with every character that would break its line or reorder it (controls,
// bidirectional marks, overrides and isolates, line separators) shown as an escape such as
// \u202e, for a message box that quotes a name or a reason: the same escapes as the command-line
// tool's (io/printable_text.h).
QString printableText(const QString& text);

// The same for bytes meant as UTF-8, such as an exception's what(); bytes that are not UTF-8
// show as \xNN instead of as a replacement character.
QString printableUtf8(const char* bytes);
