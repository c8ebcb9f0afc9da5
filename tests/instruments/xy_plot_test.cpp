/*
 * Tests of the XYPlot chart widget: data and its flush, axis tracking, the zoom levels, the
 * toolbar, the legend, the edit dialog, saving and how its failures are reported, text limits, and
 * the cursor's choice of point. Points a channel is given are held at once, but the chart's series
 * take them only when a flush runs from the event loop, so most tests fill the channels and then
 * wait for the fixture's flushed spy to reach a count. Toolbar buttons are found by object name
 * and clicked as an operator would. Modal dialogs are answered from inside their own event loop by
 * handlers set up before the click that opens them.
 */
#include "instruments/xy_plot/xy_plot.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <csignal>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "instruments/xy_plot/xy_plot_save_dialog.h"
#include "instruments/xy_plot/xy_plot_text.h"
#include "instruments/xy_plot/xy_plot_view.h"
#include "tests/instruments/xy_plot_fixture.h"
#include "tests/support/answer_modal.h"
#include "tests/support/legible_scale.h"
#include "tests/support/unruly_characters.h"

namespace {

// A plain XYPlot, with no fixture: one channel named "Channel 1" in red and the default axis
// titles. All nine toolbar flags are read as QObject properties by name, so a renamed property
// fails here. Channels added by setChannelCount are named by their 1-based index and are also red.
TEST(XYPlotDefaults, SettingsAsDesignerSeesThem) {
    XYPlot plot;
    EXPECT_EQ(plot.channelCount(), 1);
    EXPECT_EQ(plot.channel(0).name(), "Channel 1");
    EXPECT_EQ(plot.channel(0).color(), QColor(Qt::red));
    EXPECT_TRUE(plot.channel(0).visibleInLegend());
    EXPECT_EQ(plot.xAxisTitle(), "X-Axis 1");
    EXPECT_EQ(plot.yAxisTitle(), "Y-Axis 1");
    for (const char* flag : {"showResumeButton", "showPauseButton", "showZoomOutButton",
                             "showZoomInButton", "showZoomBoxButton", "showCursorButton",
                             "showEditButton", "showCopyButton", "showSaveButton"}) {
        EXPECT_TRUE(plot.property(flag).toBool()) << flag;
    }
    plot.setChannelCount(3);
    EXPECT_EQ(plot.channel(2).name(), "Channel 3");
    EXPECT_EQ(plot.channel(2).color(), QColor(Qt::red));
}

// fillBeams puts 32 points in each of 16 channels. A displayed count of zero before the loop runs
// shows that the series are only filled by the flush. The third point of channel 3 sits at x = 32,
// on the lobe whose centre is 15.5 + 31 × 3.
TEST_F(XYPlotTest, PointsAreHeldAtOnceAndDrawnAfterTheFlush) {
    fillBeams();
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(plot.channel(k).count(), 32);
        EXPECT_EQ(plot.displayedCount(k), 0) << "drawn before the event loop ran";
    }
    EXPECT_EQ(plot.channel(3).point(2), QPointF(32.0, lobe(32.0, 15.5 + 31.0 * 3)));
    waitForFlush(flushed, 1);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(plot.displayedCount(k), 32);
}

// The adds of one pass post a single flush: five more passes of the event loop leave the count at
// 1, and a second fill costs exactly one more.
TEST_F(XYPlotTest, ManyAddsInOnePassCostOneFlush) {
    fillBeams();
    waitForFlush(flushed, 1);
    // Nothing further is pending: more passes of the loop bring no more flushes.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(flushed.count(), 1);
    fillBeams(3.0);
    waitForFlush(flushed, 2);
}

// Every signal by which series 5 can change records its count. A single recorded 7 means that the
// clear and seven adds reached the series as one replacement, with no empty or partly filled state
// painted in between. Channel 4, untouched, keeps its 32 points.
TEST_F(XYPlotTest, ClearThenAddNeverShowsAnEmptyTrace) {
    fillBeams();
    waitForFlush(flushed, 1);
    auto* series = static_cast<QLineSeries*>(plot.chart()->series().at(5));
    std::vector<qsizetype> seen;
    QObject::connect(series, &QXYSeries::pointsReplaced, [&] { seen.push_back(series->count()); });
    QObject::connect(series, &QXYSeries::pointRemoved, [&] { seen.push_back(series->count()); });
    QObject::connect(series, &QXYSeries::pointsRemoved, [&] { seen.push_back(series->count()); });
    QObject::connect(series, &QXYSeries::pointAdded, [&] { seen.push_back(series->count()); });
    plot.channel(5).clear();
    for (int i = 0; i < 7; ++i)
        plot.channel(5).addXY(i, -i);
    EXPECT_EQ(plot.channel(5).count(), 7);
    waitForFlush(flushed, 2);
    EXPECT_EQ(seen, std::vector<qsizetype>{7}) << "the series went through other states";
    EXPECT_EQ(plot.displayedCount(5), 7);
    EXPECT_EQ(plot.displayedCount(4), 32);
}

// A clear on its own is deferred too: the channel reports zero at once, and the series empties
// only with the second flush.
TEST_F(XYPlotTest, ClearedChannelIsEmptyAfterTheFlush) {
    fillBeams();
    waitForFlush(flushed, 1);
    plot.channel(0).clear();
    EXPECT_EQ(plot.channel(0).count(), 0);
    waitForFlush(flushed, 2);
    EXPECT_EQ(plot.displayedCount(0), 0);
}

// Channel 6 with a gap (not-a-number), as a curve floored out of range may have.
void gappedLobe(XYPlotChannel& channel, double lastY) {
    channel.clear();
    channel.addXY(0.0, -12.5);
    channel.addXY(16.0, std::nan(""));
    channel.addXY(32.0, lastY);
}

// What a cycle after the first does to channel 6 (the other channels get their points again).
struct RepeatedCycle {
    const char* name;
    std::function<void(XYPlotChannel&)> refill;
    // Whether series 6 must see exactly one pointsReplaced in the second cycle, or none.
    bool replaced;  // whether channel 6's series must take the new points
};

class XYPlotRepeatedCycle : public XYPlotTest,
                            public ::testing::WithParamInterface<RepeatedCycle> {};

// A series takes a cycle's points only where they differ from what it draws: a replace costs Qt
// Charts a stroked outline and the chart a repaint. The cycle is announced either way, since
// tests, the snapshot and the benchmarks wait for it.
TEST_P(XYPlotRepeatedCycle, ReplacesOnlyTheSeriesWhosePointsDiffer) {
    fillBeams();
    gappedLobe(plot.channel(6), -30.0);
    waitForFlush(flushed, 1);
    const QList<QAbstractSeries*> series = plot.chart()->series();
    std::vector<int> replaced(series.size(), 0);
    for (qsizetype k = 0; k < series.size(); ++k) {
        QObject::connect(static_cast<QXYSeries*>(series[k]), &QXYSeries::pointsReplaced,
                         [&replaced, k] { ++replaced[static_cast<std::size_t>(k)]; });
    }
    QSignalSpy viewChanged{&plot, &XYPlot::viewChanged};

    fillBeams();
    GetParam().refill(plot.channel(6));
    waitForFlush(flushed, 2);

    std::vector<int> expected(series.size(), 0);
    expected[6] = GetParam().replaced ? 1 : 0;
    EXPECT_EQ(replaced, expected);
    const QList<QPointF> drawnPoints = static_cast<QXYSeries*>(series[6])->points();
    ASSERT_EQ(drawnPoints.size(), plot.channel(6).count());
    for (int i = 0; i < plot.channel(6).count(); ++i) {
        const QPointF drawn = drawnPoints[i];
        const QPointF wanted = plot.channel(6).point(i);
        EXPECT_EQ(drawn.x(), wanted.x()) << i;
        EXPECT_TRUE(drawn.y() == wanted.y() || (std::isnan(drawn.y()) && std::isnan(wanted.y())))
            << i << ": " << drawn.y() << " drawn for " << wanted.y();
    }
    // When nothing was replaced, the view must not be refitted either.
    if (!GetParam().replaced) {
        EXPECT_EQ(viewChanged.count(), 0) << "fitted for nothing new";
    }
}

// Each case is named by its name field, which must therefore be a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Cycles, XYPlotRepeatedCycle,
    ::testing::Values(
        RepeatedCycle{"SamePointsGapIncluded", [](XYPlotChannel& c) { gappedLobe(c, -30.0); },
                      false},
        RepeatedCycle{"OnePointMoved", [](XYPlotChannel& c) { gappedLobe(c, -31.0); }, true},
        // Within QPointF's fuzzy ==, which would call these points equal.
        RepeatedCycle{"MovedByLessThanQPointFTolerance",
                      [](XYPlotChannel& c) { gappedLobe(c, std::nextafter(-30.0, 0.0)); }, true},
        RepeatedCycle{"GapFilled",
                      [](XYPlotChannel& c) {
                          c.clear();
                          c.addXY(0.0, -12.5);
                          c.addXY(16.0, -20.0);
                          c.addXY(32.0, -30.0);
                      },
                      true},
        RepeatedCycle{"OnePointFewer",
                      [](XYPlotChannel& c) {
                          c.clear();
                          c.addXY(0.0, -12.5);
                          c.addXY(16.0, std::nan(""));
                      },
                      true}),
    [](const ::testing::TestParamInfo<RepeatedCycle>& info) { return info.param.name; });

// The fixture has 16 channels, so -1, 16 and 1000 all lie outside.
class XYPlotChannelOutOfRange : public XYPlotTest, public ::testing::WithParamInterface<int> {};

// The message must name both the index asked for and the count, for example "channel 16" and "16
// channels".
TEST_P(XYPlotChannelOutOfRange, ThrowsNamingTheIndexAndTheCount) {
    const int index = GetParam();
    try {
        plot.channel(index);
        FAIL() << "no exception for channel " << index;
    } catch (const std::out_of_range& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("channel " + std::to_string(index)), std::string::npos) << what;
        EXPECT_NE(what.find("16 channels"), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Indices, XYPlotChannelOutOfRange, ::testing::Values(-1, 16, 1000));

// A channel with one point has only index 0: both 1 and -1 throw.
TEST_F(XYPlotTest, PointOutOfRangeThrows) {
    plot.channel(0).addXY(1, 2);
    EXPECT_THROW(plot.channel(0).point(1), std::out_of_range);
    EXPECT_THROW(plot.channel(0).point(-1), std::out_of_range);
}

// With no points yet, the axes keep their presets: 0 to 512 and -60 to 0.
TEST_F(XYPlotTest, PresetRangesShowUntilTheFirstPoint) {
    EXPECT_EQ(plot.xAxisMin(), 0.0);
    EXPECT_EQ(plot.xAxisMax(), 512.0);
    EXPECT_EQ(plot.yAxisMin(), -60.0);
    EXPECT_EQ(plot.yAxisMax(), 0.0);
}

// The x extent comes from every channel at once, here from 10 (channel 0) to 300, with channel 1's
// 120 inside. Y is only bounded loosely, since it is rounded out to graduations.
TEST_F(XYPlotTest, AxesTrackTheDataBothWays) {
    plot.channel(0).addXY(10, -73.2);
    plot.channel(0).addXY(300, -2.5);
    plot.channel(1).addXY(120, -40);
    waitForFlush(flushed, 1);
    // X runs from the first abscissa to the last.
    EXPECT_EQ(plot.xAxisMin(), 10.0);
    EXPECT_EQ(plot.xAxisMax(), 300.0);
    // Y covers the data, widened to round graduations but not much further.
    EXPECT_LE(plot.yAxisMin(), -73.2);
    EXPECT_GE(plot.yAxisMax(), -2.5);
    EXPECT_GT(plot.yAxisMin(), -100.0);
    EXPECT_LE(plot.yAxisMax(), 0.0);

    // A narrower cycle narrows the axes again.
    plot.channel(0).clear();
    plot.channel(1).clear();
    plot.channel(0).addXY(0, -10);
    plot.channel(0).addXY(100, -20);
    waitForFlush(flushed, 2);
    EXPECT_EQ(plot.xAxisMin(), 0.0);
    EXPECT_EQ(plot.xAxisMax(), 100.0);
    EXPECT_LE(plot.yAxisMin(), -20.0);
    EXPECT_GE(plot.yAxisMin(), -30.0);
}

TEST_F(XYPlotTest, AxisLabelsAreReadableNumbers) {
    // A polar-like trace: x from a hair below zero to one.
    plot.setChannelCount(1);
    // With a = i·π/128 for i from 0 to 64, a runs up to π/2. So x runs from 1 - 0.001 down to
    // about -0.001, just below zero, and y from 0 up to 0.97.
    for (int i = 0; i <= 64; ++i) {
        const double a = i * 3.14159265358979 / 128.0;
        plot.channel(0).addXY(std::cos(a) - 1e-3, std::sin(a) * 0.97);
    }
    waitForFlush(flushed, 1);
    // One more pass lets the events posted by the flush lay out the axes before their labels are
    // read.
    QCoreApplication::processEvents();
    for (QAbstractAxis* axis : plot.chart()->axes()) {
        // The axes are taken to be QCategoryAxis. Each label must parse as a number, must not read
        // as a negative zero, and must be five characters at most.
        const QStringList labels = static_cast<QCategoryAxis*>(axis)->categoriesLabels();
        ASSERT_GE(labels.size(), 3) << "too few graduations";
        for (const QString& label : labels) {
            bool ok = false;
            label.toDouble(&ok);
            EXPECT_TRUE(ok) << label.toStdString();
            EXPECT_FALSE(label.startsWith("-0") && label.toDouble() == 0.0) << label.toStdString();
            EXPECT_LE(label.size(), 5) << label.toStdString();
        }
    }
}

// The full view is kept, so that halving can be checked against it: one zoom-in halves both spans
// about the same centre. With x running from 0 to 496, that gives 124 to 372.
TEST_F(XYPlotTest, ZoomHoldsTrackingOffUntilZoomedBackOut) {
    fillBeams();
    waitForFlush(flushed, 1);
    const double x0 = plot.xAxisMin(), x1 = plot.xAxisMax();
    const double y0 = plot.yAxisMin(), y1 = plot.yAxisMax();

    QTest::mouseClick(button("zoomInButton"), Qt::LeftButton);
    EXPECT_TRUE(plot.isZoomed());
    EXPECT_DOUBLE_EQ(plot.xAxisMax() - plot.xAxisMin(), (x1 - x0) / 2);
    EXPECT_DOUBLE_EQ(plot.xAxisMin() + plot.xAxisMax(), x0 + x1);  // same centre
    EXPECT_DOUBLE_EQ(plot.yAxisMax() - plot.yAxisMin(), (y1 - y0) / 2);

    // New data with a different extent leaves the zoomed view alone.
    const double zx0 = plot.xAxisMin(), zx1 = plot.xAxisMax();
    // A point far outside the zoomed view (x = 1000, y = 10) arrives while zoomed, and the view
    // must not follow it.
    plot.channel(0).addXY(1000, 10);
    waitForFlush(flushed, 2);
    EXPECT_EQ(plot.xAxisMin(), zx0);
    EXPECT_EQ(plot.xAxisMax(), zx1);

    // Back out to the full view, which has grown meanwhile: tracking again, with the new point
    // in range.
    for (int click = 0; click < 4 && plot.isZoomed(); ++click) {
        QTest::mouseClick(button("zoomOutButton"), Qt::LeftButton);
    }
    EXPECT_FALSE(plot.isZoomed());
    EXPECT_EQ(plot.xAxisMin(), 0.0);
    EXPECT_EQ(plot.xAxisMax(), 1000.0);
    EXPECT_GE(plot.yAxisMax(), 10.0);
}

// Two zoom-ins leave a quarter of the span. One zoom-out doubles it and is still zoomed, and the
// second returns to 0 to 496, the abscissae fillBeams draws (31 steps of 16).
TEST_F(XYPlotTest, ZoomOutStepsBackThroughTheLevels) {
    fillBeams();
    waitForFlush(flushed, 1);
    plot.zoomIn();
    plot.zoomIn();
    const double quarter = plot.xAxisMax() - plot.xAxisMin();
    plot.zoomOut();
    EXPECT_TRUE(plot.isZoomed());
    EXPECT_DOUBLE_EQ(plot.xAxisMax() - plot.xAxisMin(), 2 * quarter);
    plot.zoomOut();
    EXPECT_FALSE(plot.isZoomed());
    EXPECT_EQ(plot.xAxisMin(), 0.0);
    EXPECT_EQ(plot.xAxisMax(), 496.0);
}

// Compares the four bounds exactly, so a view counts as retraced only if it returns bit for bit.
struct Span {
    double x0, x1, y0, y1;
    bool operator==(const Span&) const = default;
};

void PrintTo(const Span& s, std::ostream* os) {
    *os << "x " << s.x0 << ".." << s.x1 << ", y " << s.y0 << ".." << s.y1;
}

// The issue seen in class: after a zoom box, the way back took two zoom-outs through a view
// nobody had asked for. Zoom out retraces the operator's own views, newest first.
TEST_F(XYPlotTest, ZoomOutRetracesTheViewsZoomedThrough) {
    fillBeams();
    waitForFlush(flushed, 1);
    const auto shown = [this] {
        return Span{plot.xAxisMin(), plot.xAxisMax(), plot.yAxisMin(), plot.yAxisMax()};
    };
    const Span full = shown();
    auto* view = static_cast<XYPlotView*>(plot.chartView());
    plot.zoomTo(QRectF(QPointF(100, -40), QPointF(300, -10)));  // as a zoom box gives it
    const Span box = shown();
    QTest::mouseClick(button("zoomInButton"), Qt::LeftButton);
    const Span in = shown();
    turnWheel(view->viewport(), view->toView(QPointF(180, -20)).toPoint(), 120,
              Qt::ControlModifier);
    EXPECT_NE(shown(), in);

    QTest::mouseClick(button("zoomOutButton"), Qt::LeftButton);
    EXPECT_EQ(shown(), in);
    QTest::mouseClick(button("zoomOutButton"), Qt::LeftButton);
    EXPECT_EQ(shown(), box);
    QTest::mouseClick(button("zoomOutButton"), Qt::LeftButton);
    EXPECT_EQ(shown(), full);
    EXPECT_FALSE(plot.isZoomed()) << "back to following the data";
}

// The box is the only level, so a single zoom-out goes straight to the tracked full view. The full
// y max is checked unchanged.
TEST_F(XYPlotTest, OneZoomOutAfterAZoomBoxIsTheFullView) {
    fillBeams();
    waitForFlush(flushed, 1);
    const double x1 = plot.xAxisMax(), y1 = plot.yAxisMax();
    plot.zoomTo(QRectF(QPointF(400, -20), QPointF(480, -5)));
    QTest::mouseClick(button("zoomOutButton"), Qt::LeftButton);
    EXPECT_FALSE(plot.isZoomed());
    EXPECT_EQ(plot.xAxisMax(), x1);
    EXPECT_EQ(plot.yAxisMax(), y1) << "no view reaching past the data on the way";
}

// The view-to-value mapping of the pointer's pixel is taken before the zoom, so that it can be
// compared after.
TEST_F(XYPlotTest, CtrlWheelZoomsAboutThePointer) {
    fillBeams();
    waitForFlush(flushed, 1);
    auto* view = static_cast<XYPlotView*>(plot.chartView());
    QWidget* surface = view->viewport();
    const double xSpan = plot.xAxisMax() - plot.xAxisMin();
    const double ySpan = plot.yAxisMax() - plot.yAxisMin();
    const QPoint at = view->toView(QPointF(352, -16)).toPoint();
    const QPointF under = view->toValue(at);

    turnWheel(surface, at, 120, Qt::NoModifier);
    EXPECT_FALSE(plot.isZoomed()) << "the plain wheel scrolls, it does not zoom";

    // A fine wheel: two half notches make one step.
    turnWheel(surface, at, 60, Qt::ControlModifier);
    EXPECT_FALSE(plot.isZoomed());
    turnWheel(surface, at, 60, Qt::ControlModifier);
    ASSERT_TRUE(plot.isZoomed());
    EXPECT_DOUBLE_EQ(plot.xAxisMax() - plot.xAxisMin(), xSpan / 2);
    EXPECT_DOUBLE_EQ(plot.yAxisMax() - plot.yAxisMin(), ySpan / 2);
    const QPointF still = view->toValue(at);
    EXPECT_NEAR(still.x(), under.x(), xSpan / 400) << "the point under the pointer stays";
    EXPECT_NEAR(still.y(), under.y(), ySpan / 300);

    // One notch back out from a single level reaches the full span, which ends the zoom.
    turnWheel(surface, at, -120, Qt::ControlModifier);
    EXPECT_FALSE(plot.isZoomed()) << "out as far as the whole picture: tracking again";
    EXPECT_DOUBLE_EQ(plot.xAxisMax() - plot.xAxisMin(), xSpan);
}

// Each effective click halves the span, and the depth is floored at about 1e-9 of the full span.
// Since 2^-30 is about 9.3e-10, roughly 30 halvings reach the floor, well under the 40 allowed.
// The 0.999 factor leaves room for rounding at the floor.
TEST_F(XYPlotTest, ZoomInStormStopsAtTheDeepestZoomWithLegibleAxes) {
    fillBeams();
    waitForFlush(flushed, 1);
    const double fullX = plot.xAxisMax() - plot.xAxisMin();
    const double fullY = plot.yAxisMax() - plot.yAxisMin();
    QToolButton* zoomIn = button("zoomInButton");
    int effective = 0;
    for (int click = 0; click < 300; ++click) {
        const double before = plot.xAxisMax() - plot.xAxisMin();
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        // A click counts as effective only if it narrowed x, so clicks at the floor add nothing.
        effective += plot.xAxisMax() - plot.xAxisMin() < before;
    }
    EXPECT_FALSE(zoomIn->isEnabled()) << "the button shows there is nothing deeper";
    EXPECT_LT(effective, 40);
    EXPECT_GE(plot.xAxisMax() - plot.xAxisMin(), fullX * 1e-9 * 0.999);
    EXPECT_GE(plot.yAxisMax() - plot.yAxisMin(), fullY * 1e-9 * 0.999);
    EXPECT_LT(plot.xAxisMax() - plot.xAxisMin(), fullX * 1e-8);
    // Every axis must still be a legible scale at the floor.
    for (QAbstractAxis* axis : plot.chart()->axes())
        EXPECT_TRUE(isLegibleScale(*static_cast<QCategoryAxis*>(axis)));

    // Back out one level per click, as many as went in on the deeper axis at most.
    for (int click = 0; click < 40 && plot.isZoomed(); ++click)
        QTest::mouseClick(button("zoomOutButton"), Qt::LeftButton);
    EXPECT_FALSE(plot.isZoomed());
    EXPECT_TRUE(zoomIn->isEnabled());
}

// Twenty boxes, each five pixels square. The box button is clicked before each one, since a box
// disarms the mode.
TEST_F(XYPlotTest, TinyZoomBoxesStopAtTheDeepestZoom) {
    fillBeams();
    waitForFlush(flushed, 1);
    auto* view = static_cast<XYPlotView*>(plot.chartView());
    QWidget* surface = view->viewport();
    const QPoint from = view->toView(QPointF(200, -30)).toPoint();
    const QPoint to = from + QPoint(5, 5);  // just above a click
    for (int box = 0; box < 20; ++box) {
        QTest::mouseClick(button("zoomBoxButton"), Qt::LeftButton);
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        // The move event is built by hand so that it carries the left button as held, which the
        // box drag reads.
        QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    }
    // Each box may try to zoom deeper than the floor, but the x span must not fall below 1e-9 of
    // 496, the full span.
    EXPECT_GE(plot.xAxisMax() - plot.xAxisMin(), 496 * 1e-9 * 0.999);
    for (QAbstractAxis* axis : plot.chart()->axes())
        EXPECT_TRUE(isLegibleScale(*static_cast<QCategoryAxis*>(axis)));
}

// The box runs from (100, -10) to (200, -40). The axes must match it to within 3 in x and 1 in y,
// which leaves room for the rounding of values to whole pixels at both corners.
TEST_F(XYPlotTest, ZoomBoxDragZoomsOnTheRectangle) {
    fillBeams();
    waitForFlush(flushed, 1);
    QTest::mouseClick(button("zoomBoxButton"), Qt::LeftButton);
    auto* view = static_cast<XYPlotView*>(plot.chartView());
    ASSERT_TRUE(view->zoomBoxMode());
    const QPoint from = view->toView(QPointF(100, -10)).toPoint();
    const QPoint to = view->toView(QPointF(200, -40)).toPoint();
    QWidget* surface = view->viewport();
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    EXPECT_TRUE(plot.isZoomed());
    EXPECT_NEAR(plot.xAxisMin(), 100, 3);
    EXPECT_NEAR(plot.xAxisMax(), 200, 3);
    EXPECT_NEAR(plot.yAxisMin(), -40, 1);
    EXPECT_NEAR(plot.yAxisMax(), -10, 1);
    EXPECT_FALSE(view->zoomBoxMode()) << "one box per press of the button";
}

// While paused, the channel takes the new point (count 1), but the series keeps its 32 and no
// flush is emitted. Resume flushes at once: the count reaches 2 with no wait, and the latest data
// is shown.
TEST_F(XYPlotTest, PauseFreezesThePictureAndResumeShowsTheLatest) {
    fillBeams();
    waitForFlush(flushed, 1);
    QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
    EXPECT_TRUE(plot.isPaused());
    plot.channel(2).clear();
    plot.channel(2).addXY(1, 1);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(plot.channel(2).count(), 1) << "data keeps arriving";
    EXPECT_EQ(plot.displayedCount(2), 32) << "the picture stays";
    EXPECT_EQ(flushed.count(), 1);

    QTest::mouseClick(button("resumeButton"), Qt::LeftButton);
    EXPECT_FALSE(plot.isPaused());
    EXPECT_EQ(plot.displayedCount(2), 1);
    EXPECT_EQ(flushed.count(), 2);
}

// Five buttons are hidden through their setters, and the other four must stay visible, so the
// setters must not affect each other.
TEST_F(XYPlotTest, ToolbarShowsOnlyTheButtonsAskedFor) {
    plot.setShowResumeButton(false);
    plot.setShowPauseButton(false);
    plot.setShowZoomBoxButton(false);
    plot.setShowCursorButton(false);
    plot.setShowEditButton(false);
    for (const char* hidden :
         {"resumeButton", "pauseButton", "zoomBoxButton", "cursorButton", "editButton"}) {
        EXPECT_FALSE(button(hidden)->isVisible()) << hidden;
    }
    for (const char* shown : {"zoomOutButton", "zoomInButton", "copyButton", "saveButton"}) {
        EXPECT_TRUE(button(shown)->isVisible()) << shown;
    }
}

// Switching the cursor on places it within the current x range. A second click switches it off.
TEST_F(XYPlotTest, CursorIsOffUntilSwitchedOn) {
    EXPECT_FALSE(plot.isCursorActive());
    QTest::mouseClick(button("cursorButton"), Qt::LeftButton);
    EXPECT_TRUE(plot.isCursorActive());
    EXPECT_GE(plot.cursorX(), plot.xAxisMin());
    EXPECT_LE(plot.cursorX(), plot.xAxisMax());
    QTest::mouseClick(button("cursorButton"), Qt::LeftButton);
    EXPECT_FALSE(plot.isCursorActive());
}

// With the cursor on, the legend gains its value column, its widest form. The legend must stay
// inside the view, clear of the plot area, and still leave the plot more than 200 pixels wide.
TEST_F(XYPlotTest, AllSixteenLegendEntriesFitTheChart) {
    for (int k = 0; k < 16; ++k)
        plot.channel(k).setTitle(QString("faisceau%1").arg(k + 1));
    plot.setCursorActive(true);  // the widest legend, with its value column
    fillBeams();
    waitForFlush(flushed, 1);
    QCoreApplication::processEvents();
    auto* view = static_cast<XYPlotView*>(plot.chartView());
    const QRectF legend = view->legendRect();
    EXPECT_TRUE(QRectF(view->rect()).contains(legend));
    EXPECT_FALSE(legend.intersects(plot.chart()->plotArea()));
    EXPECT_GT(plot.chart()->plotArea().width(), 200.0) << "the legend crowds out the plot";
}

// The only channel is hidden from the legend, so the legend takes no room at all.
TEST_F(XYPlotTest, ChannelsHiddenFromTheLegendStayOut) {
    plot.setChannelCount(1);
    plot.channel(0).setVisibleInLegend(false);
    auto* view = static_cast<XYPlotView*>(plot.chartView());
    EXPECT_TRUE(view->legendSize().isEmpty());
}

// No wait follows setVisible: hiding channel 1 shrinks the tracked x max from 500 to 10 at once.
TEST_F(XYPlotTest, HiddenChannelLeavesTheTrackedRange) {
    plot.channel(0).addXY(0, -10);
    plot.channel(0).addXY(10, -20);
    plot.channel(1).addXY(0, -10);
    plot.channel(1).addXY(500, -20);
    waitForFlush(flushed, 1);
    EXPECT_EQ(plot.xAxisMax(), 500.0);
    plot.channel(1).setVisible(false);
    EXPECT_EQ(plot.xAxisMax(), 10.0);
}

// legendRowOf gives the pixel of channel 15's row, and a click there toggles its visibility. It is
// looked up again for the second click, in case the legend has been laid out anew.
TEST_F(XYPlotTest, LegendClickHidesAChannelAndItStaysListedToComeBack) {
    fillBeams();
    waitForFlush(flushed, 1);
    auto* view = static_cast<XYPlotView*>(plot.chartView());
    const QPoint row = legendRowOf(*view, 15);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row);
    EXPECT_FALSE(plot.channel(15).isVisible());
    EXPECT_TRUE(plot.channel(14).isVisible());
    ASSERT_EQ(view->legend().entries().size(), 16u) << "hidden, still listed";
    EXPECT_FALSE(view->legend().entries()[15].shown) << "greyed";
    EXPECT_LT(plot.xAxisMax(), 496.0 + 1) << "the tracked range leaves it out";

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, legendRowOf(*view, 15));
    EXPECT_TRUE(plot.channel(15).isVisible());
    EXPECT_TRUE(view->legend().entries()[15].shown);
}

// The single shot is queued before the click and runs inside the event loop of the dialog's exec.
// The first line edit, check box and list widget found are taken to be the title, the tracking box
// and the channel list.
TEST_F(XYPlotTest, EditDialogChangesTitleRangesAndChannelVisibility) {
    fillBeams();
    waitForFlush(flushed, 1);
    bool dialogSeen = false;
    // The dialog is modal: fill it in from the event loop it runs.
    QTimer::singleShot(0, &plot, [&] {
        auto* dialog = plot.findChild<QDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialogSeen = true;
        dialog->findChild<QLineEdit*>()->setText("Edited");
        dialog->findChild<QCheckBox*>()->setChecked(false);  // stop following the data
        auto* channels = dialog->findChild<QListWidget*>();
        ASSERT_EQ(channels->count(), 16);
        channels->item(15)->setCheckState(Qt::Unchecked);
        dialog->accept();
    });
    QTest::mouseClick(button("editButton"), Qt::LeftButton);
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(plot.titleText(), "Edited");
    EXPECT_FALSE(plot.channel(15).isVisible());
    EXPECT_TRUE(plot.channel(14).isVisible());
    // Unticking the tracking box fixes the ranges, which the chart reports as zoomed.
    EXPECT_TRUE(plot.isZoomed()) << "fixed ranges hold tracking off";
}

struct SaveCase {
    const char* typed;        // what the operator types in the file dialog
    XYPlotFileFormat filter;  // the filter chosen in it
    const char* written;      // the file that must appear
    XYPlotFileFormat format;  // what it must hold
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.typed << " with filter " << static_cast<int>(c.filter);
}

class XYPlotSave : public XYPlotTest, public ::testing::WithParamInterface<SaveCase> {};

// The filter is chosen by casting the enum to an index, so the dialog's four filters must be in
// the enum's order. The file written must be the only file in the folder.
TEST_P(XYPlotSave, WritesTheFormatTheNameOrFilterAsksFor) {
    const SaveCase c = GetParam();
    fillBeams();
    waitForFlush(flushed, 1);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QObject scope;
    answerNextModal<QFileDialog>(scope, [&](QFileDialog* dialog) {
        const QStringList filters = dialog->nameFilters();
        ASSERT_EQ(filters.size(), 4);
        // When the typed name has an extension, that extension decides the format. When it has
        // none, the filter supplies it: "beams" with the SVG filter becomes beams.svg, while
        // "beams.PDF" with the PNG filter stays beams.PDF and holds a PDF.
        dialog->selectNameFilter(filters[static_cast<int>(c.filter)]);
        dialog->selectFile(dir.filePath(c.typed));
        // Through QDialog: the file dialog's own accept, which checks the name, is protected.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(button("saveButton"), Qt::LeftButton);

    const QString written = dir.filePath(c.written);
    ASSERT_TRUE(QFileInfo::exists(written)) << c.written;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    switch (c.format) {
        case XYPlotFileFormat::Png:
            // The PNG must have the size of the picture at the chart's export scale.
            EXPECT_EQ(QImage(written, "PNG").size(), plot.picture(plot.exportScale()).size());
            break;
        case XYPlotFileFormat::Svg:
            EXPECT_TRUE(QSvgRenderer(written).isValid());
            break;
        case XYPlotFileFormat::Pdf:
            EXPECT_TRUE(bytesOf(written).startsWith("%PDF-"));
            break;
        case XYPlotFileFormat::Csv:
            // A CSV that starts with a single "x," column shows that the beams share their
            // abscissae.
            EXPECT_TRUE(bytesOf(written).startsWith("x,")) << "the beams share their abscissae";
            break;
    }
}

using F = XYPlotFileFormat;
INSTANTIATE_TEST_SUITE_P(Names, XYPlotSave,
                         ::testing::Values(SaveCase{"beams", F::Png, "beams.png", F::Png},
                                           SaveCase{"beams", F::Svg, "beams.svg", F::Svg},
                                           SaveCase{"beams", F::Csv, "beams.csv", F::Csv},
                                           SaveCase{"beams", F::Pdf, "beams.pdf", F::Pdf},
                                           SaveCase{"beams.PDF", F::Png, "beams.PDF", F::Pdf},
                                           SaveCase{"beams.csv", F::Png, "beams.csv", F::Csv},
                                           SaveCase{"beams.SVG", F::Csv, "beams.SVG", F::Svg},
                                           SaveCase{"beams.png", F::Svg, "beams.png", F::Png}));

// The disk refuses bytes past a size, as a full one would: the process' file-size limit, with
// the signal it raises ignored so that the write fails with an error instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        // Only the soft limit is lowered, so the destructor can raise it back.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

// What the box that answered a save said, and whether the save went through.
struct SaveAnswer {
    bool saved = false;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Sets up the answer for the next message box before calling saveAs, which must show that box on
// failure. The answer captures the box's text and text format, then accepts it. If no box appears,
// text stays empty, and the checks on it fail.
SaveAnswer saveAnsweringTheBox(XYPlot& plot, const QString& target) {
    SaveAnswer answer;
    QObject scope;
    answerNextModal<QMessageBox>(scope, [&](QMessageBox* box) {
        answer.text = box->text();
        answer.format = box->textFormat();
        box->accept();
    });
    answer.saved = plot.saveAs(target);
    return answer;
}

class XYPlotSaveFailure : public XYPlotTest, public ::testing::WithParamInterface<const char*> {};

// A plain file stands where a folder is needed, so every part of the target path below it is
// unreachable. The message must name the target in native separators.
TEST_P(XYPlotSaveFailure, IsReportedToTheOperator) {
    fillBeams();
    waitForFlush(flushed, 1);
    // A path under a plain file cannot be written, not even by root.
    QTemporaryDir dir;
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = dir.filePath(QStringLiteral("not-a-folder/") + GetParam());

    const SaveAnswer answer = saveAnsweringTheBox(plot, target);
    EXPECT_FALSE(answer.saved);
    EXPECT_TRUE(answer.text.contains(QDir::toNativeSeparators(target)))
        << answer.text.toStdString();
}

// The old file holds 480 bytes (24 × 20), and the limit is set well below what the chart needs.
// After the failed save, the file must be unchanged byte for byte. The listing includes hidden
// files, so a leftover temporary file beside the old one is caught too.
TEST_P(XYPlotSaveFailure, OnAFullDiskLeavesTheOldFileByteForByte) {
    fillBeams();
    waitForFlush(flushed, 1);
    QTemporaryDir dir;
    const QString target = dir.filePath(GetParam());
    const QByteArray old = QByteArray("yesterday's measurement\n").repeated(20);
    writeBytes(target, old);

    SaveAnswer answer;
    {
        // The limit lasts only for this block, so the checks that follow read and list files under
        // the normal limit.
        const FileSizeLimit fullAfter(4096);  // the chart needs several times that
        answer = saveAnsweringTheBox(plot, target);
    }
    EXPECT_FALSE(answer.saved);
    EXPECT_EQ(bytesOf(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{GetParam()})
        << "nothing half-written is left beside it";
    EXPECT_TRUE(answer.text.contains(QDir::toNativeSeparators(target)))
        << answer.text.toStdString();
}

// A pipe or a device behind the chosen name is never replaced by a file, nor fed the chart's
// bytes; the operator is told why.
TEST_P(XYPlotSaveFailure, LeavesWhatIsNotARegularFileAlone) {
    fillBeams();
    waitForFlush(flushed, 1);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(GetParam());
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString deviceLink = dir.filePath(QStringLiteral("null-") + GetParam());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), deviceLink));

    for (const QString& target : {fifo, deviceLink}) {
        const SaveAnswer answer = saveAnsweringTheBox(plot, target);
        EXPECT_FALSE(answer.saved);
        EXPECT_TRUE(answer.text.contains(QDir::toNativeSeparators(target)))
            << answer.text.toStdString();
        EXPECT_TRUE(answer.text.contains(QStringLiteral("not a regular file")))
            << answer.text.toStdString();
    }
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    EXPECT_TRUE(QFileInfo(deviceLink).isSymLink());
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              2);
}

INSTANTIATE_TEST_SUITE_P(Formats, XYPlotSaveFailure,
                         ::testing::Values("chart.png", "chart.svg", "chart.pdf", "chart.csv"));

class XYPlotBoxQuoting : public XYPlotTest,
                         public ::testing::WithParamInterface<UnrulyCharacter> {};

// Once shown raw: an override in the name turned the rest of the sentence, the reason too,
// around.
TEST_P(XYPlotBoxQuoting, SaveFailureEscapesTheName) {
    const UnrulyCharacter& c = GetParam();
    fillBeams();
    waitForFlush(flushed, 1);
    QTemporaryDir dir;
    SaveAnswer answer;
    {
        const FileSizeLimit fullAfter(4096);
        answer =
            saveAnsweringTheBox(plot, dir.filePath(QStringLiteral("chart%1old.png").arg(c.raw)));
    }
    EXPECT_FALSE(answer.saved);
    const QString& shown = answer.text;
    const QString quoted =
        QDir::toNativeSeparators(dir.filePath(QStringLiteral("chart%1old.png").arg(c.escaped)));
    EXPECT_TRUE(
        shown.startsWith(QStringLiteral("The chart could not be saved to %1: ").arg(quoted)))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(c.raw)) << shown.toStdString();
    EXPECT_EQ(answer.format, Qt::PlainText);
}

// No disk failure is needed here: the .jpg extension alone is refused. The whole message is
// compared, with the name in its escaped form.
TEST_P(XYPlotBoxQuoting, RefusedFormatEscapesTheName) {
    const UnrulyCharacter& c = GetParam();
    QTemporaryDir dir;
    const SaveAnswer answer =
        saveAnsweringTheBox(plot, dir.filePath(QStringLiteral("beams%1.jpg").arg(c.raw)));
    EXPECT_FALSE(answer.saved);
    EXPECT_EQ(answer.text.toStdString(),
              QStringLiteral("The chart is not saved as \"beams%1.jpg\": its name must end in "
                             ".png, .svg, .pdf or .csv.")
                  .arg(c.escaped)
                  .toStdString());
    EXPECT_EQ(answer.format, Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(Characters, XYPlotBoxQuoting, ::testing::ValuesIn(kUnrulyCharacters),
                         [](const auto& info) { return std::string(info.param.name); });

// Every text the chart lays out, as a caller sets it and reads it back.
struct PlotText {
    const char* name;
    void (*set)(XYPlot&, const QString&);
    QString (*get)(const XYPlot&);
};

void PrintTo(const PlotText& t, std::ostream* os) {
    *os << t.name;
}

const PlotText kPlotTexts[] = {
    {"title", [](XYPlot& p, const QString& t) { p.setTitleText(t); },
     [](const XYPlot& p) { return p.titleText(); }},
    {"x_axis_title", [](XYPlot& p, const QString& t) { p.setXAxisTitle(t); },
     [](const XYPlot& p) { return p.xAxisTitle(); }},
    {"y_axis_title", [](XYPlot& p, const QString& t) { p.setYAxisTitle(t); },
     [](const XYPlot& p) { return p.yAxisTitle(); }},
    {"channel_title", [](XYPlot& p, const QString& t) { p.channel(0).setTitle(t); },
     [](const XYPlot& p) { return p.channel(0).title(); }},
};

class XYPlotTextLimit : public ::testing::TestWithParam<PlotText> {};

// Qt Charts fits a text too wide for the chart in memory that grows with the square of its
// length: whatever a caller sets is cut first.
TEST_P(XYPlotTextLimit, TextFromCodeIsCutToTheLimit) {
    const PlotText& t = GetParam();
    XYPlot plot;
    const QString digits = QStringLiteral("0123456789").repeated(1000);
    t.set(plot, digits);
    EXPECT_EQ(t.get(plot).toStdString(), digits.left(kXYPlotTextLimit).toStdString());

    const QString whole(kXYPlotTextLimit, u'w');
    t.set(plot, whole);
    EXPECT_EQ(t.get(plot).toStdString(), whole.toStdString());

    // A character outside the first plane across the limit goes whole, not half.
    const QString before(kXYPlotTextLimit - 1, u'b');
    t.set(plot, before + QStringLiteral("\U0001F4E1 antenna"));
    EXPECT_EQ(t.get(plot).toStdString(), before.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Texts, XYPlotTextLimit, ::testing::ValuesIn(kPlotTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+A selects the preset title so that the typing replaces it. Fifty characters more than the
// limit are typed, the field must hold exactly the limit, and the label must state it.
TEST_F(XYPlotTest, EditDialogTitleTakesNoMoreThanTheChartShows) {
    qsizetype typed = -1;
    QString limit;
    QObject scope;
    answerNextModal<QDialog>(scope, [&](QDialog* dialog) {
        const EditDialogHand hand{dialog};
        QLineEdit* title = hand.title();
        ASSERT_NE(title, nullptr);
        QTest::mouseClick(title, Qt::LeftButton);
        QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(title, QString(kXYPlotTextLimit + 50, u't'));
        typed = title->text().size();
        if (auto* said = dialog->findChild<QLabel*>("titleLimit")) limit = said->text();
        hand.ok();
    });
    QTest::mouseClick(button("editButton"), Qt::LeftButton);
    EXPECT_EQ(typed, kXYPlotTextLimit);
    EXPECT_EQ(plot.titleText().toStdString(), std::string(kXYPlotTextLimit, 't'));
    EXPECT_EQ(limit.toStdString(), "200 characters at most");
}

// A French default locale for the length of a test, as on a French desktop.
class FrenchLocale {
public:
    FrenchLocale() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    ~FrenchLocale() { QLocale::setDefault(old_); }
    FrenchLocale(const FrenchLocale&) = delete;
    FrenchLocale& operator=(const FrenchLocale&) = delete;

private:
    QLocale old_;
};

// French writes decimals with a comma. The field must still show a point, and it must read "-5.5"
// typed with a point as -5.5.
TEST_F(XYPlotTest, EditDialogShowsAndReadsThePointUnderAFrenchLocale) {
    fillBeams();
    waitForFlush(flushed, 1);
    const FrenchLocale french;
    QString shown;
    QObject scope;
    answerNextModal<QDialog>(scope, [&](QDialog* dialog) {
        const EditDialogHand hand{dialog};
        hand.untrack();
        shown = hand.field("yMin")->text();
        hand.type("yMin", "-5.5");
        hand.ok();
    });
    QTest::mouseClick(button("editButton"), Qt::LeftButton);
    EXPECT_TRUE(shown.contains(u'.') && !shown.contains(u',')) << shown.toStdString();
    EXPECT_EQ(plot.yAxisMin(), -5.5);
}

struct RangeCase {
    const char* what;
    const char* xMin;
    const char* xMax;
    const char* yMin;
    const char* yMax;
    // The text the error label must contain, for example "300" when the x minimum is 300 and the
    // maximum is 100.
    const char* named;  // the value the message must name
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotEditRefusal : public XYPlotTest, public ::testing::WithParamInterface<RangeCase> {};

// Once silently ignored or swapped: the dialog now says what is wrong and stays open.
TEST_P(XYPlotEditRefusal, MinimumNotBelowMaximumIsRefusedBesideTheFields) {
    const RangeCase c = GetParam();
    fillBeams();
    waitForFlush(flushed, 1);
    bool stayedOpen = false;
    QString said;
    QObject scope;
    answerNextModal<QDialog>(scope, [&](QDialog* dialog) {
        const EditDialogHand hand{dialog};
        hand.untrack();
        hand.type("xMin", c.xMin);
        hand.type("xMax", c.xMax);
        hand.type("yMin", c.yMin);
        hand.type("yMax", c.yMax);
        hand.ok();
        stayedOpen = dialog->isVisible();
        auto* error = dialog->findChild<QLabel*>("rangeError");
        ASSERT_NE(error, nullptr);
        if (error->isVisible()) said = error->text();
        // Mended, it goes through.
        hand.type("xMin", "100");
        hand.type("xMax", "200");
        hand.type("yMin", "-50");
        hand.type("yMax", "-10");
        EXPECT_FALSE(error->isVisible()) << "the message goes once a field is mended";
        hand.ok();
    });
    QTest::mouseClick(button("editButton"), Qt::LeftButton);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(said.contains(c.named)) << said.toStdString();
    EXPECT_EQ(plot.xAxisMin(), 100.0);
    EXPECT_EQ(plot.yAxisMax(), -10.0);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, XYPlotEditRefusal,
    ::testing::Values(RangeCase{"x min = max", "50", "50", "-60", "0", "50"},
                      RangeCase{"x min > max", "300", "100", "-60", "0", "300"},
                      RangeCase{"y min = max", "0", "100", "-7.5", "-7.5", "-7.5"},
                      RangeCase{"y min > max", "0", "100", "-5", "-45", "-45"}));

// The range asked for is 0.0001 wide, around 1e12. The axes must stay centred within 1 of it and
// widen to no more than 64, which is only what twelve-digit labels need.
TEST_F(XYPlotTest, EditDialogRangeAtTheTopOfItsFieldsGivesLegibleAxesAtOnce) {
    fillBeams();
    waitForFlush(flushed, 1);
    QObject scope;
    answerNextModal<QDialog>(scope, [&](QDialog* dialog) {
        const EditDialogHand hand{dialog};
        hand.untrack();
        hand.type("xMin", "999999999999.9999");
        hand.type("xMax", "1000000000000");
        hand.ok();
    });
    QTest::mouseClick(button("editButton"), Qt::LeftButton);
    // Around what was asked, widened only as far as its twelve-digit labels need.
    EXPECT_NEAR((plot.xAxisMin() + plot.xAxisMax()) / 2, 1e12, 1.0);
    EXPECT_LE(plot.xAxisMax() - plot.xAxisMin(), 64.0);
    for (QAbstractAxis* axis : plot.chart()->axes())
        EXPECT_TRUE(isLegibleScale(*static_cast<QCategoryAxis*>(axis)));
}

// Twenty-five zoom-ins leave a span of about 2^-25, which is still above the floor. An OK with no
// edits must not move any of the four bounds by even a bit.
TEST_F(XYPlotTest, EditDialogOkAloneLeavesADeepZoomWhereItIs) {
    fillBeams();
    waitForFlush(flushed, 1);
    for (int click = 0; click < 25; ++click)
        QTest::mouseClick(button("zoomInButton"), Qt::LeftButton);
    const double x0 = plot.xAxisMin(), x1 = plot.xAxisMax();
    const double y0 = plot.yAxisMin(), y1 = plot.yAxisMax();
    QObject scope;
    answerNextModal<QDialog>(scope, [&](QDialog* dialog) { EditDialogHand{dialog}.ok(); });
    QTest::mouseClick(button("editButton"), Qt::LeftButton);
    EXPECT_EQ(plot.xAxisMin(), x0);
    EXPECT_EQ(plot.xAxisMax(), x1);
    EXPECT_EQ(plot.yAxisMin(), y0);
    EXPECT_EQ(plot.yAxisMax(), y1);
}

// Both values are close to the largest double, about 1.8e308. Their difference, 3.4e308, is beyond
// what a double holds. The axes must still reach past ±1e299, with legible scales.
TEST_F(XYPlotTest, DataNearTheLargestDoubleStillMovesTheAxes) {
    plot.channel(0).addXY(0, 1.7e308);
    plot.channel(0).addXY(1, -1.7e308);
    waitForFlush(flushed, 1);
    EXPECT_LE(plot.yAxisMin(), -1e299);
    EXPECT_GE(plot.yAxisMax(), 1e299);
    for (QAbstractAxis* axis : plot.chart()->axes())
        EXPECT_TRUE(isLegibleScale(*static_cast<QCategoryAxis*>(axis)));
}

class XYPlotReplace : public XYPlotTest, public ::testing::WithParamInterface<bool> {};

// Typed without an extension, the name means keep.png: that is the file the dialog must ask
// about, and the only one the answer may touch.
TEST_P(XYPlotReplace, NameTypedWithoutExtensionAsksAboutTheFileItWillReplace) {
    const bool replace = GetParam();
    fillBeams();
    waitForFlush(flushed, 1);
    QTemporaryDir dir;
    const QString keep = dir.filePath("keep.png");
    const QByteArray old("not the chart");
    writeBytes(keep, old);

    QString question;
    QObject scope;
    answerNextModal<QFileDialog>(scope, [&](QFileDialog* dialog) {
        QLineEdit* name = typeFileName(*dialog, dir.path(), "keep");
        ASSERT_NE(name, nullptr);
        answerNextModal<QMessageBox>(scope, [&](QMessageBox* box) {
            question = box->text();
            QTest::mouseClick(box->button(replace ? QMessageBox::Yes : QMessageBox::No),
                              Qt::LeftButton);
        });
        QTest::keyClick(name, Qt::Key_Return);
        // Declining leaves the dialog open for another name.
        if (dialog->isVisible()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(button("saveButton"), Qt::LeftButton);

    EXPECT_TRUE(question.contains("keep.png")) << question.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.png"});
    if (replace) {
        EXPECT_EQ(QImage(keep, "PNG").size(), plot.picture(plot.exportScale()).size());
    } else {
        EXPECT_EQ(bytesOf(keep), old);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, XYPlotReplace, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });

struct NearestCase {
    double x;
    double lo, hi;  // the view
    // An index into the points list, or -1 when no point qualifies.
    int expected;   // index of the point read; -1: none
};

void PrintTo(const NearestCase& c, std::ostream* os) {
    *os << "x=" << c.x << " in [" << c.lo << ", " << c.hi << "]";
}

class ChannelNearestPoint : public ::testing::TestWithParam<NearestCase> {};

// A cursor between two computed points reads one of them, never a value between: a -80 floor
// beside a -16.4 side lobe once read -59.2.
TEST_P(ChannelNearestPoint, ReadsAComputedPoint) {
    const QList<QPointF> points{{336, -80}, {352, -16.4}, {368, -80}, {352, -3}};
    const NearestCase c = GetParam();
    EXPECT_EQ(XYPlotChannel::nearestTo(points, c.x, c.lo, c.hi), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Abscissae, ChannelNearestPoint,
    ::testing::Values(NearestCase{357, 0, 512, 1},  // between 352 and 368: the nearer
                      NearestCase{362, 0, 512, 2},
                      NearestCase{344, 0, 512, 0},    // half-way: the first of equals
                      NearestCase{352, 0, 512, 1},    // a repeated abscissa: the first
                      NearestCase{1000, 0, 512, 2},   // past the end: the last
                      NearestCase{357, 355, 400, 2},  // only points in the view count
                      NearestCase{357, 400, 500, -1}, NearestCase{NAN, 0, 512, -1}));

}  // namespace
