// A second mouse button while the first is held on a chart. The implicit grab hands that press to
// the chart that took the first one, with the pointer wherever it is: over another chart, beside
// the charts, outside the window. Qt Charts asks the item under a press which buttons it takes
// without checking that there is one, so such a press used to end the program. The events go to
// the window, as real input does, so that Qt's own grab picks the receiver.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <ostream>
#include <string>

#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_view.h"
#include "tests/instruments/xy_plot_fixture.h"

namespace {

enum class Mode { Plain, ZoomBox, Cursor };

// Where a press lands, seen from the chart that takes the first one.
enum class Spot {
    Plot,        // its plot area
    Legend,      // its legend
    Margin,      // its view, outside the plot area: Qt Charts' own
    OtherChart,  // the plot area of the chart beside it
    Gap,         // the window between the two charts
    Above,       // outside the window, above and to the left
    Past,        // outside the window, below and to the right
};

struct Chord {
    const char* name;
    Mode mode;
    Qt::MouseButton first;
    Spot firstAt;
    Qt::MouseButton second;
    Spot secondAt;
    bool secondLetGoFirst;
};

void PrintTo(const Chord& c, std::ostream* os) {
    *os << c.name;
}

// Abscissae of drawn points (every 16), so that the cursor lands on them exactly.
constexpr double kFirstX = 112, kHeldX = 208, kSecondX = 304, kLastX = 400;

// Two charts side by side in one window, with room around them.
class XYPlotChordTest : public ::testing::TestWithParam<Chord> {
protected:
    XYPlotChordTest() {
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(40, 40, 40, 40);
        row->setSpacing(40);
        for (XYPlot* p : {&plot, &other}) {
            p->setFixedSize(449, 394);
            p->setChannelCount(16);
            fillBeams(*p);
            row->addWidget(p);
        }
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (QSignalSpy* spy : {&flushed, &otherFlushed}) {
            if (spy->count() == 0) {
                EXPECT_TRUE(spy->wait(2000));
            }
        }
        // The charts lay their axes out in events the flush posts.
        QCoreApplication::processEvents();
    }

    XYPlotView& view() { return *static_cast<XYPlotView*>(plot.chartView()); }

    // A value on a chart's plot, in the window's pixels.
    QPoint valueAt(XYPlot& p, QPointF value) {
        auto& v = *static_cast<XYPlotView*>(p.chartView());
        return v.viewport()->mapTo(&window, v.toView(value).toPoint());
    }

    // In the window's pixels; x where the spot is a plot, whose points step down to the right, so
    // that any two of them span a zoom box.
    QPoint at(Spot spot, double x) {
        switch (spot) {
            case Spot::Plot:
                return valueAt(plot, {x, -5 - x / 10});
            case Spot::Legend:
                return view().viewport()->mapTo(&window, legendRowOf(view(), 15));
            case Spot::Margin:
                return view().viewport()->mapTo(&window, QPoint(6, view().height() - 6));
            case Spot::OtherChart:
                return valueAt(other, {x, -5 - x / 10});
            case Spot::Gap:
                return {(plot.geometry().right() + other.geometry().left()) / 2,
                        window.height() / 2};
            case Spot::Above:
                return {-250, -180};
            case Spot::Past:
                return {window.width() + 300, window.height() + 200};
        }
        return {};
    }

    void press(Qt::MouseButton button, QPoint p) {
        QTest::mousePress(window.windowHandle(), button, {}, p);
    }
    void release(Qt::MouseButton button, QPoint p) {
        QTest::mouseRelease(window.windowHandle(), button, {}, p);
    }
    void moveTo(QPoint p) { QTest::mouseMove(window.windowHandle(), p); }

    QWidget window;
    XYPlot plot;
    XYPlot other;
    QSignalSpy flushed{&plot, &XYPlot::flushed};
    QSignalSpy otherFlushed{&other, &XYPlot::flushed};
};

// Whatever the chord, nothing zooms, the cursor stays where the drag had taken it when the second
// button came, and the chart then answers an ordinary gesture as before.
TEST_P(XYPlotChordTest, EndsWhateverItInterruptsAndTheChartWorksOn) {
    const Chord& c = GetParam();
    if (c.mode == Mode::ZoomBox) {
        QTest::mouseClick(plot.findChild<QToolButton*>("zoomBoxButton"), Qt::LeftButton);
        ASSERT_TRUE(view().zoomBoxMode());
    } else if (c.mode == Mode::Cursor) {
        QTest::mouseClick(plot.findChild<QToolButton*>("cursorButton"), Qt::LeftButton);
        ASSERT_TRUE(plot.isCursorActive());
    }

    press(c.first, at(c.firstAt, kFirstX));
    moveTo(at(Spot::Plot, kHeldX));
    // The pointer goes there first: a cursor drag follows it up to the press.
    press(c.second, at(c.secondAt, kSecondX));
    const double cursorThen = plot.cursorX();
    const QPoint last = at(Spot::Plot, kLastX);
    moveTo(last);
    release(c.secondLetGoFirst ? c.second : c.first, last);
    release(c.secondLetGoFirst ? c.first : c.second, last);

    EXPECT_FALSE(plot.isZoomed()) << "a box the second button called off";
    EXPECT_EQ(plot.cursorX(), cursorThen) << "moves after the second button";
    EXPECT_FALSE(other.isZoomed());
    for (int k = 0; k < 16; ++k)
        EXPECT_TRUE(other.channel(k).isVisible()) << "the chart under the second press, " << k;

    switch (c.mode) {
        case Mode::ZoomBox:
            ASSERT_TRUE(view().zoomBoxMode()) << "still armed: no box was drawn";
            press(Qt::LeftButton, valueAt(plot, {100, -10}));
            moveTo(valueAt(plot, {200, -40}));
            release(Qt::LeftButton, valueAt(plot, {200, -40}));
            EXPECT_TRUE(plot.isZoomed());
            EXPECT_NEAR(plot.xAxisMin(), 100, 3);
            EXPECT_NEAR(plot.xAxisMax(), 200, 3);
            EXPECT_NEAR(plot.yAxisMin(), -40, 1);
            EXPECT_NEAR(plot.yAxisMax(), -10, 1);
            break;
        case Mode::Cursor:
            press(Qt::LeftButton, at(Spot::Plot, kFirstX));
            moveTo(at(Spot::Plot, kLastX));
            release(Qt::LeftButton, at(Spot::Plot, kLastX));
            EXPECT_EQ(plot.cursorX(), kLastX);
            break;
        case Mode::Plain: {
            const bool shown = plot.channel(15).isVisible();
            press(Qt::LeftButton, at(Spot::Legend, 0));
            release(Qt::LeftButton, at(Spot::Legend, 0));
            EXPECT_NE(plot.channel(15).isVisible(), shown) << "the legend click toggles";
            break;
        }
    }
}

constexpr Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;

INSTANTIATE_TEST_SUITE_P(
    Chords, XYPlotChordTest,
    ::testing::Values(
        Chord{"LeftOnPlotRightOverTheOtherChart", Mode::Plain, L, Spot::Plot, R, Spot::OtherChart,
              true},
        Chord{"LeftOnPlotMiddleInTheGap", Mode::Plain, L, Spot::Plot, M, Spot::Gap, false},
        Chord{"LeftOnPlotRightAboveTheWindow", Mode::Plain, L, Spot::Plot, R, Spot::Above, true},
        Chord{"LeftOnTheMarginRightPastTheWindow", Mode::Plain, L, Spot::Margin, R, Spot::Past,
              false},
        Chord{"LeftOnTheLegendRightOverTheOtherChart", Mode::Plain, L, Spot::Legend, R,
              Spot::OtherChart, true},
        Chord{"LeftOnPlotRightOnItsOwnPlot", Mode::Plain, L, Spot::Plot, R, Spot::Plot, false},
        Chord{"RightOnPlotLeftOverTheOtherChart", Mode::Plain, R, Spot::Plot, L, Spot::OtherChart,
              false},
        Chord{"RightOnTheMarginLeftInTheGap", Mode::Plain, R, Spot::Margin, L, Spot::Gap, true},
        Chord{"BoxRightOverTheOtherChart", Mode::ZoomBox, L, Spot::Plot, R, Spot::OtherChart, true},
        Chord{"BoxMiddleAboveTheWindow", Mode::ZoomBox, L, Spot::Plot, M, Spot::Above, false},
        Chord{"BoxRightPastTheWindow", Mode::ZoomBox, L, Spot::Plot, R, Spot::Past, true},
        Chord{"BoxRightOnItsOwnPlot", Mode::ZoomBox, L, Spot::Plot, R, Spot::Plot, true},
        Chord{"BoxRightOnItsOwnLegend", Mode::ZoomBox, L, Spot::Plot, R, Spot::Legend, false},
        Chord{"BoxModeRightOnPlotLeftAboveTheWindow", Mode::ZoomBox, R, Spot::Plot, L, Spot::Above,
              true},
        Chord{"BoxModeRightOnPlotLeftOnItsOwnPlot", Mode::ZoomBox, R, Spot::Plot, L, Spot::Plot,
              false},
        Chord{"CursorRightInTheGap", Mode::Cursor, L, Spot::Plot, R, Spot::Gap, true},
        Chord{"CursorMiddlePastTheWindow", Mode::Cursor, L, Spot::Plot, M, Spot::Past, false},
        Chord{"CursorRightOnItsOwnPlot", Mode::Cursor, L, Spot::Plot, R, Spot::Plot, false},
        Chord{"CursorModeRightOnPlotLeftOverTheOtherChart", Mode::Cursor, R, Spot::Plot, L,
              Spot::OtherChart, true},
        Chord{"CursorModeRightOnPlotLeftOnItsOwnPlot", Mode::Cursor, R, Spot::Plot, L, Spot::Plot,
              false}),
    [](const ::testing::TestParamInfo<Chord>& info) { return std::string(info.param.name); });

}  // namespace
