// The owner's marks over a chart: markers and rays stand where their values are, on screen and
// in pictures, follow the operator's zoom, and keep their labels readable.
#include <gtest/gtest.h>

#include <QChart>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <vector>

#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_view.h"
#include "tests/instruments/xy_plot_fixture.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Colours no trace, grid or label of the fixture has.
const QColor kGold(255, 200, 0);
const QColor kCyan(0, 220, 255);
const QColor kGreen(120, 255, 120);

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
    plot.setMarkers(markers);
    plot.setRays(rays);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 3000));
    // The scene passes its changes on in a pass of its own: until a pass paints nothing.
    for (int pass = 0; pass < 10 && counter.paints > 0; ++pass) {
        counter.paints = 0;
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(counter.paints, 0) << "the chart never comes to rest";

    plot.setMarkers(markers);
    plot.setRays(rays);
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

}  // namespace
