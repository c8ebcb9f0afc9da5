// The owner's marks over a chart: markers, rays, levels and curves stand where their values are,
// on screen and in pictures, follow the operator's zoom, and keep their labels readable.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QChart>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <vector>

#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_style.h"
#include "instruments/xy_plot/xy_plot_view.h"
#include "tests/instruments/xy_plot_fixture.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Colours no trace, grid or label of the fixture has.
const QColor kGold(255, 200, 0);
const QColor kCyan(0, 220, 255);
const QColor kGreen(120, 255, 120);
const QColor kViolet(220, 110, 255);

bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The columns of one row that have exactly the colour.
std::vector<int> columnsOf(const QImage& image, int row, const QColor& color) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, row) == color) columns.push_back(x);
    }
    return columns;
}

// Pixels of about the colour (antialiased text, a slanted line) within a box of the image.
int inkOf(const QImage& image, const QRect& box, const QColor& color) {
    int count = 0;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += near(image.pixelColor(x, y), color, 60);
    }
    return count;
}

class XYPlotMarksTest : public XYPlotTest {
protected:
    XYPlotMarksTest() {
        fillBeams();
        waitForFlush(flushed, 1);
    }

    XYPlotView& view() { return *static_cast<XYPlotView*>(plot.chartView()); }
    QRectF plotArea() { return plot.chart()->plotArea(); }

    // Where Qt Charts itself puts a value, in the view's pixels.
    QPointF pixelOf(QPointF value) {
        QChart* chart = plot.chart();
        return view().mapFromScene(chart->mapToScene(chart->mapToPosition(value)));
    }

    // The marker's column as the chart maps x, or the plot's edge past it.
    double expectedColumn(double x) {
        const QRectF area = plotArea();
        if (x <= plot.xAxisMin()) return area.left();
        if (x >= plot.xAxisMax()) return area.right();
        return pixelOf({x, plot.yAxisMin()}).x();
    }

    // The columns of the colour half-way down the plot and near its bottom, which must agree.
    std::vector<int> markerColumns(const QImage& image, const QColor& color, double scale = 1.0) {
        const QRectF area = plotArea();
        const auto middle = columnsOf(image, int(area.center().y() * scale), color);
        const auto low = columnsOf(image, int((area.bottom() - 4) * scale), color);
        EXPECT_EQ(middle, low) << "not one upright line";
        return middle;
    }

    QImage shot() { return plot.grab().toImage(); }
};

struct MarkerCase {
    const char* what;
    double x;
    bool labelOnTheLeft;
};

void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotMarkerPlace : public XYPlotMarksTest,
                          public ::testing::WithParamInterface<MarkerCase> {};

// A two-pixel line of the marker's colour, top to bottom, where the chart puts its x, or at
// the edge for an x past it; its label beside it at the top, inside the plot.
TEST_P(XYPlotMarkerPlace, LineStandsAtItsAbscissaWithItsLabelBeside) {
    const MarkerCase& c = GetParam();
    plot.setMarkers({{c.x, kGold, "mark"}});
    const QImage image = shot();
    const std::vector<int> columns = markerColumns(image, kGold);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1], columns[0] + 1);
    const double expected = expectedColumn(c.x);
    EXPECT_NEAR(columns[0] + 1.0, expected, 1.5);
    const QRectF area = plotArea();
    EXPECT_GE(columns[0], area.left());
    EXPECT_LE(columns[1], area.right());

    const auto shapes = view().markerShapes();
    ASSERT_EQ(shapes.size(), 1u);
    const QRectF label = shapes[0].labelBox;
    EXPECT_TRUE(area.contains(label)) << "the label leaves the plot";
    EXPECT_LT(label.top() - area.top(), 6);
    if (c.labelOnTheLeft) {
        EXPECT_LE(label.right(), columns[0]);
    } else {
        EXPECT_GE(label.left(), columns[1] + 1);
    }
    EXPECT_GT(inkOf(image, label.toRect(), kGold), 10) << "no text in the label";
}

INSTANTIATE_TEST_SUITE_P(Abscissae, XYPlotMarkerPlace,
                         ::testing::Values(MarkerCase{"inside", 200, false},
                                           MarkerCase{"on the left edge", 0, false},
                                           MarkerCase{"on the right edge", 496, true},
                                           MarkerCase{"past the right edge", 1e6, true},
                                           MarkerCase{"past the left edge", -1e6, false},
                                           MarkerCase{"past every double", 1.7e308, true}));

struct NothingCase {
    const char* what;
    std::vector<XYPlotMarker> markers;
    std::vector<XYPlotRay> rays;
};

void PrintTo(const NothingCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotMarksUnseen : public XYPlotMarksTest,
                          public ::testing::WithParamInterface<NothingCase> {};

// Marks with nothing to show leave the chart exactly as it was.
TEST_P(XYPlotMarksUnseen, LeaveTheChartAsItWas) {
    const NothingCase& c = GetParam();
    const QImage before = shot();
    plot.setMarkers(c.markers);
    plot.setRays(c.rays);
    EXPECT_EQ(shot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XYPlotMarksUnseen,
    ::testing::Values(
        NothingCase{"marker at NaN", {{kNaN, kGold, "nan"}}, {}},
        NothingCase{"marker at infinity", {{kInf, kGold, "inf"}, {-kInf, kGold, "-inf"}}, {}},
        NothingCase{"ray without direction", {}, {{QPointF(100, -30), QPointF(0, 0), kGreen, "r"}}},
        NothingCase{
            "ray in no direction", {}, {{QPointF(100, -30), QPointF(kNaN, 1), kGreen, "r"}}},
        NothingCase{"ray from nowhere", {}, {{QPointF(kInf, -30), QPointF(1, 0), kGreen, "r"}}},
        NothingCase{"ray pointing away from the view",
                    {},
                    {{QPointF(600, -30), QPointF(1, 0.2), kGreen, "r"}}},
        NothingCase{
            "ray passing beside the view", {}, {{QPointF(0, 50), QPointF(1, 0), kGreen, "r"}}}));

// Neighbouring labels step down a line rather than overlap; distant ones stay on the top line.
TEST_F(XYPlotMarksTest, CloseMarkersStackTheirLabels) {
    plot.setMarkers({{200, kGold, "first"},
                     {204, kCyan, "second"},
                     {208, kGreen, "third"},
                     {400, kCyan, "far"}});
    const auto shapes = view().markerShapes();
    ASSERT_EQ(shapes.size(), 4u);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            EXPECT_FALSE(shapes[i].labelBox.intersects(shapes[j].labelBox))
                << shapes[i].label.toStdString() << " and " << shapes[j].label.toStdString();
        }
    }
    EXPECT_LT(shapes[0].labelBox.top(), shapes[1].labelBox.top());
    EXPECT_LT(shapes[1].labelBox.top(), shapes[2].labelBox.top());
    EXPECT_EQ(shapes[3].labelBox.top(), shapes[0].labelBox.top()) << "no need to step down";
    // Each label is there to read, in its own colour.
    const QImage image = shot();
    for (const auto& shape : shapes)
        EXPECT_GT(inkOf(image, shape.labelBox.toRect(), shape.color), 10)
            << shape.label.toStdString();
}

// A label under the status tag (ZOOM, PAUSED) would be hidden on screen: it steps down past it,
// and stands there in pictures too, which leave the tag out.
TEST_F(XYPlotMarksTest, LabelsStepDownPastTheStatusTag) {
    QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
    const QRectF tag = view().statusRect();
    ASSERT_FALSE(tag.isEmpty());
    // Its label goes left of it, where the tag stands.
    plot.setMarkers({{plot.xAxisMax(), kGold, "at the end"}});
    const auto shapes = view().markerShapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_FALSE(shapes[0].labelBox.intersects(tag));
    EXPECT_TRUE(plotArea().contains(shapes[0].labelBox));
    const QImage picture = plot.picture();
    EXPECT_GT(inkOf(picture, shapes[0].labelBox.toRect(), kGold), 10);
}

// The markers are in axis units: a zoom, by the toolbar's button or by Ctrl + wheel, moves them
// with the data.
TEST_F(XYPlotMarksTest, MarkersFollowTheZoom) {
    plot.setMarkers({{200, kGold, "mark"}});
    const auto at = [&] {
        const auto columns = markerColumns(shot(), kGold);
        return columns.size() == 2 ? columns[0] + 1.0 : kNaN;
    };
    const double full = at();
    EXPECT_NEAR(full, expectedColumn(200), 1.5);

    QTest::mouseClick(button("zoomInButton"), Qt::LeftButton);
    ASSERT_TRUE(plot.isZoomed());
    EXPECT_NEAR(at(), expectedColumn(200), 1.5);
    EXPECT_GT(std::abs(at() - full), 20) << "the zoom moved nothing";

    const double before = at();
    turnWheel(view().viewport(), pixelOf({150, -20}).toPoint(), 120, Qt::ControlModifier);
    ASSERT_LT(plot.xAxisMin(), 200);
    EXPECT_NEAR(at(), expectedColumn(200), 1.5);
    EXPECT_GT(std::abs(at() - before), 20);

    // Zoomed past it, the marker waits at the edge.
    turnWheel(view().viewport(), pixelOf({250, -20}).toPoint(), 360, Qt::ControlModifier);
    ASSERT_GT(plot.xAxisMin(), 200);
    EXPECT_NEAR(at(), plotArea().left(), 1.5);
}

// Painting costs a chart that redraws every cycle: the same marks again repaint nothing, other
// marks repaint at once.
TEST_F(XYPlotMarksTest, OnlyAChangeOfMarksRepaints) {
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    view().viewport()->installEventFilter(&counter);
    const std::vector<XYPlotMarker> markers{{200, kGold, "mark"}};
    const std::vector<XYPlotRay> rays{{QPointF(0, -60), QPointF(1, 0.1), kGreen, "ray"}};
    // Broken by a NaN, which QPointF's fuzzy comparison finds unequal to itself.
    const std::vector<XYPlotCurve> curves{
        {{{0, -70}, {kNaN, -30}, {100, -20}, {300, -50}}, kViolet, "curve"}};
    plot.setMarkers(markers);
    plot.setRays(rays);
    plot.setCurves(curves);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 3000));
    // The scene passes its changes on in a pass of its own: until a pass paints nothing.
    for (int pass = 0; pass < 10 && counter.paints > 0; ++pass) {
        counter.paints = 0;
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(counter.paints, 0) << "the chart never comes to rest";

    plot.setMarkers(markers);
    plot.setRays(rays);
    plot.setCurves(curves);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    // The same wait sees a change.
    plot.setMarkers({{201, kGold, "mark"}});
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    counter.paints = 0;
    plot.setRays({});
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    counter.paints = 0;
    plot.setCurves({});
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

struct RayCase {
    const char* what;
    QPointF origin;
    double degrees;
    std::vector<double> reaches;  // along the ray, to points inside the view
};

void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotRayPlace : public XYPlotMarksTest, public ::testing::WithParamInterface<RayCase> {};

// A ray along (cos a, sin a) in axis units passes through origin + r (cos a, sin a) wherever the
// chart draws that value, however differently the axes are scaled; it runs from where it enters
// the plot to where it leaves, labelled near there.
TEST_P(XYPlotRayPlace, PassesThroughItsPointsToTheEdge) {
    const RayCase& c = GetParam();
    const double a = c.degrees * std::numbers::pi / 180.0;
    const QPointF direction(std::cos(a), std::sin(a));
    plot.setRays({{c.origin, direction, kGreen, "ray"}});
    const QImage image = shot();
    for (double r : c.reaches) {
        const QPointF at = pixelOf(c.origin + r * direction);
        ASSERT_TRUE(plotArea().contains(at)) << "r = " << r << " leaves the view";
        EXPECT_GE(inkOf(image, QRect(at.toPoint() - QPoint(1, 1), QSize(3, 3)), kGreen), 2)
            << "r = " << r << " at " << at.x() << ", " << at.y();
    }
    const auto shapes = view().rayShapes();
    ASSERT_EQ(shapes.size(), 1u);
    const QRectF area = plotArea();
    const auto onTheEdge = [&](QPointF p) {
        return std::min({std::abs(p.x() - area.left()), std::abs(p.x() - area.right()),
                         std::abs(p.y() - area.top()), std::abs(p.y() - area.bottom())}) < 0.5;
    };
    EXPECT_TRUE(onTheEdge(shapes[0].line.p2())) << "it stops short of the edge";
    const bool originInside = area.contains(pixelOf(c.origin));
    EXPECT_EQ(onTheEdge(shapes[0].line.p1()), !originInside);
    const QRectF label = shapes[0].labelBox;
    EXPECT_TRUE(area.contains(label));
    const QPointF exit = shapes[0].line.p2();
    EXPECT_LT(QLineF(label.center(), exit).length(), label.width() + label.height() + 10)
        << "the label is far from where the ray leaves";
    EXPECT_GT(inkOf(image, label.toRect(), kGreen), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, XYPlotRayPlace,
    ::testing::Values(RayCase{"rising from inside", QPointF(50, -55), 30, {20, 60, 100}},
                      RayCase{"steep from inside", QPointF(150, -50), 80, {10, 30}},
                      RayCase{"leftwards from inside", QPointF(400, -40), 170, {50, 200}},
                      RayCase{"falling from inside", QPointF(100, -5), -20, {30, 100}},
                      RayCase{"entering from the left", QPointF(-100, -60), 10, {150, 250, 330}},
                      RayCase{"upright", QPointF(250, -70), 90, {15, 40}}));

// What is copied or saved shows the marks where the screen does.
TEST_F(XYPlotMarksTest, PicturesCarryTheMarks) {
    plot.setMarkers({{200, kGold, "mark"}});
    plot.setRays({{QPointF(50, -55), QPointF(1, 0.1), kGreen, "ray"}});
    const double column = expectedColumn(200);
    // Away from the marker, which would cover it.
    const QPointF onRay = pixelOf(QPointF(50, -55) + 250 * QPointF(1, 0.1));

    const QImage picture = plot.picture(XYPlot::kPictureScale);
    const auto columns = markerColumns(picture, kGold, XYPlot::kPictureScale);
    ASSERT_EQ(columns.size(), 4u) << "a two-pixel line at twice the scale";
    EXPECT_NEAR((columns[0] + 2) / XYPlot::kPictureScale, column, 1.5);
    const QPoint rayAt = (onRay * XYPlot::kPictureScale).toPoint();
    EXPECT_GE(inkOf(picture, QRect(rayAt - QPoint(2, 2), QSize(5, 5)), kGreen), 4);

    const QImage drawn = svgDrawn(plot, view());
    const auto svgColumns = markerColumns(drawn, kGold);
    ASSERT_EQ(svgColumns.size(), 2u);
    EXPECT_NEAR(svgColumns[0] + 1.0, column, 1.5);
    EXPECT_GE(inkOf(drawn, QRect(onRay.toPoint() - QPoint(1, 1), QSize(3, 3)), kGreen), 2);
    EXPECT_TRUE(plot.svgPicture().contains(">mark<")) << "the label's text";
}

struct LevelCase {
    const char* what;
    double y;
    bool drawn;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotLevelPlace : public XYPlotMarksTest, public ::testing::WithParamInterface<LevelCase> {};

// A dashed line of the level's colour across the plot where the chart puts its y, labelled
// above its left end; nothing at all for a level outside the range shown.
TEST_P(XYPlotLevelPlace, DashedLineAtItsOrdinateOrNothing) {
    const LevelCase& c = GetParam();
    const QImage before = shot();
    plot.setLevels({{c.y, kCyan, "level"}});
    const QImage image = shot();
    if (!c.drawn) {
        EXPECT_TRUE(view().levelShapes().empty());
        EXPECT_EQ(image, before);
        return;
    }
    const QRectF area = plotArea();
    const double row = pixelOf({0, c.y}).y();
    int lineRow = -1, most = 0;
    for (int y = int(row) - 2; y <= int(row) + 2; ++y) {
        const int count = static_cast<int>(columnsOf(image, y, kCyan).size());
        if (count > most) most = count, lineRow = y;
    }
    ASSERT_GE(lineRow, 0) << "no line near row " << row;
    // Dashed: much of the width, but not all of it.
    EXPECT_GT(most, area.width() * 0.3);
    EXPECT_LT(most, area.width() * 0.9);
    const auto shapes = view().levelShapes();
    ASSERT_EQ(shapes.size(), 1u);
    const QRectF label = shapes[0].labelBox;
    EXPECT_TRUE(area.contains(label));
    EXPECT_LT(label.left() - area.left(), 8);
    EXPECT_LT(std::abs((label.bottom() < row ? label.bottom() : label.top()) - row), 6);
    EXPECT_GT(inkOf(image, label.toRect(), kCyan), 10) << "no text in the label";
    EXPECT_TRUE(plot.svgPicture().contains(">level<"));
}

INSTANTIATE_TEST_SUITE_P(Ordinates, XYPlotLevelPlace,
                         ::testing::Values(LevelCase{"inside", -30, true},
                                           LevelCase{"at the top", 0, true},
                                           LevelCase{"below the range", -1000, false},
                                           LevelCase{"not a number", kNaN, false}));

// ---- Curves

// Ink of about the colour within radius pixels of a place: more than a dash's gap, so that a
// dashed line through the place always leaves some.
int inkAround(const QImage& image, QPointF at, int radius, const QColor& color) {
    const QPoint centre = at.toPoint();
    return inkOf(image,
                 QRect(centre - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1)),
                 color);
}

class XYPlotCurveTest : public XYPlotMarksTest {
protected:
    // The tables' values are laid out for the view the fixture's beams are fitted to.
    void SetUp() override {
        ASSERT_EQ(plot.xAxisMin(), 0);
        ASSERT_EQ(plot.xAxisMax(), 496);
        ASSERT_EQ(plot.yAxisMin(), -60);
        ASSERT_EQ(plot.yAxisMax(), 0);
    }

    // The curve's colour, as the chart maps the values (times scale in a finer picture), near
    // each of them.
    ::testing::AssertionResult drawnThrough(const QImage& image, const std::vector<QPointF>& values,
                                            const QColor& color = kViolet, double scale = 1.0) {
        for (const QPointF& v : values) {
            const QPointF at = pixelOf(v);
            if (!plotArea().contains(at)) {
                return ::testing::AssertionFailure()
                       << "(" << v.x() << ", " << v.y() << ") is not in view";
            }
            const int ink =
                inkAround(image, at * scale, static_cast<int>(std::lround(5 * scale)), color);
            if (ink < 3) {
                return ::testing::AssertionFailure()
                       << "nothing of it at (" << v.x() << ", " << v.y() << "), pixel " << at.x()
                       << ", " << at.y() << ": " << ink;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // None of the colour near each of the values.
    ::testing::AssertionResult clearAt(const QImage& image, const std::vector<QPointF>& values) {
        for (const QPointF& v : values) {
            const int ink = inkAround(image, pixelOf(v), 2, kViolet);
            if (ink > 0) {
                return ::testing::AssertionFailure()
                       << ink << " pixels of it at (" << v.x() << ", " << v.y() << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The colour's pixels outside the plot area (the legend, the axes, the margins).
    int inkOutsideThePlot(const QImage& image, const QColor& color = kViolet) {
        const QRect inside = plotArea().toAlignedRect();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += !inside.contains(x, y) && near(image.pixelColor(x, y), color, 60);
        }
        return count;
    }
};

// -30 + 20 sin(x / 20) across the view, a point every 0.05: many to a pixel.
std::vector<QPointF> denseWave() {
    std::vector<QPointF> points;
    for (int i = 0; i <= 496 * 20; ++i)
        points.emplace_back(i * 0.05, -30 + 20 * std::sin(i * 0.05 / 20));
    return points;
}

struct CurveCase {
    const char* what;
    std::vector<QPointF> points;
    std::vector<QPointF> on;   // values in view the curve passes through
    std::vector<QPointF> off;  // values in view it must leave alone
};

void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotCurvePlace : public XYPlotCurveTest, public ::testing::WithParamInterface<CurveCase> {};

// The dashed line runs through its points where the chart puts them; where it leaves the view it
// goes to the edge and comes back from it, neither flattened along the edge nor dropped, however
// far out the points lie; a point that is not finite leaves a gap, bridged by nothing. Nothing
// of it outside the plot area, its label inside.
TEST_P(XYPlotCurvePlace, RunsThroughItsPointsCutAtTheEdgesAndBroken) {
    const CurveCase& c = GetParam();
    plot.setCurves({{c.points, kViolet, "reference"}});
    const QImage image = shot();
    EXPECT_TRUE(drawnThrough(image, c.on));
    EXPECT_TRUE(clearAt(image, c.off));
    EXPECT_EQ(inkOutsideThePlot(image), 0);
    const auto shapes = view().curveShapes();
    ASSERT_EQ(shapes.size(), 1u);
    const QRectF label = shapes[0].labelBox;
    EXPECT_TRUE(plotArea().contains(label)) << "the label leaves the plot";
    EXPECT_FALSE(label.intersects(view().legendRect()));
    EXPECT_GT(inkOf(image, label.toRect(), kViolet), 10) << "no text in the label";
}

INSTANTIATE_TEST_SUITE_P(
    Curves, XYPlotCurvePlace,
    ::testing::Values(
        CurveCase{"inside the view",
                  {{40, -50}, {150, -15}, {260, -45}, {400, -25}},
                  {{95, -32.5}, {150, -15}, {205, -30}, {330, -35}},
                  {{95, -15}, {205, -50}, {330, -15}}},
        CurveCase{
            "down far below the view and back",
            {{0, -30}, {100, -30}, {150, -300}, {200, -30}, {300, -30}},
            {{50, -30}, {102.78, -45}, {105.19, -58}, {194.81, -58}, {197.22, -45}, {250, -30}},
            {{150, -60}, {130, -60}, {150, -30}}},
        CurveCase{"across the view between points far outside",
                  {{-1000, -120}, {1500, 40}},
                  {{20, -54.72}, {250, -40}, {480, -25.28}},
                  {{250, -20}}},
        CurveCase{"broken at a NaN and at infinities",
                  {{50, -50},
                   {150, -10},
                   {kNaN, -30},
                   {250, -10},
                   {300, kInf},
                   {350, -50},
                   {400, -20},
                   {450, -kInf}},
                  {{100, -30}, {375, -35}},
                  {{200, -10}, {300, -30}, {290, -2}, {425, -40}}},
        CurveCase{
            "to points near the largest doubles",
            {{-1e300, -30},
             {100, -30},
             {120, 1e300},
             {140, -30},
             {200, -1.7e308},
             {300, 1.7e308},
             {310, -30},
             {1.7e308, -10}},
            {{50, -30}, {100, -10}, {140, -10}, {140, -50}, {250, -40}, {310, -10}, {400, -30}},
            {{120, 0}, {195, -60}, {120, -30}, {195, -30}, {200, -40}, {300, -40}}},
        // Along y = x - 130, which an interpolation from the far end would miss by far.
        CurveCase{"from far off on both axes and back",
                  {{1e300, 1e300}, {100, -30}, {-1e300, -1e300}},
                  {{115, -15}, {85, -45}},
                  {{300, -14.8}, {250, -45}}},
        CurveCase{"of many points to a pixel",
                  denseWave(),
                  {{31.42, -10}, {94.25, -50}, {282.74, -10}, {471.24, -50}},
                  {{62.83, -10}, {62.83, -50}, {345.58, -10}}}));

class XYPlotCurveUnseen : public XYPlotCurveTest,
                          public ::testing::WithParamInterface<CurveCase> {};

// A curve with no stretch in view draws nothing, not even its label.
TEST_P(XYPlotCurveUnseen, LeavesTheChartAsItWas) {
    const QImage before = shot();
    plot.setCurves({{GetParam().points, kViolet, "unseen"}});
    EXPECT_TRUE(view().curveShapes().empty());
    EXPECT_EQ(shot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, XYPlotCurveUnseen,
    ::testing::Values(
        CurveCase{"without points", {}, {}, {}}, CurveCase{"of one point", {{100, -30}}, {}, {}},
        CurveCase{"of one point twice", {{100, -30}, {100, -30}}, {}, {}},
        CurveCase{"above the view", {{0, 10}, {200, 30}, {500, 5}}, {}, {}},
        CurveCase{"passing beside a corner", {{-100, -30}, {30, 50}}, {}, {}},
        CurveCase{"far off", {{-1e300, -1e300}, {-1.7e308, 1e300}}, {}, {}},
        CurveCase{
            "of points that are not finite", {{kNaN, kNaN}, {kInf, -30}, {100, -kInf}}, {}, {}},
        CurveCase{"of points each between points that are not finite",
                  {{100, -30}, {kNaN, -20}, {200, -20}, {kInf, -20}, {300, -40}},
                  {},
                  {}}));

// The straight legs between corners, each cut into many points.
std::vector<QPointF> densePath(const std::vector<QPointF>& corners, int pointsPerLeg) {
    std::vector<QPointF> points{corners.front()};
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        for (int k = 1; k <= pointsPerLeg; ++k)
            points.push_back(corners[i] + (corners[i + 1] - corners[i]) * k / pointsPerLeg);
    }
    return points;
}

std::vector<QPointF> zigzag() {
    std::vector<QPointF> corners;
    for (int i = 0; i <= 49; ++i)
        corners.emplace_back(10.0 * i, i % 2 == 0 ? -45 : -15);
    return corners;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double squared = QPointF::dotProduct(d, d);
    const double t =
        squared > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / squared, 0.0, 1.0) : 0.0;
    const QPointF off = p - (a + t * d);
    return std::hypot(off.x(), off.y());
}

class XYPlotDenseCurve : public XYPlotCurveTest, public ::testing::WithParamInterface<CurveCase> {};

// Many points to a pixel are drawn through far fewer vertices, but every point stays within a
// fraction of a pixel of the line drawn: no corner cut, no spike's tip lost.
TEST_P(XYPlotDenseCurve, KeepsWithinAFractionOfAPixelOfEveryPoint) {
    const std::vector<QPointF>& points = GetParam().points;
    plot.setCurves({{points, kViolet, ""}});
    const auto shapes = view().curveShapes();
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_EQ(shapes[0].runs.size(), 1u);
    const QPolygonF& line = shapes[0].runs[0];
    EXPECT_LT(line.size() * 4, static_cast<qsizetype>(points.size()));
    double worst = 0;
    for (const QPointF& v : points) {
        // In the scene, which the view shows one to one: a view's pixel is a whole one.
        const QPointF p = plot.chart()->mapToScene(plot.chart()->mapToPosition(v));
        double nearest = std::numeric_limits<double>::infinity();
        for (qsizetype i = 0; i + 1 < line.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, line[i], line[i + 1]));
        worst = std::max(worst, nearest);
    }
    EXPECT_LT(worst, 0.25);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, XYPlotDenseCurve,
    ::testing::Values(CurveCase{"a smooth wave", denseWave(), {}, {}},
                      CurveCase{"a spike out and back along itself",
                                densePath({{100, -50}, {200, -10}, {100, -50}, {300, -50}}, 2000),
                                {},
                                {}},
                      CurveCase{"a zigzag of sharp corners", densePath(zigzag(), 100), {}, {}}));

// Dashed, so that it reads apart from the solid traces: much of its length inked, not all.
TEST_F(XYPlotCurveTest, IsDashed) {
    plot.setCurves({{{{20, -55}, {480, -5}}, kViolet, ""}});
    const QImage image = shot();
    const QPointF from = pixelOf({20, -55});
    const QPointF to = pixelOf({480, -5});
    const int samples = static_cast<int>(QLineF(from, to).length());
    int inked = 0;
    for (int i = 0; i <= samples; ++i)
        inked += inkAround(image, from + (to - from) * i / samples, 1, kViolet) > 0;
    EXPECT_GT(inked, samples * 0.3);
    EXPECT_LT(inked, samples * 0.9);
}

struct CurveLabelCase {
    const char* what;
    std::vector<QPointF> points;
    QPointF top;  // the highest point in view
    bool above;   // the label stands above it, else beside it
};

void PrintTo(const CurveLabelCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotCurveLabel : public XYPlotCurveTest,
                         public ::testing::WithParamInterface<CurveLabelCase> {};

// The label stands by the curve's highest point in view: just above it, or beside it where that
// point is at the top of the plot; inside the plot.
TEST_P(XYPlotCurveLabel, StandsByTheHighestPointInView) {
    const CurveLabelCase& c = GetParam();
    plot.setCurves({{c.points, kViolet, "pattern"}});
    const auto shapes = view().curveShapes();
    ASSERT_EQ(shapes.size(), 1u);
    const QRectF label = shapes[0].labelBox;
    const QPointF top = pixelOf(c.top);
    EXPECT_TRUE(plotArea().contains(label));
    EXPECT_TRUE(label.adjusted(-8, -8, 8, 8).contains(top)) << "the label is far from the top";
    if (c.above) {
        EXPECT_LE(label.bottom(), top.y());
        EXPECT_GT(label.bottom(), top.y() - 8);
        // Centred on it, unless that would take it out of the plot.
        EXPECT_TRUE(std::abs(label.center().x() - top.x()) < 2 ||
                    label.left() < plotArea().left() + 2 || label.right() > plotArea().right() - 2)
            << "left " << label.left() << ", right " << label.right();
        EXPECT_TRUE(label.left() - 2 <= top.x() && top.x() <= label.right() + 2);
    } else {
        EXPECT_TRUE(label.left() >= top.x() || label.right() <= top.x()) << "over the top";
    }
    EXPECT_GT(inkOf(shot(), label.toRect(), kViolet), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, XYPlotCurveLabel,
    ::testing::Values(
        CurveLabelCase{"a peak in view",
                       {{100, -55}, {200, -40}, {250, -20}, {300, -40}, {400, -55}},
                       {250, -20},
                       true},
        CurveLabelCase{"a peak cut off by the top",
                       {{200, -40}, {250, 20}, {300, -40}},
                       {200 + 50 * 40.0 / 60.0, 0},
                       false},
        CurveLabelCase{"a peak at the right edge", {{300, -50}, {496, -30}}, {496, -30}, true},
        CurveLabelCase{
            "the top of a rise beyond the left edge", {{-100, -20}, {300, -60}}, {0, -30}, true}));

// A label where a marker's label or the status tag stands steps down past them rather than
// hide or be hidden.
TEST_F(XYPlotCurveTest, LabelKeepsClearOfMarkerLabelsAndTheStatusTag) {
    QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
    const QRectF tag = view().statusRect();
    ASSERT_FALSE(tag.isEmpty());
    plot.setMarkers({{250, kGold, "target"}});
    plot.setCurves({{{{200, -40}, {250, 10}, {300, -40}}, kViolet, "pattern"},
                    {{{380, -40}, {480, 10}}, kCyan, "other"}});
    const auto markers = view().markerShapes();
    const auto curves = view().curveShapes();
    ASSERT_EQ(markers.size(), 1u);
    ASSERT_EQ(curves.size(), 2u);
    for (const auto& curve : curves) {
        EXPECT_TRUE(plotArea().contains(curve.labelBox)) << curve.label.toStdString();
        EXPECT_FALSE(curve.labelBox.intersects(tag)) << curve.label.toStdString();
        EXPECT_FALSE(curve.labelBox.intersects(markers[0].labelBox)) << curve.label.toStdString();
    }
    EXPECT_FALSE(curves[0].labelBox.intersects(curves[1].labelBox));
}

// The curve is no channel: not listed in the legend, not in the CSV, not what the cursor reads
// or stops at, and no part of the view the data are fitted to.
TEST_F(XYPlotCurveTest, IsNoChannel) {
    const auto titles = [&] {
        std::vector<QString> titles;
        for (const auto& entry : view().legend().entries())
            titles.push_back(entry.title);
        return titles;
    };
    const auto csv = [&] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        plot.writeCsv(buffer);
        return buffer.data();
    };
    const std::vector<QString> legendBefore = titles();
    const QByteArray csvBefore = csv();

    // Points far outside the data, and two between the channels' abscissae (every 16).
    plot.setCurves({{{{-1000, -200}, {10, -30}, {20, -35}, {2000, 50}}, kViolet, "reference"}});
    fillBeams(3.0);
    waitForFlush(flushed, 2);
    EXPECT_EQ(plot.xAxisMin(), 0);
    EXPECT_EQ(plot.xAxisMax(), 496);
    EXPECT_EQ(plot.yAxisMin(), -60);
    EXPECT_EQ(plot.yAxisMax(), 0);
    EXPECT_EQ(titles(), legendBefore);
    fillBeams();
    waitForFlush(flushed, 3);
    EXPECT_EQ(csv(), csvBefore);

    // The cursor, put down on the curve's points, goes to the channels' nearest.
    QTest::mouseClick(button("cursorButton"), Qt::LeftButton);
    ASSERT_TRUE(plot.isCursorActive());
    for (const double x : {10.0, 20.0}) {
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, pixelOf({x, -30}).toPoint());
        EXPECT_EQ(plot.cursorX(), 16) << "put down at " << x;
    }
    EXPECT_TRUE(view().readings().empty()) << "a reading besides the legend's";
    EXPECT_EQ(titles(), legendBefore);
    for (const auto& entry : view().legend().entries())
        EXPECT_FALSE(entry.value.isEmpty()) << entry.title.toStdString();
    EXPECT_EQ(inkOutsideThePlot(shot()), 0) << "the curve's colour in the legend";
}

// The curve is in axis units: whatever changes the view or the plot area (a zoom box, the wheel,
// zooming back out, a new size, the equal scales of a polar graduation) redraws it where its
// values now are, still only inside the plot.
TEST_F(XYPlotCurveTest, FollowsTheView) {
    const std::vector<QPointF> points{{0, -55}, {150, -30}, {300, -50}, {496, -10}};
    plot.setCurves({{points, kViolet, "reference"}});
    // Places along the curve that are in view now.
    const auto along = [&] {
        std::vector<QPointF> shown;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            for (double f = 0.1; f < 1.0; f += 0.2) {
                const QPointF v = points[i] + f * (points[i + 1] - points[i]);
                const double marginX = (plot.xAxisMax() - plot.xAxisMin()) * 0.03;
                const double marginY = (plot.yAxisMax() - plot.yAxisMin()) * 0.03;
                if (v.x() > plot.xAxisMin() + marginX && v.x() < plot.xAxisMax() - marginX &&
                    v.y() > plot.yAxisMin() + marginY && v.y() < plot.yAxisMax() - marginY) {
                    shown.push_back(v);
                }
            }
        }
        return shown;
    };
    const auto followed = [&](const char* after) {
        const std::vector<QPointF> shown = along();
        EXPECT_GE(shown.size(), 3u) << after;
        // Until the layout a change brings has been drawn.
        static_cast<void>(QTest::qWaitFor([&] { return bool(drawnThrough(shot(), shown)); }, 3000));
        const QImage image = shot();
        EXPECT_TRUE(drawnThrough(image, shown)) << after;
        EXPECT_EQ(inkOutsideThePlot(image), 0) << after;
    };
    followed("at first");
    const QPointF before = pixelOf({200, -40});

    dragZoomBox({100, -60}, {300, -20});
    ASSERT_TRUE(plot.isZoomed());
    EXPECT_GT(QLineF(pixelOf({200, -40}), before).length(), 20) << "the zoom moved nothing";
    followed("after the zoom box");

    turnWheel(view().viewport(), pixelOf({180, -40}).toPoint(), 120, Qt::ControlModifier);
    followed("after the wheel");

    for (int click = 0; click < 10 && plot.isZoomed(); ++click)
        QTest::mouseClick(button("zoomOutButton"), Qt::LeftButton);
    ASSERT_FALSE(plot.isZoomed());
    followed("zoomed back out");

    const QRectF area = plotArea();
    plot.resize(700, 520);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plotArea() != area; }, 3000));
    followed("after a resize");

    plot.setPolarGrid(XYPlotPolarGrid{});
    followed("under a polar graduation");
}

// What is saved, as PNG or SVG, shows the curve where the screen does; a picture for paper shows
// it in a colour that reads on white.
TEST_F(XYPlotCurveTest, PicturesCarryTheCurve) {
    const std::vector<QPointF> points{{40, -50}, {150, -15}, {260, -45}, {400, -25}};
    const std::vector<QPointF> on{{95, -32.5}, {150, -15}, {205, -30}, {330, -35}};
    plot.setCurves({{points, kViolet, "reference"}});

    QTemporaryDir dir;
    ASSERT_TRUE(plot.saveAs(dir.filePath("curve.png")));
    const QImage png(dir.filePath("curve.png"));
    ASSERT_FALSE(png.isNull());
    const double scale = png.width() / double(view().viewport()->width());
    EXPECT_GE(scale, 2.0);
    EXPECT_TRUE(drawnThrough(png, on, kViolet, scale));

    ASSERT_TRUE(plot.saveAs(dir.filePath("curve.svg")));
    const QByteArray svgBytes = bytesOf(dir.filePath("curve.svg"));
    EXPECT_TRUE(svgBytes.contains(">reference<")) << "the label's text";
    QSvgRenderer svg(svgBytes);
    ASSERT_TRUE(svg.isValid());
    QImage drawn(view().viewport()->size(), QImage::Format_ARGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    EXPECT_TRUE(drawnThrough(drawn, on));

    const QImage light = plot.picture(1.0, XYPlotTheme::Light);
    const QColor paper = readableColour(kViolet, XYPlotTheme::Light);
    ASSERT_FALSE(near(paper, kViolet, 60)) << "the colour already reads on white";
    EXPECT_TRUE(drawnThrough(light, on, paper));
    const auto exactly = [](const QImage& image, const QColor& color) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += static_cast<int>(columnsOf(image, y, color).size());
        return count;
    };
    EXPECT_GT(exactly(plot.picture(), kViolet), 20);
    EXPECT_EQ(exactly(light, kViolet), 0) << "the screen's colour, pale on white";
}

// An empty list takes the curves away, leaving the chart as it was before them.
TEST_F(XYPlotCurveTest, EmptyListRemovesThem) {
    const QImage before = shot();
    plot.setCurves(
        {{{{40, -50}, {400, -30}}, kViolet, "one"}, {{{0, -10}, {496, -55}}, kCyan, "two"}});
    ASSERT_EQ(plot.curves().size(), 2u);
    ASSERT_NE(shot(), before);
    plot.setCurves({});
    EXPECT_TRUE(plot.curves().empty());
    EXPECT_TRUE(view().curveShapes().empty());
    EXPECT_EQ(shot(), before);
}

}  // namespace
