/*
 * Checks how XYPlotAxis takes a range on extreme input: reversed, flat, subnormal, huge, NaN and
 * infinite bounds, and spans too narrow to label. Each case gives a LoneAxis a pixel length and a
 * range, then checks the bounds it kept and, with isLegibleScale, the labels of its Qt axis. No
 * axis here is ever attached to a chart.
 */
#include "instruments/xy_plot/xy_plot_axis.h"

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <limits>
#include <memory>
#include <ostream>

#include "tests/support/legible_scale.h"

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
// 2 to the 53rd. Above it, consecutive doubles are 2 apart, so k2p53 + 2 is the very next double
// after k2p53.
constexpr double k2p53 = 9007199254740992.0;

// An axis never handed to a chart, which would otherwise own its Qt axis.
struct LoneAxis {
    // axis is declared first, so axis() is read once XYPlotAxis exists. owner is destroyed first,
    // deleting the Qt axis while XYPlotAxis is still alive.
    explicit LoneAxis(Qt::Orientation orientation) : axis(orientation), owner(axis.axis()) {}
    XYPlotAxis axis;
    std::unique_ptr<QCategoryAxis> owner;
};

struct HostileRange {
    const char* what;
    double min;
    double max;
};

// Lets gtest name a failing case by its description.
void PrintTo(const HostileRange& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotAxisRange : public ::testing::TestWithParam<HostileRange> {};

// Every one of these once looped, repeated a label or drew it away from its graduation; each
// must now finish at once with a scale worth reading, for both orientations.
TEST_P(XYPlotAxisRange, FinishesWithDistinctOrderedLabelsOnTheirGraduations) {
    const HostileRange c = GetParam();
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        LoneAxis lone(orientation);
        XYPlotAxis& axis = lone.axis;
        axis.setPixelLength(orientation == Qt::Horizontal ? 400 : 300);
        axis.setRange({c.min, c.max});
        // This also holds for the flat cases (1e300, kMax, -7, zero), so a zero-width range must
        // come back widened.
        EXPECT_LT(axis.min(), axis.max());
        EXPECT_TRUE(std::isfinite(axis.min()) && std::isfinite(axis.max()));
        EXPECT_TRUE(isLegibleScale(*axis.axis()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, XYPlotAxisRange,
    ::testing::Values(
        HostileRange{"dB scale", -80, 0}, HostileRange{"around 2^53", k2p53 - 3, k2p53 + 2},
        HostileRange{"one step of 2^53", k2p53, k2p53 + 2},
        HostileRange{"typed into the edit dialog", 999999999999.9999, 1e12},
        HostileRange{"deep zoom on -30 dB", -30 - 1e-12, -30 + 1e-12},
        HostileRange{"1e300 flat", 1e300, 1e300},
        HostileRange{"either side of 1e300", -1e300, 1e300},
        HostileRange{"every double", -kMax, kMax}, HostileRange{"largest double flat", kMax, kMax},
        HostileRange{"one subnormal", 0, kTiniest},
        HostileRange{"between subnormals", kTiniest, 2 * kTiniest},
        HostileRange{"around the smallest normal", -std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::min()},
        HostileRange{"min = max", -7, -7}, HostileRange{"zero", 0, 0},
        HostileRange{"reversed", 10, -10}));

TEST(XYPlotAxis, ReversedRangeIsShownInOrder) {
    LoneAxis lone(Qt::Vertical);
    XYPlotAxis& axis = lone.axis;
    // Given 10 then -10, the axis swaps them rather than refusing the range.
    axis.setRange({10, -10});
    EXPECT_EQ(axis.min(), -10);
    EXPECT_EQ(axis.max(), 10);
}

TEST(XYPlotAxis, NonFiniteBoundLeavesTheRange) {
    LoneAxis lone(Qt::Vertical);
    XYPlotAxis& axis = lone.axis;
    axis.setRange({-60, 0});
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // Each call has one bad bound. The range is still -60..0 after both, so the whole call is
        // ignored, not only the bad bound.
        axis.setRange({bad, 1});
        axis.setRange({-1, bad});
        EXPECT_EQ(axis.min(), -60);
        EXPECT_EQ(axis.max(), 0);
    }
}

TEST(XYPlotAxis, NarrowRangeIsWidenedAboutItsCentreToTheFinestLegibleSpan) {
    LoneAxis lone(Qt::Horizontal);
    XYPlotAxis& axis = lone.axis;
    axis.setRange({999999999999.9999, 1e12});
    // The requested span is about 1e-4. It must come out as exactly smallestSpanAt(1e12), centred
    // within 1e-3 of 1e12.
    EXPECT_NEAR(axis.max() - axis.min(), XYPlotAxis::smallestSpanAt(1e12), 1e-3);
    EXPECT_NEAR((axis.min() + axis.max()) / 2, 1e12, 1e-3);
}

}  // namespace
