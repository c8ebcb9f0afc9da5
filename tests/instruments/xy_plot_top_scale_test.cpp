// The second scale along the top of a chart: which graduations it takes over the range shown,
// and, on a real chart, that it follows that range through every way of changing it and leaves
// the chart as it found it when taken away.
#include "instruments/xy_plot/xy_plot_top_scale.h"

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <utility>
#include <vector>

#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_style.h"
#include "instruments/xy_plot/xy_plot_view.h"
#include "tests/instruments/xy_plot_fixture.h"
#include "tests/support/answer_modal.h"

void PrintTo(const XYPlotTopTick& t, std::ostream* os) {
    *os << t.label.toStdString() << " at " << t.x;
}

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A map that flattens towards one end: the sine of an angle in degrees, 512 at 90.
XYPlotTopScaleUnits sineScale() {
    XYPlotTopScaleUnits units;
    units.title = "angle (°)";
    units.toAxis = [](double a) { return 512.0 * std::sin(a * std::numbers::pi / 180.0); };
    units.fromAxis = [](double x) { return std::asin(x / 512.0) * 180.0 / std::numbers::pi; };
    units.first = 0;
    units.last = 90;
    units.steps = {10, 5, 2, 1};
    return units;
}

// Where an angle stands, worked out apart from the map under test.
double abscissaOf(double degrees) {
    return 512.0 * std::cos((90.0 - degrees) / 180.0 * std::numbers::pi);
}

std::vector<double> valuesOf(const std::vector<XYPlotTopTick>& ticks) {
    std::vector<double> values;
    for (const XYPlotTopTick& t : ticks)
        values.push_back(t.value);
    return values;
}

struct ZoomCase {
    const char* what;
    AxisSpan shown;
    std::vector<double> values;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.what;
}

class TopScaleTicksAtAZoom : public ::testing::TestWithParam<ZoomCase> {};

// The coarsest step that gives four ticks, else the finest; each tick where the map puts it.
TEST_P(TopScaleTicksAtAZoom, TakeTheCoarsestStepWithEnoughTicksAtTheirAbscissae) {
    const ZoomCase& c = GetParam();
    const auto ticks = topScaleTicks(sineScale(), c.shown, 1000.0);
    EXPECT_EQ(valuesOf(ticks), c.values);
    for (const XYPlotTopTick& t : ticks) {
        EXPECT_NEAR(t.x, abscissaOf(t.value), 1e-9) << t.label.toStdString();
        EXPECT_EQ(t.label, QString::number(t.value));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sine, TopScaleTicksAtAZoom,
    ::testing::Values(
        // 512 sin 80° = 504.2 lies past the view.
        ZoomCase{"full view, every 10", {0, 496}, {0, 10, 20, 30, 40, 50, 60, 70}},
        // 0 to 23°: 10 gives three ticks only.
        ZoomCase{"middle zoom, every 5", {0, 200}, {0, 5, 10, 15, 20}},
        // 23° to 40.1°, a zoom away from zero.
        ZoomCase{"steep middle, every 5", {200, 330}, {25, 30, 35, 40}},
        // 11.3° to 18.2°.
        ZoomCase{"narrow zoom, every 2", {100, 160}, {12, 14, 16, 18}},
        // 11.3° to 14.7°: not even 1 gives four, so the finest it is.
        ZoomCase{"narrower zoom, every 1", {100, 130}, {12, 13, 14}},
        // Past the scale's end the arcsine has no answer: the scale stops at 90.
        ZoomCase{"view beyond the last value", {400, 600}, {60, 70, 80, 90}},
        ZoomCase{"view from left of the scale", {-50, 200}, {0, 5, 10, 15, 20}}));

TEST(TopScaleTicks, LabelsCarryTheDecimalsOfTheirStepAndNoNegativeZero) {
    XYPlotTopScaleUnits units = sineScale();
    units.first = -90;
    units.steps = {0.5};
    const auto labelsOver = [&](AxisSpan shown) {
        QStringList labels;
        for (const XYPlotTopTick& t : topScaleTicks(units, shown, 1000.0))
            labels << t.label;
        return labels.join(' ').toStdString();
    };
    EXPECT_EQ(labelsOver({-10, 10}), "-1.0 -0.5 0.0 0.5 1.0");
    // The first multiple from -0.1 up is -0 times the step.
    EXPECT_EQ(labelsOver({-1, 10}), "0.0 0.5 1.0");
}

// Where the sine flattens, one degree is a pixel or two: labels there are left out rather than
// piled up, while the steep part keeps every one.
TEST(TopScaleTicks, CrowdedLabelsAreLeftOutWhereTheMapFlattens) {
    XYPlotTopScaleUnits units = sineScale();
    units.steps = {1};
    const AxisSpan shown{400, 512};
    const double pixels = 600;
    const auto ticks = topScaleTicks(units, shown, pixels);
    ASSERT_FALSE(ticks.empty());
    const std::vector<double> values = valuesOf(ticks);
    for (double steep = 52; steep <= 60; ++steep) {
        EXPECT_NE(std::find(values.begin(), values.end(), steep), values.end()) << steep;
    }
    EXPECT_LT(ticks.size(), 39u) << "52 to 90 all kept, down to a pixel apart";
    const QFontMetricsF metrics(axisLabelsFont());
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const auto at = [&](const XYPlotTopTick& t) {
            return (t.x - shown.min) / shown.length() * pixels;
        };
        const double room = (metrics.horizontalAdvance(ticks[i - 1].label) +
                             metrics.horizontalAdvance(ticks[i].label)) /
                            2;
        EXPECT_GE(at(ticks[i]) - at(ticks[i - 1]), room + 2)
            << ticks[i - 1].label.toStdString() << " runs into " << ticks[i].label.toStdString();
    }
}

struct OddScale {
    const char* what;
    std::function<void(XYPlotTopScaleUnits&)> change;
    AxisSpan shown;
    double pixels;
    std::size_t atMost;  // ticks; 0: none at all
};

void PrintTo(const OddScale& c, std::ostream* os) {
    *os << c.what;
}

class TopScaleTicksOfAnOddScale : public ::testing::TestWithParam<OddScale> {};

// Whatever it is given, it answers at once with few ticks, in order, or none.
TEST_P(TopScaleTicksOfAnOddScale, AnswerAtOnceWithFewOrderedTicks) {
    const OddScale& c = GetParam();
    XYPlotTopScaleUnits units = sineScale();
    c.change(units);
    const auto ticks = topScaleTicks(units, c.shown, c.pixels);
    EXPECT_LE(ticks.size(), c.atMost);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_LT(ticks[i - 1].x, ticks[i].x);
        EXPECT_NE(ticks[i - 1].label, ticks[i].label);
    }
    for (const XYPlotTopTick& t : ticks) {
        EXPECT_TRUE(t.x >= c.shown.min && t.x <= c.shown.max) << t.label.toStdString();
    }
}

const auto kAsIs = [](XYPlotTopScaleUnits&) {};
const auto kIdentity = [](XYPlotTopScaleUnits& s) {
    s.toAxis = [](double v) { return v; };
    s.fromAxis = [](double x) { return x; };
};

INSTANTIATE_TEST_SUITE_P(
    Inputs, TopScaleTicksOfAnOddScale,
    ::testing::Values(
        OddScale{"no steps", [](XYPlotTopScaleUnits& s) { s.steps.clear(); }, {0, 496}, 400, 0},
        OddScale{"only steps that are no steps",
                 [](XYPlotTopScaleUnits& s) {
                     s.steps = {0, -5, kNaN, kInf};
                 },
                 {0, 496},
                 400,
                 0},
        OddScale{"no map", [](XYPlotTopScaleUnits& s) { s.toAxis = nullptr; }, {0, 496}, 400, 0},
        OddScale{
            "no inverse", [](XYPlotTopScaleUnits& s) { s.fromAxis = nullptr; }, {0, 496}, 400, 0},
        OddScale{"a map to nothing",
                 [](XYPlotTopScaleUnits& s) { s.toAxis = [](double) { return kNaN; }; },
                 {0, 496},
                 400,
                 0},
        OddScale{"first after last",
                 [](XYPlotTopScaleUnits& s) {
                     s.first = 90;
                     s.last = 0;
                 },
                 {0, 496},
                 400,
                 0},
        OddScale{
            "first not a number", [](XYPlotTopScaleUnits& s) { s.first = kNaN; }, {0, 496}, 400, 0},
        OddScale{"view not a number", kAsIs, {kNaN, 496}, 400, 0},
        OddScale{"view to infinity", kAsIs, {0, kInf}, 400, 0},
        OddScale{"empty view", kAsIs, {100, 100}, 400, 0},
        OddScale{"view right of the scale", kAsIs, {600, 700}, 400, 0},
        OddScale{"length not a number", kAsIs, {0, 496}, kNaN, 0},
        OddScale{"no length", kAsIs, {0, 496}, 0, 0},
        OddScale{"a step too fine to count",
                 [](XYPlotTopScaleUnits& s) { s.steps = {1e-300}; },
                 {0, 496},
                 400,
                 0},
        // Every double in view: a step fit for it is fine, one a billionth as long is looked
        // at in strides, and a huge length keeps no more than that.
        OddScale{"every double at once",
                 [](XYPlotTopScaleUnits& s) {
                     kIdentity(s);
                     s.first = -1e300;
                     s.last = 1e300;
                     s.steps = {1e291};
                 },
                 {-1e300, 1e300},
                 1e12,
                 401},
        OddScale{"a fine step on a long screen",
                 [](XYPlotTopScaleUnits& s) {
                     kIdentity(s);
                     s.first = 0;
                     s.last = 1;
                     s.steps = {1e-9};
                 },
                 {0, 1},
                 1e12,
                 401},
        OddScale{"a flat map",
                 [](XYPlotTopScaleUnits& s) { s.toAxis = [](double) { return 100.0; }; },
                 {0, 496},
                 400,
                 1}));

// ---- On a chart

QCategoryAxis* topAxisOf(XYPlot& plot) {
    for (QAbstractAxis* axis : plot.chart()->axes(Qt::Horizontal)) {
        if (axis->alignment() == Qt::AlignTop) return static_cast<QCategoryAxis*>(axis);
    }
    return nullptr;
}

class XYPlotTopScaleTest : public XYPlotTest {
protected:
    // The top scale spans the x range shown, with the graduations its length and range call
    // for, and Qt's axis holds exactly those.
    ::testing::AssertionResult followsTheXAxis() {
        QCategoryAxis* axis = topAxisOf(plot);
        if (axis == nullptr) return ::testing::AssertionFailure() << "no axis on top";
        if (axis->min() != plot.xAxisMin() || axis->max() != plot.xAxisMax()) {
            return ::testing::AssertionFailure()
                   << "top " << axis->min() << ".." << axis->max() << ", x " << plot.xAxisMin()
                   << ".." << plot.xAxisMax();
        }
        const auto wanted = topScaleTicks(sineScale(), {plot.xAxisMin(), plot.xAxisMax()},
                                          plot.chart()->plotArea().width());
        if (wanted.empty()) return ::testing::AssertionFailure() << "no ticks to compare";
        if (plot.topScaleTicks() != wanted) {
            return ::testing::AssertionFailure() << "ticks differ from topScaleTicks()";
        }
        const QStringList labels = axis->categoriesLabels();
        if (labels.size() != static_cast<qsizetype>(wanted.size())) {
            return ::testing::AssertionFailure() << labels.size() << " labels on the axis";
        }
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const QString& label = labels[static_cast<qsizetype>(i)];
            if (label != wanted[i].label || axis->endValue(label) != wanted[i].x) {
                return ::testing::AssertionFailure()
                       << label.toStdString() << " at " << axis->endValue(label);
            }
        }
        return ::testing::AssertionSuccess();
    }

    XYPlotView& view() { return *static_cast<XYPlotView*>(plot.chartView()); }

    // The chart lays itself out in events of its own: runs them until the condition holds, or
    // a while, for the check that follows to say what is wrong.
    static void settle(const std::function<bool()>& condition) {
        static_cast<void>(QTest::qWaitFor(condition, 3000));
    }
};

// Whatever moves the x axis, by data or by the operator's hand, moves the top scale with it.
TEST_F(XYPlotTopScaleTest, FollowsEveryChangeOfTheXRange) {
    plot.setTopScale(sineScale());
    EXPECT_TRUE(plot.hasTopScale());
    EXPECT_TRUE(followsTheXAxis()) << "before any data";
    struct Step {
        const char* what;
        std::function<void()> act;
        bool movesX = true;
    };
    const std::vector<Step> steps{
        {"first data",
         [&] {
             fillBeams();
             waitForFlush(flushed, 1);
         }},
        {"tracking a narrower extent",
         [&] {
             for (int k = 0; k < 16; ++k)
                 plot.channel(k).clear();
             plot.channel(0).addXY(30, -10);
             plot.channel(0).addXY(300, -20);
             waitForFlush(flushed, 2);
         }},
        {"zoom in button", [&] { QTest::mouseClick(button("zoomInButton"), Qt::LeftButton); }},
        {"ctrl + wheel",
         [&] {
             turnWheel(view().viewport(), view().toView(QPointF(120, -15)).toPoint(), 120,
                       Qt::ControlModifier);
         }},
        {"zoom box", [&] { dragZoomBox(QPointF(120, -14), QPointF(150, -16)); }},
        {"zoom out button", [&] { QTest::mouseClick(button("zoomOutButton"), Qt::LeftButton); }},
        {"reset key",
         [&] {
             plot.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&plot));
             plot.setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
             EXPECT_FALSE(plot.isZoomed());
         }},
        {"edit dialog",
         [&] {
             QObject scope;
             answerNextModal<QDialog>(scope, [](QDialog* dialog) {
                 const EditDialogHand hand{dialog};
                 hand.untrack();
                 hand.type("xMin", "250");
                 hand.type("xMax", "480");
                 hand.ok();
             });
             QTest::mouseClick(button("editButton"), Qt::LeftButton);
             EXPECT_EQ(plot.xAxisMin(), 250);
         }},
        {"narrower chart", [&] { plot.resize(300, 394); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const AxisSpan before{plot.xAxisMin(), plot.xAxisMax()};
        step.act();
        if (step.movesX) {
            EXPECT_NE((AxisSpan{plot.xAxisMin(), plot.xAxisMax()}), before)
                << "the step gave nothing to follow";
        }
        // A resize reaches the plot area through the chart's layout, a pass later.
        settle([&] { return bool(followsTheXAxis()); });
        EXPECT_TRUE(followsTheXAxis());
    }
}

TEST_F(XYPlotTopScaleTest, LooksLikeTheXAxisAndLeavesItsGridAlone) {
    plot.setTopScale(sineScale());
    QCategoryAxis* top = topAxisOf(plot);
    ASSERT_NE(top, nullptr);
    QCategoryAxis* bottom = nullptr;
    for (QAbstractAxis* axis : plot.chart()->axes(Qt::Horizontal)) {
        if (axis->alignment() == Qt::AlignBottom) bottom = static_cast<QCategoryAxis*>(axis);
    }
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->titleText().toStdString(), "angle (°)");
    EXPECT_EQ(top->labelsFont(), bottom->labelsFont());
    EXPECT_EQ(top->labelsColor(), bottom->labelsColor());
    EXPECT_EQ(top->titleFont(), bottom->titleFont());
    EXPECT_EQ(top->linePen(), bottom->linePen());
    EXPECT_FALSE(top->isGridLineVisible()) << "a second grid over the x axis' one";
    EXPECT_TRUE(bottom->isGridLineVisible());
}

// Taken away, the scale gives the plot its room back to the pixel: the chart is drawn as one that
// never had it.
TEST_F(XYPlotTopScaleTest, TakenAwayLeavesTheChartAsIfItHadNeverBeen) {
    fillBeams();
    waitForFlush(flushed, 1);
    XYPlot never;
    never.resize(plot.size());
    never.setChannelCount(16);
    never.setXMin(0);
    never.setXSpan(512);
    never.setYMin(-60);
    never.setYSpan(60);
    ::fillBeams(never);
    never.flush();
    never.show();
    settle([&] { return never.chart()->plotArea() == plot.chart()->plotArea(); });
    ASSERT_EQ(never.chart()->plotArea(), plot.chart()->plotArea());
    const QRectF plain = plot.chart()->plotArea();

    plot.setTopScale(sineScale());
    settle([&] { return plot.chart()->plotArea().top() > plain.top() + 10; });
    ASSERT_GT(plot.chart()->plotArea().top(), plain.top() + 10) << "the scale takes no room";
    EXPECT_EQ(plot.chart()->plotArea().left(), plain.left());
    EXPECT_EQ(plot.chart()->plotArea().bottom(), plain.bottom());

    plot.setTopScale(std::nullopt);
    EXPECT_FALSE(plot.hasTopScale());
    EXPECT_TRUE(plot.topScaleTicks().empty());
    EXPECT_EQ(topAxisOf(plot), nullptr);
    settle([&] { return plot.chart()->plotArea() == plain; });
    ASSERT_EQ(plot.chart()->plotArea(), plain);
    // Neither window's focus mark in the way.
    plot.clearFocus();
    never.clearFocus();
    EXPECT_EQ(plot.grab().toImage(), never.grab().toImage());
    EXPECT_EQ(plot.picture(), never.picture());

    // And it comes back as it was.
    plot.setTopScale(sineScale());
    EXPECT_TRUE(plot.hasTopScale());
    settle([&] { return bool(followsTheXAxis()); });
    EXPECT_TRUE(followsTheXAxis());
}

// The labels Qt draws are the ticks': ink over each tick's abscissa just above the plot, none
// half-way between two, in pictures and in SVG.
TEST_F(XYPlotTopScaleTest, LabelsAreDrawnOverTheirTicksInPictures) {
    fillBeams();
    waitForFlush(flushed, 1);
    const double plain = plot.chart()->plotArea().top();
    plot.setTopScale(sineScale());
    settle([&] { return plot.chart()->plotArea().top() > plain + 10 && followsTheXAxis(); });
    ASSERT_TRUE(followsTheXAxis());
    const auto ticks = plot.topScaleTicks();
    ASSERT_GE(ticks.size(), 2u);
    const QRectF area = plot.chart()->plotArea();
    const auto inkNear = [&](const QImage& image, double scale, double x) {
        // The band of the labels: between the axis line and the title.
        for (int y = int((area.top() - 16) * scale); y < int((area.top() - 4) * scale); ++y) {
            for (int dx = int(-3 * scale); dx <= int(3 * scale); ++dx) {
                if (image.pixelColor(int(x * scale) + dx, y).lightness() > 200) return true;
            }
        }
        return false;
    };
    const auto columnOf = [&](double x) { return view().toView(QPointF(x, 0)).x(); };

    const QImage drawn = svgDrawn(plot, view());
    const std::vector<std::pair<QImage, double>> pictures{{plot.picture(2.0), 2.0}, {drawn, 1.0}};
    for (const auto& [image, scale] : pictures) {
        SCOPED_TRACE(scale == 1.0 ? "SVG" : "PNG");
        for (const XYPlotTopTick& tick : ticks)
            EXPECT_TRUE(inkNear(image, scale, columnOf(tick.x))) << tick.label.toStdString();
        EXPECT_FALSE(inkNear(image, scale, (columnOf(ticks[0].x) + columnOf(ticks[1].x)) / 2));
    }
}

}  // namespace
