/*
 * Checks the CSV writer for plot channels and its number formatter. csvOf writes into an in-memory
 * buffer and returns the bytes. The layout cases show its two shapes. When the channels share
 * their abscissae, the output is wide: one row per x, with the readout's derived column if it has
 * one. Otherwise, as with a trace that turns back or an x seen twice, the output is long, with a
 * channel,title,x,y row per point. shortestNumber must give the shortest text that reads back as
 * the same double, with a point in any locale.
 */
#include "instruments/xy_plot/xy_plot_csv.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLocale>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The bytes are returned as they are, so UTF-8 titles compare byte for byte with the expected
// literals.
std::string csvOf(const std::vector<XYPlotCsvChannel>& channels, const XYPlotReadout& readout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeXYPlotCsv(buffer, channels, readout);
    return buffer.data().toStdString();
}

// The derived column "half" holds x / 2; in the first case, x = 16 gives 8.
XYPlotReadout halfOfX() {
    XYPlotReadout r;
    r.derivedColumn = "half";
    r.derived = [](double x) { return x / 2; };
    return r;
}

struct LayoutCase {
    const char* what;
    std::vector<XYPlotCsvChannel> channels;
    bool derived;  // with the readout's derived column
    const char* expected;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotCsvLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(XYPlotCsvLayout, OneRowPerXWhenTheChannelsShareTheirAbscissae) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(csvOf(c.channels, c.derived ? halfOfX() : XYPlotReadout{}), c.expected);
}

// In the second case, a holds 0, 1 and 2, so b and c fill only the rows they match and leave the
// rest empty. In the fourth, a has 0 and 2 and b has 1, so no channel holds all three and the
// output switches to one row per point. With no channel, only the header is written, derived
// column included.
INSTANTIATE_TEST_SUITE_P(
    Cases, XYPlotCsvLayout,
    ::testing::Values(
        LayoutCase{"shared abscissae, with the derived column",
                   {{"Channel[0]", "Faisceau1", {{0, -3.0103}, {16, -6.9292}}},
                    {"Channel[1]", "faisceau2", {{0, -80}, {16, -16.4437}}}},
                   true,
                   "x,half,Faisceau1,faisceau2\n"
                   "0,0,-3.0103,-80\n"
                   "16,8,-6.9292,-16.4437\n"},
        LayoutCase{"a channel with fewer points leaves its cells empty",
                   {{"a", "a", {{0, 1}, {1, 2}, {2, 3}}}, {"b", "b", {{1, 20}}}, {"c", "c", {}}},
                   false,
                   "x,a,b,c\n"
                   "0,1,,\n"
                   "1,2,20,\n"
                   "2,3,,\n"},
        LayoutCase{"titles quoted where CSV needs it, UTF-8",
                   {{"a", "beam, \"left\"", {{0, 1}}}, {"b", "été", {{0, 2}}}},
                   false,
                   "x,\"beam, \"\"left\"\"\",été\n"
                   "0,1,2\n"},
        LayoutCase{"abscissae no channel holds all of: one row per point",
                   {{"a", "a", {{0, 1}, {2, 3}}}, {"b", "b", {{1, 20}}}},
                   true,
                   "channel,title,x,y\n"
                   "a,a,0,1\n"
                   "a,a,2,3\n"
                   "b,b,1,20\n"},
        LayoutCase{"a trace that turns back (polar): one row per point",
                   {{"Channel 1", "Channel 1", {{0.7071, 0}, {0.6366, 0.0099}, {0.65, 0.02}}}},
                   false,
                   "channel,title,x,y\n"
                   "Channel 1,Channel 1,0.7071,0\n"
                   "Channel 1,Channel 1,0.6366,0.0099\n"
                   "Channel 1,Channel 1,0.65,0.02\n"},
        LayoutCase{"an abscissa twice: one row per point",
                   {{"a", "a", {{0, 1}, {0, 2}}}},
                   false,
                   "channel,title,x,y\n"
                   "a,a,0,1\n"
                   "a,a,0,2\n"},
        LayoutCase{"no channel shown: the header alone", {}, true, "x,half\n"}));

struct NumberCase {
    double value;
    const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.text;
}

class ShortestNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ShortestNumber, IsTheShortestTextWithAPoint) {
    // A French desktop writes decimal commas; a CSV must not.
    const QLocale old;
    // old keeps the default locale from before the change. EXPECT_EQ rather than an ASSERT lets
    // the restore run even when the text differs.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(shortestNumber(GetParam().value).toStdString(), GetParam().text);
    QLocale::setDefault(old);
}

// 1/3 needs 16 digits to read back. 1e300 and the smallest subnormal, 5e-324, take exponent form,
// and -80 and 0 carry no point.
INSTANTIATE_TEST_SUITE_P(Values, ShortestNumber,
                         ::testing::Values(NumberCase{0.1, "0.1"}, NumberCase{-80, "-80"},
                                           NumberCase{-3.010299956639812, "-3.010299956639812"},
                                           NumberCase{1.0 / 3.0, "0.3333333333333333"},
                                           NumberCase{1e300, "1e+300"},
                                           NumberCase{5e-324, "5e-324"}, NumberCase{0.0, "0"}));

TEST(ShortestNumber, ReadsBackAsTheSameDouble) {
    // The fixed seed gives the same 20000 values on every run, so a failure repeats.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns spread over every exponent and both signs, subnormals included. NaNs
        // and infinities are skipped.
        const double value = std::bit_cast<double>(bits(random));
        if (!std::isfinite(value)) continue;
        const QByteArray text = shortestNumber(value);
        double back = 0;
        // from_chars ignores the locale, and comparing bit patterns rather than values also
        // catches a lost sign.
        std::from_chars(text.constData(), text.constData() + text.size(), back);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value))
            << text.toStdString();
    }
}

}  // namespace
