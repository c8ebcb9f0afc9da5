// The polar graduation of a chart: equal scales whatever the size or the zoom, a fit from the
// origin out past the data, rings and spokes where their values are, labelled, and a chart
// given back as it was when the graduation is taken away.
#include "instruments/xy_plot/xy_plot_polar_grid.h"

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_equal_scales.h"
#include "instruments/xy_plot/xy_plot_polar_painter.h"
#include "instruments/xy_plot/xy_plot_view.h"
#include "tests/instruments/xy_plot_fixture.h"
#include "tests/support/answer_modal.h"

namespace {

using View = XYPlotZoom::View;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

void PrintView(const View& v, std::ostream* os) {
    *os << "x " << v.x.min << ".." << v.x.max << ", y " << v.y.min << ".." << v.y.max;
}

::testing::AssertionResult sameView(const View& got, const View& wanted, double tolerance) {
    const bool same = std::abs(got.x.min - wanted.x.min) <= tolerance &&
                      std::abs(got.x.max - wanted.x.max) <= tolerance &&
                      std::abs(got.y.min - wanted.y.min) <= tolerance &&
                      std::abs(got.y.max - wanted.y.max) <= tolerance;
    if (same) return ::testing::AssertionSuccess();
    std::ostringstream os;
    PrintView(got, &os);
    os << " where ";
    PrintView(wanted, &os);
    os << " was wanted";
    return ::testing::AssertionFailure() << os.str();
}

// ---- The equal scales alone

struct EqualCase {
    const char* what;
    View view;
    QSizeF pixels;
    QPointF about;
    View wanted;
};

void PrintTo(const EqualCase& c, std::ostream* os) {
    *os << c.what;
}

class EqualScalesOf : public ::testing::TestWithParam<EqualCase> {};

TEST_P(EqualScalesOf, WidensTheAxisWithFewerUnitsPerPixelAboutItsAnchor) {
    const EqualCase& c = GetParam();
    EXPECT_TRUE(sameView(equalScales(c.view, c.pixels, c.about), c.wanted, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EqualScalesOf,
    ::testing::Values(
        // 1/400 across against 1/300 up: x widens to 400/300, from the origin on.
        EqualCase{"wide plot, x widened from the origin",
                  {{0, 1}, {0, 1}},
                  {400, 300},
                  {0, 0},
                  {{0, 4.0 / 3.0}, {0, 1}}},
        EqualCase{"tall plot, y widened from the origin",
                  {{0, 1}, {0, 1}},
                  {300, 500},
                  {0, 0},
                  {{0, 1}, {0, 5.0 / 3.0}}},
        // The origin in the middle of y stays in the middle.
        // The origin at a quarter of x stays at a quarter (the centre would move).
        EqualCase{"origin inside keeps its place",
                  {{-1, 3}, {0, 8}},
                  {100, 100},
                  {0, 0},
                  {{-2, 6}, {0, 8}}},
        EqualCase{"anchor outside: about the centre",
                  {{10, 12}, {10, 11}},
                  {100, 100},
                  {0, 0},
                  {{10, 12}, {9.5, 11.5}}},
        EqualCase{"already equal", {{-3, 5}, {0, 4}}, {200, 100}, {0, 0}, {{-3, 5}, {0, 4}}},
        EqualCase{"no plot area yet", {{0, 1}, {0, 2}}, {0, 0}, {0, 0}, {{0, 1}, {0, 2}}},
        EqualCase{"a flat span", {{0, 1}, {3, 3}}, {100, 100}, {0, 0}, {{0, 1}, {3, 3}}},
        // Widening 1e308 tenfold overflows: the view stays as it was rather than vanish.
        EqualCase{"overflowing",
                  {{-1e308, 1e308}, {0, 1}},
                  {10, 1000},
                  {0, 0},
                  {{-1e308, 1e308}, {0, 1}}}));

// NaN never equals itself: its bounds are compared apart.
TEST(EqualScales, LeavesAViewWithANaNBoundAlone) {
    const View got = equalScales({{kNaN, 1}, {0, 1}}, {100, 50}, {0, 0});
    EXPECT_TRUE(std::isnan(got.x.min));
    EXPECT_EQ(got.x.max, 1);
    EXPECT_EQ(got.y, (AxisSpan{0, 1}));
}

struct ExtentCase {
    const char* what;
    View data;
    double radius;
    XYPlotPolarGrid grid;
    View wanted;
};

void PrintTo(const ExtentCase& c, std::ostream* os) {
    *os << c.what;
}

class PolarExtentOf : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(PolarExtentOf, HoldsTheOriginTheDataAndTheSectorToARoundRadius) {
    const ExtentCase& c = GetParam();
    EXPECT_TRUE(sameView(polarExtent(c.data, c.radius, c.grid), c.wanted, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolarExtentOf,
    ::testing::Values(
        // 0.93 rounds up to 1 (a step of 0.2): the quarter disc of radius 1.
        ExtentCase{"quarter", {{0.1, 0.7}, {0.05, 0.6}}, 0.93, {0, 90, 10}, {{0, 1}, {0, 1}}},
        ExtentCase{"half plane to the right",
                   {{0, 0.45}, {-0.4, 0.4}},
                   0.47,
                   {-90, 90, 15},
                   {{0, 0.5}, {-0.5, 0.5}}},
        ExtentCase{"upper half", {{-2, 3}, {0, 1}}, 3, {0, 180, 30}, {{-3, 3}, {0, 3}}},
        ExtentCase{"spokes given last first", {{0, 1}, {0, 1}}, 1, {90, 0, 10}, {{0, 1}, {0, 1}}},
        ExtentCase{"a whole turn", {{0, 1}, {0, 1}}, 4, {0, 360, 45}, {{-4, 4}, {-4, 4}}},
        // Data away from the origin: the view stretches back to it.
        ExtentCase{"no radius", {{5, 6}, {7, 8}}, 0, {0, 90, 10}, {{0, 6}, {0, 8}}},
        ExtentCase{"angles past the doubles' reach",
                   {{0, 1}, {0, 1}},
                   0,
                   {1e300, kInf, 10},
                   {{0, 1}, {0, 1}}}));

// ---- Where the graduation falls on a plot

class PolarPainterTest : public ::testing::Test {
protected:
    // 400 pixels square over 0..1 both ways: 400 pixels a unit, the origin bottom left.
    const QRectF plot{50, 20, 400, 400};
    XYPlotPolarPainter painter{plot, {0, 1}, {0, 1}};

    QPointF origin() const { return plot.bottomLeft(); }
};

TEST_F(PolarPainterTest, SpokesRunFromTheOriginToTheEdgeLabelledWithTheirAngles) {
    const XYPlotPolarShapes shapes = painter.shapes({0, 90, 10});
    ASSERT_EQ(shapes.spokes.size(), 10u);
    std::vector<QRectF> boxes;
    for (std::size_t i = 0; i < shapes.spokes.size(); ++i) {
        const XYPlotPolarSpoke& s = shapes.spokes[i];
        SCOPED_TRACE(s.label.toStdString());
        EXPECT_EQ(s.label, QString::number(10 * i) + u'°');
        EXPECT_NEAR(QLineF(s.line.p1(), origin()).length(), 0, 1e-9);
        // In its direction (the scales are equal here), out to its label near the edge.
        EXPECT_NEAR(s.line.angle(), s.degrees, 1e-6);
        EXPECT_GT(s.line.length(), 330);
        ASSERT_FALSE(s.labelBox.isEmpty());
        EXPECT_TRUE(plot.contains(s.labelBox));
        // The label at the outer end: nearer the edge than the middle of the plot.
        const QPointF c = s.labelBox.center();
        const double toEdge = std::min(
            {c.x() - plot.left(), plot.right() - c.x(), c.y() - plot.top(), plot.bottom() - c.y()});
        EXPECT_LT(toEdge, 30);
        for (const QRectF& other : boxes)
            EXPECT_FALSE(other.intersects(s.labelBox)) << "runs into an earlier label";
        boxes.push_back(s.labelBox);
    }
}

TEST_F(PolarPainterTest, RingsAreCirclesAtRoundRadiiLabelledAlongTheFirstSpoke) {
    const XYPlotPolarShapes shapes = painter.shapes({0, 90, 10});
    // The view reaches sqrt(2) from the origin: rings every 0.2 (about 50 pixels or more).
    EXPECT_DOUBLE_EQ(shapes.ringStep, 0.2);
    ASSERT_EQ(shapes.rings.size(), 7u);
    int labelled = 0;
    for (std::size_t i = 0; i < shapes.rings.size(); ++i) {
        const XYPlotPolarRing& ring = shapes.rings[i];
        SCOPED_TRACE(ring.label.toStdString());
        EXPECT_NEAR(ring.radius, 0.2 * (i + 1), 1e-12);
        EXPECT_EQ(ring.label.toDouble(), std::round(ring.radius * 10) / 10);
        ASSERT_FALSE(ring.arc.isEmpty());
        for (const QPointF& p : ring.arc)
            EXPECT_NEAR(QLineF(origin(), p).length(), ring.radius * 400, 1e-6);
        if (ring.labelBox.isEmpty()) continue;
        ++labelled;
        EXPECT_TRUE(plot.contains(ring.labelBox));
        // Beside the first spoke (the bottom edge here), just past the ring.
        EXPECT_NEAR(ring.labelBox.bottom(), plot.bottom(), 8);
        EXPECT_NEAR(ring.labelBox.left(), plot.left() + ring.radius * 400, 6);
    }
    // Those inside the plot along the bottom: 0.2 to 0.8; 1.0 sits in the corner with the 0°
    // spoke's label.
    EXPECT_GE(labelled, 4);
}

struct OddGrid {
    const char* what;
    XYPlotPolarGrid grid;
    AxisSpan x;
    AxisSpan y;
    std::size_t spokes;
};

void PrintTo(const OddGrid& c, std::ostream* os) {
    *os << c.what;
}

class PolarPainterOddCases : public ::testing::TestWithParam<OddGrid> {};

// Whatever it is given, the painter answers at once, with finite shapes near the plot.
TEST_P(PolarPainterOddCases, GiveBoundedFiniteShapes) {
    const OddGrid& c = GetParam();
    const QRectF plot(0, 0, 300, 200);
    const XYPlotPolarShapes shapes = XYPlotPolarPainter(plot, c.x, c.y).shapes(c.grid);
    EXPECT_EQ(shapes.spokes.size(), c.spokes);
    EXPECT_LE(shapes.rings.size(), 13u);
    const QRectF near = plot.adjusted(-2000, -2000, 2000, 2000);
    for (const XYPlotPolarRing& ring : shapes.rings) {
        EXPECT_LE(ring.arc.size(), 4001);
        for (const QPointF& p : ring.arc)
            ASSERT_TRUE(near.contains(p)) << ring.label.toStdString() << " strays far off";
    }
    for (const XYPlotPolarSpoke& s : shapes.spokes) {
        EXPECT_TRUE(near.contains(s.line.p1()) && near.contains(s.line.p2()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolarPainterOddCases,
    ::testing::Values(
        OddGrid{"no step", {0, 90, 0}, {0, 1}, {0, 1}, 0},
        OddGrid{"a negative step", {0, 90, -10}, {0, 1}, {0, 1}, 0},
        OddGrid{"not a number", {kNaN, 90, 10}, {0, 1}, {0, 1}, 0},
        OddGrid{"too many spokes", {0, 360, 1e-3}, {0, 1}, {0, 1}, 0},
        OddGrid{"last before first", {90, 0, 30}, {0, 1}, {0, 1}, 4},
        OddGrid{"a whole turn about the middle", {0, 350, 10}, {-1, 1}, {-1, 1}, 36},
        // A view far from the origin, as after a deep zoom: rings of huge radius cross it.
        OddGrid{"deep zoom far out", {0, 90, 10}, {1e6, 1e6 + 1e-3}, {1e6, 1e6 + 1e-3}, 0},
        OddGrid{"the view behind the spokes", {0, 90, 10}, {-2, -1}, {-2, -1}, 0},
        OddGrid{"an empty view", {0, 90, 10}, {1, 1}, {0, 1}, 0}));

TEST(PolarPainterFarOut, StillDrawsRingsAcrossAViewFarFromTheOrigin) {
    const QRectF plot(0, 0, 300, 300);
    const XYPlotPolarShapes shapes =
        XYPlotPolarPainter(plot, {1000, 1010}, {0, 10}).shapes({0, 90, 10});
    EXPECT_GE(shapes.rings.size(), 2u) << "a zoom away from the origin keeps its graduation";
    EXPECT_EQ(shapes.spokes.size(), 1u) << "only the spoke at 0° crosses that view";
}

// ---- On a chart

// A lobe in the first quadrant, largest (radius 1) at 40°.
std::vector<QPointF> quadrantLobe() {
    std::vector<QPointF> points;
    for (int degrees = 0; degrees <= 90; ++degrees) {
        const double c = std::cos(radians(degrees - 40.0));
        const double r = 0.2 + 0.8 * c * c;
        points.emplace_back(r * std::cos(radians(degrees)), r * std::sin(radians(degrees)));
    }
    return points;
}

// A lobe over the right half plane, below the x axis too.
std::vector<QPointF> halfPlaneLobe() {
    std::vector<QPointF> points;
    for (int degrees = -90; degrees <= 90; ++degrees) {
        const double r = 3.0 + 2.0 * std::cos(radians(degrees + 30.0));
        points.emplace_back(r * std::cos(radians(degrees)), r * std::sin(radians(degrees)));
    }
    return points;
}

class XYPlotPolarTest : public XYPlotTest {
protected:
    XYPlotPolarTest() { plot.setChannelCount(1); }

    XYPlotView& view() { return *static_cast<XYPlotView*>(plot.chartView()); }

    void fill(const std::vector<QPointF>& points) {
        plot.channel(0).clear();
        for (const QPointF& p : points)
            plot.channel(0).addXY(p.x(), p.y());
        const int expected = flushed.count() + 1;
        waitForFlush(flushed, expected);
    }

    // Pixels per unit across and up, by Qt's own mapping of values to the chart.
    std::pair<double, double> pixelsPerUnit() {
        QAbstractSeries* series = plot.chart()->series().front();
        const double ux = (plot.xAxisMax() - plot.xAxisMin()) / 10;
        const double uy = (plot.yAxisMax() - plot.yAxisMin()) / 10;
        const QPointF o = plot.chart()->mapToPosition({plot.xAxisMin(), plot.yAxisMin()}, series);
        const QPointF across =
            plot.chart()->mapToPosition({plot.xAxisMin() + ux, plot.yAxisMin()}, series);
        const QPointF up =
            plot.chart()->mapToPosition({plot.xAxisMin(), plot.yAxisMin() + uy}, series);
        return {QLineF(o, across).length() / ux, QLineF(o, up).length() / uy};
    }

    // A unit across and a unit up within 1% of each other on screen.
    ::testing::AssertionResult scalesEqual() {
        const auto [across, up] = pixelsPerUnit();
        const double mismatch = std::abs(across - up) / std::max(across, up);
        if (mismatch < 0.01) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << across << " pixels a unit across, " << up << " up, on a plot area of "
               << plot.chart()->plotArea().width() << " x " << plot.chart()->plotArea().height()
               << " showing x " << plot.xAxisMin() << ".." << plot.xAxisMax() << ", y "
               << plot.yAxisMin() << ".." << plot.yAxisMax();
    }

    // The chart lays itself out in events of its own: runs them until the scales are equal, or
    // a while, for the check that follows to say what is wrong.
    void settle() {
        static_cast<void>(QTest::qWaitFor([&] { return bool(scalesEqual()); }, 3000));
    }

    ::testing::AssertionResult shows(const std::vector<QPointF>& points) {
        for (const QPointF& p : points) {
            if (p.x() < plot.xAxisMin() || p.x() > plot.xAxisMax() || p.y() < plot.yAxisMin() ||
                p.y() > plot.yAxisMax()) {
                return ::testing::AssertionFailure()
                       << "(" << p.x() << ", " << p.y() << ") cut off";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The picture once the chart has laid itself out: the same twice, with events between.
    QImage steadyPicture() {
        QImage last = plot.picture(1.0);
        bool eventsRan = false;  // qWaitFor asks once before it runs any
        static_cast<void>(QTest::qWaitFor(
            [&] {
                if (!std::exchange(eventsRan, true)) return false;
                QImage now = plot.picture(1.0);
                const bool same = now == last;
                last = now;
                return same;
            },
            3000));
        return last;
    }
};

struct FitCase {
    const char* what;
    QSize size;
    std::vector<QPointF> (*data)();
    XYPlotPolarGrid grid;
    bool fromTheOrigin;  // the data all >= 0: both axes start at 0
    double radius;       // the largest
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotPolarFit : public XYPlotPolarTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(XYPlotPolarFit, ShowsTheOriginAndAllTheDataWithEqualScales) {
    const FitCase& c = GetParam();
    plot.resize(c.size);
    plot.setPolarGrid(c.grid);
    ASSERT_TRUE(plot.hasPolarGrid());
    const std::vector<QPointF> points = c.data();
    fill(points);
    settle();
    EXPECT_TRUE(scalesEqual());
    EXPECT_TRUE(shows(points));
    EXPECT_TRUE(shows({{0, 0}})) << "the origin";
    if (c.fromTheOrigin) {
        EXPECT_EQ(plot.xAxisMin(), 0);
        EXPECT_EQ(plot.yAxisMin(), 0);
    }
    // Out to the largest radius along every graduated direction: the first and last spokes.
    for (double degrees : {c.grid.firstDegrees, c.grid.lastDegrees}) {
        EXPECT_TRUE(
            shows({c.radius * QPointF(std::cos(radians(degrees)), std::sin(radians(degrees)))}))
            << "the largest radius at " << degrees << "°";
    }
    // A chart twice as wide keeps them equal as it lays itself out again.
    plot.resize(c.size.width() * 2, c.size.height());
    settle();
    EXPECT_TRUE(scalesEqual()) << "after a resize";
    EXPECT_TRUE(shows(points));
    EXPECT_FALSE(plot.isZoomed());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, XYPlotPolarFit,
    ::testing::Values(
        FitCase{"400 x 300, a quadrant", {400, 300}, quadrantLobe, {0, 90, 10}, true, 1.0},
        FitCase{"300 x 500, a quadrant", {300, 500}, quadrantLobe, {0, 90, 10}, true, 1.0},
        FitCase{"1600 x 1000, a quadrant", {1600, 1000}, quadrantLobe, {0, 90, 10}, true, 1.0},
        FitCase{"400 x 300, a half plane", {400, 300}, halfPlaneLobe, {-90, 90, 15}, false, 5.0},
        FitCase{"300 x 500, a half plane", {300, 500}, halfPlaneLobe, {-90, 90, 15}, false, 5.0}));

// Every way the operator changes the view keeps the scales equal and what was asked for in view.
TEST_F(XYPlotPolarTest, EveryZoomKeepsTheScalesEqual) {
    plot.setPolarGrid(XYPlotPolarGrid{});
    fill(quadrantLobe());
    settle();
    ASSERT_TRUE(scalesEqual());
    // A place in the view shown, by its fractions across and up.
    const auto within = [&](double fx, double fy) {
        return QPointF(plot.xAxisMin() + fx * (plot.xAxisMax() - plot.xAxisMin()),
                       plot.yAxisMin() + fy * (plot.yAxisMax() - plot.yAxisMin()));
    };
    const QRectF editedRange(QPointF(0.1, 0), QPointF(0.2, 0.9));
    struct Step {
        const char* what;
        // Gives what must stay in view, in axis units, if anything.
        std::function<std::optional<QRectF>()> act;
    };
    const std::vector<Step> steps{
        {"edit dialog, a tall range",
         [&]() -> std::optional<QRectF> {
             QObject scope;
             answerNextModal<QDialog>(scope, [](QDialog* dialog) {
                 const EditDialogHand hand{dialog};
                 hand.untrack();
                 hand.type("xMin", "0.1");
                 hand.type("xMax", "0.2");
                 hand.type("yMin", "0");
                 hand.type("yMax", "0.9");
                 hand.ok();
             });
             QTest::mouseClick(button("editButton"), Qt::LeftButton);
             EXPECT_TRUE(plot.isZoomed()) << "the dialog held the ranges it was given";
             return editedRange;
         }},
        {"a narrower chart",
         [&]() -> std::optional<QRectF> {
             plot.resize(300, 394);
             return editedRange;
         }},
        {"a flatter chart",
         [&]() -> std::optional<QRectF> {
             plot.resize(700, 250);
             return editedRange;
         }},
        {"zoom in button",
         [&]() -> std::optional<QRectF> {
             QTest::mouseClick(button("zoomInButton"), Qt::LeftButton);
             return {};
         }},
        {"ctrl + wheel",
         [&]() -> std::optional<QRectF> {
             turnWheel(view().viewport(), view().toView(within(0.4, 0.6)).toPoint(), 120,
                       Qt::ControlModifier);
             return {};
         }},
        // A box much wider than tall: the height is what widens.
        {"zoom box",
         [&]() -> std::optional<QRectF> {
             const QRectF box(within(0.1, 0.4), within(0.7, 0.5));
             dragZoomBox(box.topLeft(), box.bottomRight());
             // Give or take the pixels the mouse rounds to.
             return box.normalized().adjusted(box.width() / 50, std::abs(box.height()) / 10,
                                              -box.width() / 50, -std::abs(box.height()) / 10);
         }},
        {"zoom out button",
         [&]() -> std::optional<QRectF> {
             QTest::mouseClick(button("zoomOutButton"), Qt::LeftButton);
             return {};
         }},
        {"zoom about a point",
         [&]() -> std::optional<QRectF> {
             plot.zoomAbout(within(0.5, 0.5), 1);
             return {};
         }},
        {"reset",
         [&]() -> std::optional<QRectF> {
             plot.zoomReset();
             return QRectF(QPointF(0, 0), QPointF(1, 1));
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const View before{{plot.xAxisMin(), plot.xAxisMax()}, {plot.yAxisMin(), plot.yAxisMax()}};
        const std::optional<QRectF> asked = step.act();
        settle();
        EXPECT_TRUE(scalesEqual());
        const View after{{plot.xAxisMin(), plot.xAxisMax()}, {plot.yAxisMin(), plot.yAxisMax()}};
        EXPECT_NE(after, before) << "the step changed nothing";
        if (asked) {
            EXPECT_TRUE(shows({asked->topLeft(), asked->bottomRight()}))
                << "what was asked for is cut off";
        }
    }
    EXPECT_FALSE(plot.isZoomed());
}

// Tracking goes on: points further out widen the view from the origin, equal as before.
// Under equal scales one axis reaches its deepest zoom before the other: from there a step would
// come straight back. Every click the button allows shows something new, and as many zoom-out
// clicks lead back to the whole view.
TEST_F(XYPlotPolarTest, ZoomInToTheDeepestSavesOnlyStepsThatShowSomething) {
    plot.setPolarGrid(XYPlotPolarGrid{});
    plot.resize(900, 300);
    fill({{0, 0}, {0.7, 0.05}, {0.4, 0.5}, {0.05, 0.7}});
    settle();
    QAbstractButton* in = button("zoomInButton");
    int steps = 0;
    for (; in->isEnabled() && steps < 200; ++steps) {
        const auto before =
            std::pair{plot.xAxisMax() - plot.xAxisMin(), plot.yAxisMax() - plot.yAxisMin()};
        QTest::mouseClick(in, Qt::LeftButton);
        settle();
        const auto after =
            std::pair{plot.xAxisMax() - plot.xAxisMin(), plot.yAxisMax() - plot.yAxisMin()};
        ASSERT_NE(after, before) << "step " << steps << " showed nothing new";
    }
    ASSERT_LT(steps, 200) << "zoom in never stops";
    ASSERT_GT(steps, 0);
    QAbstractButton* out = button("zoomOutButton");
    for (int step = 0; step < steps; ++step) {
        ASSERT_TRUE(plot.isZoomed()) << "whole again after " << step << " of " << steps;
        QTest::mouseClick(out, Qt::LeftButton);
        settle();
    }
    EXPECT_FALSE(plot.isZoomed());
}

TEST_F(XYPlotPolarTest, TrackingFollowsTheDataOutwards) {
    plot.setPolarGrid(XYPlotPolarGrid{});
    fill(quadrantLobe());
    settle();
    const double before = plot.xAxisMax();
    std::vector<QPointF> further = quadrantLobe();
    for (QPointF& p : further)
        p *= 3.0;
    fill(further);
    settle();
    EXPECT_TRUE(scalesEqual());
    EXPECT_TRUE(shows(further));
    EXPECT_GT(plot.xAxisMax(), 2.5 * before);
    EXPECT_EQ(plot.xAxisMin(), 0);
    EXPECT_EQ(plot.yAxisMin(), 0);
}

// Once equal, the chart stops: new ranges relabel the axes, which may move the plot area, which
// calls for new ranges; that ends, it does not take turns for ever.
TEST_F(XYPlotPolarTest, LayoutsComeToRest) {
    plot.setPolarGrid(XYPlotPolarGrid{});
    fill(halfPlaneLobe());
    settle();
    // Whatever layouts were still due run first; two that took turns would go on after them.
    for (int pass = 0; pass < 50; ++pass)
        QCoreApplication::processEvents();
    QSignalSpy changes(&plot, &XYPlot::viewChanged);
    for (int pass = 0; pass < 50; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(scalesEqual());
}

// What is drawn: every spoke labelled at its end, rings labelled along the first spoke, all
// inside the plot area and clear of each other, and their lines in the pictures.
TEST_F(XYPlotPolarTest, RingsAndSpokesAreDrawnAndLabelled) {
    EXPECT_TRUE(view().polarGridShapes().spokes.empty()) << "nothing before it is asked for";
    plot.resize(500, 420);
    plot.setPolarGrid(XYPlotPolarGrid{});
    fill(quadrantLobe());
    settle();
    const QRectF area = plot.chart()->plotArea();
    const XYPlotPolarShapes shapes = view().polarGridShapes();
    QStringList spokeLabels;
    std::vector<QRectF> boxes;
    for (const XYPlotPolarSpoke& s : shapes.spokes) {
        if (s.labelBox.isEmpty()) continue;
        spokeLabels << s.label;
        boxes.push_back(s.labelBox);
    }
    EXPECT_EQ(spokeLabels.join(' ').toStdString(), "0° 10° 20° 30° 40° 50° 60° 70° 80° 90°");
    QStringList ringLabels;
    for (const XYPlotPolarRing& r : shapes.rings) {
        if (r.labelBox.isEmpty()) continue;
        ringLabels << r.label;
        boxes.push_back(r.labelBox);
    }
    // The first rings, each a whole step further out; the outermost may give way to the 0°
    // spoke's label in the corner.
    EXPECT_GE(ringLabels.size(), 3) << ringLabels.join(' ').toStdString();
    for (qsizetype i = 0; i < ringLabels.size(); ++i)
        EXPECT_NEAR(ringLabels[i].toDouble(), (i + 1) * shapes.ringStep, 1e-12);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(area.contains(boxes[i]));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << "labels " << i << " and " << j;
    }

    // Along the 40° spoke and along a ring between spokes, where nothing else is drawn: the
    // grid's dotted grey in the picture, hardly any without the graduation (the axes' grid
    // crosses the spoke here and there).
    const QColor grid = plot.chart()->axes(Qt::Horizontal).front()->gridLinePen().color();
    const QColor background = plot.chart()->plotAreaBackgroundBrush().color();
    const auto gridish = [&](const QColor& c) {
        // The grid's grey, or a dot of it blended into the background by the antialiasing.
        return c != background && std::abs(c.red() - c.green()) <= 8 && c.blue() >= c.red() &&
               c.blue() <= grid.blue() + 16;
    };
    const auto gridAlong = [&](const QImage& image, const std::function<QPointF(double)>& at) {
        int found = 0;
        for (int i = 1; i <= 20; ++i) {
            const QPoint p = view().toView(at(i / 21.0)).toPoint();
            bool seen = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    seen |= gridish(image.pixelColor(p + QPoint(dx, dy)));
            }
            found += seen;
        }
        return found;
    };
    const double r = shapes.rings.front().radius;
    const auto spoke40 = [&](double t) {
        const double along = 0.15 + 0.45 * t;
        return QPointF(along * std::cos(radians(40)), along * std::sin(radians(40)));
    };
    const auto ring = [&](double t) {
        const double a = radians(41 + 8 * t);  // between the 40° and 50° spokes
        return QPointF(r * std::cos(a), r * std::sin(a));
    };
    const QImage withGrid = plot.picture(1.0);
    EXPECT_GE(gridAlong(withGrid, spoke40), 12) << "the 40° spoke";
    EXPECT_GE(gridAlong(withGrid, ring), 12) << "the ring of radius " << r;
    const QImage svg = svgDrawn(plot, view());
    EXPECT_GE(gridAlong(svg, spoke40), 12) << "the 40° spoke in the SVG";

    plot.setPolarGrid(std::nullopt);
    const QImage without = plot.picture(1.0);
    EXPECT_LE(gridAlong(without, spoke40), 5);
}

// Taken away, the graduation leaves the ranges and every pixel as they were, tracking or zoomed.
TEST_F(XYPlotPolarTest, TakenAwayGivesThePlotBackAsItWas) {
    fill(quadrantLobe());
    const auto ranges = [&] {
        return View{{plot.xAxisMin(), plot.xAxisMax()}, {plot.yAxisMin(), plot.yAxisMax()}};
    };
    const auto isGridShown = [&] {
        return plot.chart()->axes(Qt::Horizontal).front()->isGridLineVisible() &&
               plot.chart()->axes(Qt::Vertical).front()->isGridLineVisible();
    };
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed" : "tracking");
        if (zoomed) dragZoomBox(QPointF(0.2, 0.3), QPointF(0.6, 0.4));
        ASSERT_EQ(plot.isZoomed(), zoomed);
        const View before = ranges();
        const QImage picture = steadyPicture();
        plot.setPolarGrid(XYPlotPolarGrid{-10, 100, 5});
        settle();
        EXPECT_NE(ranges(), before) << "the graduation changed nothing to give back";
        EXPECT_FALSE(isGridShown()) << "the rings take the place of the axes' grid";
        plot.setPolarGrid(std::nullopt);
        EXPECT_FALSE(plot.hasPolarGrid());
        EXPECT_EQ(ranges(), before);
        EXPECT_TRUE(isGridShown());
        EXPECT_EQ(plot.isZoomed(), zoomed);
        const QImage after = steadyPicture();
        EXPECT_TRUE(after == picture) << "the chart draws otherwise than before";
    }
}

}  // namespace
