// The chart's readouts: the data cursor and the hover tip read computed points, in the owner's
// terms, and the cursor's box never hides under the status tag.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <ostream>

#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_view.h"
#include "tests/instruments/xy_plot_fixture.h"

namespace {

// Every test in this file reads through this readout: abscissae come out as "bin" followed by the
// number, and ordinates carry the dB unit. The expected strings below ("bin 352", "-30.0 dB")
// depend on it.
class XYPlotReadoutTest : public XYPlotTest {
protected:
    XYPlotReadoutTest() {
        XYPlotReadout readout;
        readout.xText = [](double x) { return QString("bin %1").arg(x); };
        readout.yUnit = "dB";
        plot.setReadout(readout);
    }

    // The chart view is taken to be an XYPlotView, which has the cursor, legend, readout box and
    // value-to-pixel mapping that the tests read.
    XYPlotView& view() { return *static_cast<XYPlotView*>(plot.chartView()); }

    // A floor, a side lobe, a floor: the drawn line between them passes through values the
    // data never had.
    void fillLobe() {
        // Every channel is cleared first, so that only channels 0 and 1 hold points and the cursor
        // and hover can only land on these six.
        for (int k = 0; k < 16; ++k)
            plot.channel(k).clear();
        plot.channel(0).addXY(336, -80);
        plot.channel(0).addXY(352, -16.4);
        plot.channel(0).addXY(368, -80);
        plot.channel(1).addXY(336, -20);
        plot.channel(1).addXY(352, -30);
        plot.channel(1).addXY(368, -40);
    }

    // The value is mapped to viewport pixels, then pressed and released there without a move, so
    // that with the cursor on, it jumps to that abscissa in a single step.
    void pressAt(double x) {
        // Half-way up the plot: what matters is the abscissa.
        const double y = (plot.yAxisMin() + plot.yAxisMax()) / 2;
        const QPoint at = view().toView(QPointF(x, y)).toPoint();
        QTest::mousePress(view().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, at);
    }
};

// The cursor snaps to a point: 357 lies 5 from 352 and 11 from 368, so it reads 352. Then 362 lies
// 10 from 352 and 6 from 368, so it reads 368. The legend values are read through the same entries
// reference after the second press, and are expected to show the new point.
TEST_F(XYPlotReadoutTest, CursorBetweenTwoPointsReadsTheNearerInTheOwnersTerms) {
    fillLobe();
    waitForFlush(flushed, 1);
    QTest::mouseClick(button("cursorButton"), Qt::LeftButton);
    pressAt(357);  // nearer 352 than 368
    EXPECT_EQ(plot.cursorX(), 352.0);
    EXPECT_EQ(view().cursorXText().toStdString(), "bin 352");
    const auto& entries = view().legend().entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].value.toStdString(), "-16.4 dB") << "not -59.2, between two points";
    EXPECT_EQ(entries[1].value.toStdString(), "-30.0 dB");
    pressAt(362);
    EXPECT_EQ(plot.cursorX(), 368.0);
    EXPECT_EQ(entries[0].value.toStdString(), "-80.0 dB");
}

// Channel 0 is hidden from the legend, so its value shows in the cursor's box. The press at 3 is 3
// from the point at 0 and 13 from the one at 16, so it reads -3.
TEST_F(XYPlotReadoutTest, ChannelsOutsideTheLegendAreReadInTheBox) {
    plot.setChannelCount(1);
    plot.channel(0).setVisibleInLegend(false);
    plot.channel(0).addXY(0, -3);
    plot.channel(0).addXY(16, -7);
    waitForFlush(flushed, 1);
    QTest::mouseClick(button("cursorButton"), Qt::LeftButton);
    pressAt(3);
    ASSERT_EQ(view().readings().size(), 1u);
    EXPECT_EQ(view().readings()[0].value.toStdString(), "-3.000 dB");
}

// The states in which the status tag shows, given by the pause and zoom toggles.
struct TagCase {
    const char* what;
    bool paused;
    bool zoomed;
};

void PrintTo(const TagCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotReadoutBox : public XYPlotReadoutTest, public ::testing::WithParamInterface<TagCase> {};

// The cursor steps over every abscissa fillBeams draws (0, 16, ..., 496) and skips those outside
// the view. Zoomed, the view is half the span about the same centre, 124 to 372, which still
// leaves 16 stops. That is why more than 10 are required.
TEST_P(XYPlotReadoutBox, NeverMeetsTheStatusTagWhereverTheCursorStands) {
    fillBeams();
    waitForFlush(flushed, 1);
    if (GetParam().zoomed) QTest::mouseClick(button("zoomInButton"), Qt::LeftButton);
    if (GetParam().paused) QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
    QTest::mouseClick(button("cursorButton"), Qt::LeftButton);
    // A status rectangle that is empty would never intersect the box, and the check below would
    // pass whatever happened.
    ASSERT_FALSE(view().statusRect().isEmpty());
    int read = 0;
    for (int i = 0; i < 32; ++i) {
        const double x = 16.0 * i;
        if (x < plot.xAxisMin() || x > plot.xAxisMax()) continue;
        plot.setCursorX(x);
        ++read;
        const QRectF box = view().readoutRect();
        ASSERT_FALSE(box.isEmpty()) << x;
        EXPECT_FALSE(box.intersects(view().statusRect())) << "cursor at " << x;
        EXPECT_TRUE(plot.chart()->plotArea().contains(box)) << "cursor at " << x;
    }
    EXPECT_GT(read, 10);
}

INSTANTIATE_TEST_SUITE_P(States, XYPlotReadoutBox,
                         ::testing::Values(TagCase{"paused", true, false},
                                           TagCase{"zoomed", false, true},
                                           TagCase{"paused and zoomed", true, true}));

// The tip lists the channel title, the x text and the y text, one per line. The pointer rests two
// pixels right and one up from the point, so the tip must find the nearest point, not an exact
// hit.
TEST_F(XYPlotReadoutTest, HoverNamesThePointUnderThePointer) {
    plot.channel(1).setTitle("faisceau2");
    fillLobe();
    waitForFlush(flushed, 1);
    // A pixel or two off the point, as a hand rests.
    const QPoint near = view().toView(QPointF(352, -30)).toPoint() + QPoint(2, -1);
    QTest::mouseMove(view().viewport(), near);
    // The tooltip appears only after a delay, so this polls for up to three seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text().toStdString(), "faisceau2\nbin 352\n-30.0 dB");

    // Far from every point: no tip.
    QTest::mouseMove(view().viewport(), view().toView(QPointF(100, -70)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}

// pointText takes the whole point, and its text replaces both the x and y lines of the tip.
TEST_F(XYPlotReadoutTest, HoverUsesTheOwnersWordsForAPoint) {
    XYPlotReadout polar;
    polar.pointText = [](QPointF p) { return QString("r %1 at %2").arg(p.y()).arg(p.x()); };
    plot.setReadout(polar);
    plot.setChannelCount(1);
    plot.channel(0).setVisibleInLegend(false);  // the chart's only trace: no title in the tip
    plot.channel(0).addXY(0, 0);
    plot.channel(0).addXY(10, 5);
    plot.channel(0).addXY(20, 0);
    waitForFlush(flushed, 1);
    QTest::mouseMove(view().viewport(), view().toView(QPointF(10, 5)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text().toStdString(), "r 5 at 10");
}

}  // namespace
