/*
 * Checks the graduation helpers used by the scales. niceTickInterval picks a step that fits a span
 * into a given number of ticks. scaleTicks lists the multiples of that step inside a range, each
 * with a label. scaleLabel and readoutLabel format a value with the decimals that the interval
 * calls for. The last group feeds extreme ranges and expects either no ticks at all or a short
 * list that rises.
 */
#include "instruments/scale_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

struct IntervalCase {
    double span;
    int maxTicks;
    double interval;
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
    *os << "span " << c.span << " in " << c.maxTicks << " ticks";
}

class NiceTickInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(NiceTickInterval, PicksOneTwoOrFiveTimesAPowerOfTen) {
    const auto c = GetParam();
    EXPECT_DOUBLE_EQ(niceTickInterval(c.span, c.maxTicks), c.interval);
}

// 496 in 6 ticks needs at least 82.7 per step and gets 100. The 1.05 case shows a quarter step,
// 0.25. A zero span still gets a usable step of 1 rather than zero.
INSTANTIATE_TEST_SUITE_P(Spans, NiceTickInterval,
                         ::testing::Values(IntervalCase{496, 6, 100},  // bins of the dB charts
                                           IntervalCase{80, 9, 10},    // -80..0 dB
                                           IntervalCase{90, 10, 10},   // the knob dial
                                           IntervalCase{1.05, 6, 0.25}, IntervalCase{1.0, 8, 0.2},
                                           IntervalCase{0.003, 4, 0.001},
                                           IntervalCase{0, 5, 1.0}));  // degenerate

TEST(ScaleTicks, LabelsNearZeroReadZeroNeverMinusZero) {
    // -0.2 + 0.2 computed the long way round is not exactly zero.
    const double almostZero = -0.30000000000000004 + 0.1 + 0.2;
    ASSERT_NE(almostZero, 0.0);
    EXPECT_EQ(scaleLabel(almostZero, 0.1), "0");
    EXPECT_EQ(scaleLabel(-1e-17, 0.2), "0");
    EXPECT_EQ(scaleLabel(-0.0, 10), "0");
    // At a resolution of 0.1, -0.04 rounds to zero, and the sign must go with it.
    EXPECT_EQ(scaleLabel(-0.04, 0.1), "0");  // rounds to zero at the scale's resolution
}

TEST(ScaleTicks, LabelsCarryTheDecimalsOfTheInterval) {
    EXPECT_EQ(scaleLabel(0.30000000000000004, 0.1), "0.3");
    EXPECT_EQ(scaleLabel(-80, 20), "-80");
    EXPECT_EQ(scaleLabel(0.25, 0.05), "0.25");
    // An interval of 0.2 carries one decimal, so -23.456 prints as -23.5.
    EXPECT_EQ(scaleLabel(-23.456, 0.2), "-23.5");
    // Scale labels drop trailing zeros ("1", not "1.0"), unlike readoutLabel below, which keeps
    // them for alignment.
    EXPECT_EQ(scaleLabel(1.0, 0.2), "1");
}

TEST(ScaleTicks, QuarterGraduationsKeepBothDecimals) {
    EXPECT_EQ(decimalsOf(0.25), 2);
    EXPECT_EQ(decimalsOf(2.5), 1);
    EXPECT_EQ(decimalsOf(20), 0);
    EXPECT_EQ(scaleLabel(0.75, 0.25), "0.75");
    EXPECT_EQ(scaleLabel(0.5, 0.25), "0.5");
}

TEST(ScaleTicks, ReadoutsKeepTheirDecimalsForAColumn) {
    EXPECT_EQ(readoutLabel(-28.0, 0.1), "-28.0");
    EXPECT_EQ(readoutLabel(-25.94, 0.1), "-25.9");
    EXPECT_EQ(readoutLabel(-0.01, 0.1), "0.0");
}

TEST(ScaleTicks, GraduationsAreWholeMultiplesInsideTheRange) {
    // The first multiple of 0.2 at or above -0.23 is -0.2 and the last at or below 1.01 is 1.0,
    // giving 7 ticks.
    const auto ticks = scaleTicks(-0.23, 1.01, 0.2);
    std::vector<std::string> labels;
    for (const auto& t : ticks)
        labels.push_back(t.label.toStdString());
    EXPECT_EQ(labels, (std::vector<std::string>{"-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1"}));
    // The tick at zero must be exactly 0.0, not -0.2 + 0.2 carried over in floating point.
    EXPECT_EQ(ticks[1].value, 0.0);
}

TEST(ScaleTicks, BoundsOnAGraduationKeepIt) {
    // Both ends are multiples of 20, so -80, -60, -40, -20 and 0 all appear.
    const auto ticks = scaleTicks(-80, 0, 20);
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks.front().label, "-80");
    EXPECT_EQ(ticks.back().label, "0");
}

TEST(ScaleTicks, RefusesAbsurdRequests) {
    EXPECT_TRUE(scaleTicks(0, 1, 0).empty());
    EXPECT_TRUE(scaleTicks(1, 0, 0.1).empty());
    // One tick per unit over a span of 1e9 would mean a billion entries.
    EXPECT_TRUE(scaleTicks(0, 1e9, 1).empty());  // would be a billion labels
    // Multiples of 1 past 2^53 are not all doubles: stepping them never got anywhere.
    EXPECT_TRUE(scaleTicks(9007199254740990.0, 9007199254741000.0, 1).empty());
    // Near 1e12 neighbouring doubles lie about 1.2e-4 apart, wider than the 1e-5 step, so the
    // multiples cannot be told apart.
    EXPECT_TRUE(scaleTicks(999999999999.9999, 1e12, 1e-5).empty());
}

struct TickRange {
    double min;
    double max;
};

void PrintTo(const TickRange& c, std::ostream* os) {
    *os << c.min << " .. " << c.max;
}

class ScaleTicksHostile : public ::testing::TestWithParam<TickRange> {};

// Whatever the range, the answer comes at once and is either nothing or graduations that rise
// and read differently.
TEST_P(ScaleTicksHostile, EndWithRisingDistinctLabelsOrNone) {
    const TickRange c = GetParam();
    // The step must stay positive and finite even when max - min overflows to infinity, is zero,
    // or is negative.
    const double interval = niceTickInterval(c.max - c.min, 12);
    EXPECT_TRUE(interval > 0 && std::isfinite(interval)) << interval;
    const auto ticks = scaleTicks(c.min, c.max, interval);
    // Whatever the range, the answer stays short enough to draw.
    EXPECT_LE(ticks.size(), 1001u);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_LT(ticks[i - 1].value, ticks[i].value);
        EXPECT_NE(ticks[i - 1].label, ticks[i].label);
        // Labels read back as numbers must still rise, so rounding never merges or swaps
        // neighbours.
        EXPECT_LT(ticks[i - 1].label.toDouble(), ticks[i].label.toDouble());
    }
}

// -kMax..kMax overflows the span to infinity, and 0..kTiniest spans only the smallest subnormal.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(Ranges, ScaleTicksHostile,
                         ::testing::Values(TickRange{9007199254740990.0, 9007199254741000.0},
                                           TickRange{999999999999.9999, 1e12},
                                           TickRange{1e12, 1e12 + 0.5}, TickRange{-1e300, 1e300},
                                           TickRange{-kMax, kMax}, TickRange{0, kTiniest},
                                           TickRange{-1e-300, 1e-300}, TickRange{5, 5},
                                           TickRange{5, 1}));

TEST(ScaleTicks, LabelsCarryTheDigitsThatTellNeighboursApart) {
    EXPECT_EQ(scaleLabel(1e12 + 0.25, 0.25), "1000000000000.25");
    EXPECT_EQ(scaleLabel(-30.0000002, 1e-7), "-30.0000002");
    // A step of 1e11 at 3e12 switches the label to exponent form instead of writing thirteen
    // digits.
    EXPECT_EQ(scaleLabel(3e12, 1e11), "3e+12");
    EXPECT_EQ(scaleLabel(2.5e-300, 2.5e-301), "2.5e-300");
}

}  // namespace
