#include <gtest/gtest.h>

#include <ostream>

#include "beamform/command_line.h"

namespace {

using Args = std::vector<std::string>;
using Kind = ParseOutcome::Kind;

TEST(CommandLine, ReadsEverySetting) {
    const auto o =
        parseCommandLine({"scan", "--window", "--analysis", "--amplitude", "3=-50", "--phase=16=90",
                          "--target", "30.5", "--jammer=35", "--cycles", "4", "--summary"});
    ASSERT_EQ(o.kind, Kind::Run) << o.error;
    const ToolRequest& r = o.request;
    EXPECT_EQ(r.mode, ToolRequest::Mode::Scan);
    EXPECT_TRUE(r.settings.windowOn);
    EXPECT_TRUE(r.settings.interferenceAnalysis);
    EXPECT_EQ(r.settings.amplitudePosition[2], -50);
    EXPECT_EQ(r.settings.amplitudePosition[0], -100);
    EXPECT_EQ(r.settings.phasePosition[15], 90);
    EXPECT_EQ(r.settings.phasePosition[0], 45);
    EXPECT_EQ(r.target, 30.5);
    EXPECT_EQ(r.jammer, 35.0);
    EXPECT_EQ(r.cycles, 4);
    EXPECT_TRUE(r.summary);
}

TEST(CommandLine, DefaultsAreTheConsoleStartState) {
    const auto o = parseCommandLine({"manual"});
    ASSERT_EQ(o.kind, Kind::Run);
    EXPECT_EQ(o.request.mode, ToolRequest::Mode::Manual);
    EXPECT_FALSE(o.request.target.has_value());
    EXPECT_EQ(o.request.cycles, 1);
    EXPECT_FALSE(o.request.summary);
    EXPECT_FALSE(o.request.settings.windowOn);
}

TEST(CommandLine, SnapshotTakesAFileAndScan) {
    const auto o = parseCommandLine({"snapshot", "out.png", "--scan", "--target", "30"});
    ASSERT_EQ(o.kind, Kind::Run) << o.error;
    EXPECT_EQ(o.request.mode, ToolRequest::Mode::Snapshot);
    EXPECT_EQ(o.request.snapshotFile, "out.png");
    EXPECT_TRUE(o.request.scanSnapshot);
}

TEST(CommandLine, HelpWinsAnywhere) {
    EXPECT_EQ(parseCommandLine({"--help"}).kind, Kind::Help);
    EXPECT_EQ(parseCommandLine({"manual", "--bogus", "-h"}).kind, Kind::Help);
    EXPECT_NE(std::string(usageText()).find("--amplitude N=P"), std::string::npos);
}

TEST(CommandLine, KnobBoundsAreAccepted) {
    for (const char* deg : {"0", "90", "56.5", "5.625", "-0"}) {
        EXPECT_EQ(parseCommandLine({"scan", "--target", deg}).kind, Kind::Run) << deg;
    }
}

struct RefusalCase {
    Args args;
    std::string mustName;  // the bad argument, quoted in the message
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheBadArgumentOnOneLine) {
    const auto o = parseCommandLine(GetParam().args);
    ASSERT_EQ(o.kind, Kind::Error);
    EXPECT_EQ(o.error.rfind("beamform: ", 0), 0u) << o.error;
    EXPECT_NE(o.error.find(GetParam().mustName), std::string::npos) << o.error;
    EXPECT_EQ(o.error.find('\n'), std::string::npos) << o.error;
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, Refusals,
    ::testing::Values(
        RefusalCase{{}, "missing mode"}, RefusalCase{{"sideways"}, "'sideways'"},
        RefusalCase{{"manual", "--bogus"}, "'--bogus'"},
        RefusalCase{{"manual", "--bo\ngus\x7f"}, "'--bo\\x0agus\\x7f'"},
        RefusalCase{{"sc\nan"}, "'sc\\x0aan'"}, RefusalCase{{"manual", "extra"}, "'extra'"},
        RefusalCase{{"manual", "--amplitude", "0=-50"}, "'0'"},
        RefusalCase{{"manual", "--amplitude", "17=-50"}, "'17'"},
        RefusalCase{{"manual", "--amplitude", "x=-50"}, "'x'"},
        RefusalCase{{"manual", "--amplitude", "3=-101"}, "'-101'"},
        RefusalCase{{"manual", "--amplitude", "3=1"}, "'1'"},
        RefusalCase{{"manual", "--amplitude", "3=-5.5"}, "'-5.5'"},
        RefusalCase{{"manual", "--amplitude", "3"}, "'3'"},
        RefusalCase{{"manual", "--amplitude", "3="}, "''"},
        RefusalCase{{"manual", "--phase", "3=91"}, "'91'"},
        RefusalCase{{"manual", "--phase", "3=-1"}, "'-1'"},
        RefusalCase{{"manual", "--phase", "3=99999999999999999999"}, "'99999999999999999999'"},
        RefusalCase{{"manual", "--phase"}, "--phase needs a value"},
        RefusalCase{{"scan", "--target", "90.0001"}, "'90.0001'"},
        RefusalCase{{"scan", "--target", "-1"}, "'-1'"},
        RefusalCase{{"scan", "--jammer", "nan"}, "'nan'"},
        RefusalCase{{"scan", "--jammer", "inf"}, "'inf'"},
        RefusalCase{{"scan", "--jammer", "30deg"}, "'30deg'"},
        RefusalCase{{"scan", "--target"}, "--target needs a value"},
        RefusalCase{{"scan", "--cycles", "0"}, "'0'"},
        RefusalCase{{"scan", "--cycles", "-3"}, "'-3'"},
        RefusalCase{{"scan", "--cycles", "two"}, "'two'"},
        RefusalCase{{"scan", "--window=yes"}, "'yes'"}, RefusalCase{{"scan", "--scan"}, "--scan"},
        RefusalCase{{"snapshot"}, "FILE"}, RefusalCase{{"snapshot", "--window"}, "FILE"},
        RefusalCase{{"snapshot", "a.png", "--summary"}, "--summary"},
        // Right-to-left override: unescaped, "gnp.exe" would display as "exe.png".
        RefusalCase{{"manual", "--x\u202egnp.exe"}, "'--x\\u202egnp.exe'"}));

struct PrintableCase {
    const char* what;
    std::string raw;
    std::string shown;
};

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
