/*
 * Checks that printable() leaves ordinary text, accented letters included, as it is, and turns
 * into visible escapes whatever could break a printed line or reorder it. That covers control
 * characters, line and paragraph separators, bidirectional controls, invisible characters and
 * bytes that are not valid UTF-8. Each case pairs raw input with the exact expected text and runs
 * once through the parameterized test.
 */
#include "io/printable_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// what labels the case in test output; raw is the input bytes, shown the exact text printable must
// return.
struct PrintableCase {
    const char* what;
    std::string raw;
    std::string shown;
};

// GoogleTest finds this overload and prints a failing case by its label, not by its strings, which
// hold the very characters under test.
void PrintTo(const PrintableCase& c, std::ostream* os) {
    *os << c.what;
}

class Printable : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(Printable, EscapesWhatWouldBreakOrReorderTheLine) {
    EXPECT_EQ(printable(GetParam().raw), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Printable,
    ::testing::Values(
        PrintableCase{"plain ASCII", "a.png", "a.png"},
        PrintableCase{"accented letters stay", "fen\u00eatre \u00e9t\u00e9",
                      "fen\u00eatre \u00e9t\u00e9"},
        PrintableCase{"escape and tab", "a\x1b[2Jb\tc", "a\\x1b[2Jb\\x09c"},
        PrintableCase{"next line (C1)", "a\u0085b", "a\\u0085b"},
        PrintableCase{"line and paragraph separators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        PrintableCase{"embeddings and overrides", "\u202a\u202b\u202c\u202d\u202e",
                      "\\u202a\\u202b\\u202c\\u202d\\u202e"},
        PrintableCase{"isolates", "\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
        PrintableCase{"marks", "\u200e\u200f\u061c", "\\u200e\\u200f\\u061c"},
        PrintableCase{"zero width and byte order mark", "a\u200bb\ufeff", "a\\u200bb\\ufeff"},
        PrintableCase{"tag characters", "a\U000e0041", "a\\U000e0041"},
        PrintableCase{"a stray continuation byte",
                      "a\x80"
                      "b",
                      "a\\x80b"},
        PrintableCase{"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        PrintableCase{"a cut sequence", "a\xe2\x80", "a\\xe2\\x80"},
        PrintableCase{"an encoded surrogate", "\xed\xa0\x80", "\\ud800"},
        PrintableCase{"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}));

}  // namespace
