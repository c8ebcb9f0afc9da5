/*
 * Escapes a string one character at a time: decodeUtf8 reads each code point, and isUnprintable
 * decides whether its bytes are copied or replaced by an escape. Bytes that do not decode are
 * escaped one by one.
 */
#include "io/printable_text.h"

#include <cstdio>
#include <utility>

// The C0, DEL and C1 controls, the line and paragraph separators, the bidirectional marks,
// embeddings, overrides and isolates, and the invisible format characters.
bool isUnprintable(char32_t c) {
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return true;
    if (c == 0x00ad || c == 0x061c || c == 0x180e || c == 0xfeff) return true;
    return (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) ||
           (c >= 0x2060 && c <= 0x206f) || (c >= 0xd800 && c <= 0xdfff) ||
           (c >= 0xfff9 && c <= 0xfffb) || c == 0xfffe || c == 0xffff ||
           (c >= 0xe0000 && c <= 0xe007f);
}

Utf8Character decodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The caller keeps i below text.size(); a byte under 0x80 is a character on its own.
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, c = lead & 0x1f, smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, c = lead & 0x0f, smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return {0, 0};
    }
    if (i + length > text.size()) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(i + k) & 0x3f);
    }
    // Traced: E2 80 AE builds 0x2, then 0x80, then 0x202e, which is kept. C0 80 builds 0, below
    // the 0x80 a two-byte form needs, so it is rejected as overlong.
    if (c < smallest || c > 0x10ffff) return {0, 0};
    return {c, length};
}

// Arguments may hold any byte; the message must stay one line that reads as it is stored.
std::string printable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = decodeUtf8(text, i);
        char escape[16];
        if (length == 0) {
            // Only this one byte is consumed, so decoding starts again at the next byte.
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += escape;
            ++i;
            continue;
        }
        if (!isUnprintable(c)) {
            out.append(text, i, length);
        } else if (c < 0x80) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c));
            out += escape;
        } else if (c <= 0xffff) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            std::snprintf(escape, sizeof escape, "\\U%08x", static_cast<unsigned>(c));
            out += escape;
        }
        i += length;
    }
    return out;
}
