// The zoom's rules on their own, without a chart: what each step shows next, how far back zoom
// out goes, and how deep a zoom may go. The chart's wiring of them to buttons, keys, boxes and
// the wheel is tried through real input in xy_plot_test.cpp and xy_plot_keys_test.cpp.
#include "instruments/xy_plot/xy_plot_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// Where gtest looks for them: in the namespace of the types, the global one.
void PrintTo(const AxisSpan& s, std::ostream* os) {
    *os << s.min << ".." << s.max;
}

void PrintTo(const XYPlotZoom::View& v, std::ostream* os) {
    *os << "x " << v.x.min << ".." << v.x.max << ", y " << v.y.min << ".." << v.y.max;
}

namespace {

using View = XYPlotZoom::View;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Spans of powers of two, so that halving and doubling them is exact and the expected views can
// be written out.
constexpr View kFull{{0, 512}, {-64, 0}};

bool alwaysFit(AxisSpan) {
    return true;
}

bool neverFit(AxisSpan) {
    return false;
}

struct Step {
    enum class Kind { In, Out, Box, About, Reset };
    Kind kind;
    QRectF area{};
    QPointF at{};
    int steps = 0;
};

Step in() {
    return {Step::Kind::In};
}

Step out() {
    return {Step::Kind::Out};
}

Step box(double x0, double y0, double x1, double y1) {
    return {Step::Kind::Box, QRectF(QPointF(x0, y0), QPointF(x1, y1))};
}

Step about(double x, double y, int steps) {
    return {Step::Kind::About, {}, QPointF(x, y), steps};
}

Step reset() {
    return {Step::Kind::Reset};
}

void PrintTo(const Step& s, std::ostream* os) {
    constexpr const char* kNames[] = {"in", "out", "box", "about", "reset"};
    *os << kNames[static_cast<int>(s.kind)];
    if (s.kind == Step::Kind::Box) {
        *os << " (" << s.area.left() << ", " << s.area.top() << ") + " << s.area.width() << " x "
            << s.area.height();
    }
    if (s.kind == Step::Kind::About) *os << " (" << s.at.x() << ", " << s.at.y() << ") " << s.steps;
}

// A zoom and the view its chart shows, which takes every view the zoom answers.
struct Screen {
    explicit Screen(XYPlotZoom::LabelsFit xFit = alwaysFit, XYPlotZoom::LabelsFit yFit = alwaysFit,
                    View fullView = kFull)
        : zoom(std::move(xFit), std::move(yFit)), full(fullView), shown(fullView) {}

    // Whether the step answered a view.
    bool play(const Step& step) {
        std::optional<View> answer;
        switch (step.kind) {
            case Step::Kind::In:
                answer = zoom.zoomIn(shown, full);
                break;
            case Step::Kind::Out:
                answer = zoom.zoomOut(shown, full);
                break;
            case Step::Kind::Box:
                answer = zoom.zoomTo(step.area, shown, full);
                break;
            case Step::Kind::About:
                answer = zoom.zoomAbout(step.at, step.steps, shown, full);
                break;
            case Step::Kind::Reset:
                // The chart fits its axes to the full view after a reset.
                zoom.reset();
                answer = full;
                break;
        }
        if (answer) shown = *answer;
        return answer.has_value();
    }

    XYPlotZoom zoom;
    View full;
    View shown;
};

struct Script {
    const char* what;
    std::vector<Step> steps;
    View shown;
    bool zoomed;
    // How many views zoom out can still go back through.
    std::size_t remembered;
};

void PrintTo(const Script& s, std::ostream* os) {
    *os << s.what;
}

class XYPlotZoomScript : public ::testing::TestWithParam<Script> {};

TEST_P(XYPlotZoomScript, EndsOnTheViewItsStepsCallFor) {
    const Script& s = GetParam();
    Screen screen;
    for (const Step& step : s.steps)
        screen.play(step);
    EXPECT_EQ(screen.shown, s.shown);
    EXPECT_EQ(screen.zoom.isZoomed(), s.zoomed);
    EXPECT_EQ(screen.zoom.canZoomOut(), s.zoomed) << "Zoom out is live exactly while zoomed";
    EXPECT_EQ(screen.zoom.history().size(), s.remembered);
}

// The box (100, -40)..(300, -8) and, zoomed in once from it, (150, -32)..(250, -16).
const View kBox{{100, 300}, {-40, -8}};
const View kHalf{{128, 384}, {-48, -16}};

INSTANTIATE_TEST_SUITE_P(
    Steps, XYPlotZoomScript,
    ::testing::Values(
        Script{"in: half of each span about the centre", {in()}, kHalf, true, 1},
        Script{"in, in, out: back one level", {in(), in(), out()}, kHalf, true, 1},
        Script{"in, out: tracking the full view again", {in(), out()}, kFull, false, 0},
        Script{
            "box, in, out: back to the box", {box(100, -40, 300, -8), in(), out()}, kBox, true, 1},
        Script{"box, in, out, out: tracking",
               {box(100, -40, 300, -8), in(), out(), out()},
               kFull,
               false,
               0},
        Script{"a box drawn from its other corner", {box(300, -8, 100, -40)}, kBox, true, 1},
        Script{"the box shown already: not remembered twice",
               {box(100, -40, 300, -8), box(100, -40, 300, -8)},
               kBox,
               true,
               1},
        // (64 - 32) / (288 - 32) = (64 - 0) / (512 - 0): 64 stays an eighth of the way along.
        Script{"one step in about a point: half the spans, the point in its place",
               {about(64, -16, 1)},
               View{{32, 288}, {-40, -8}},
               true,
               1},
        Script{"two steps in about a point: a quarter",
               {about(64, -16, 2)},
               View{{48, 176}, {-28, -12}},
               true,
               1},
        Script{"a step in and a step out about a point: tracking",
               {about(64, -16, 1), about(64, -16, -1)},
               kFull,
               false,
               0},
        // Out about the centre of (64, -24)..(192, -8) is the box it came from: that box is no
        // longer a way out, and the next zoom out goes to the full view.
        Script{"out about a point forgets the views it takes in",
               {box(0, -32, 256, 0), in(), about(128, -16, -1)},
               View{{0, 256}, {-32, 0}},
               true,
               1},
        Script{"out about a point, then out: tracking",
               {box(0, -32, 256, 0), in(), about(128, -16, -1), out()},
               kFull,
               false,
               0},
        Script{"out about a point keeps the views wider than it",
               {box(0, -32, 256, 0), in(), in(), about(128, -16, -1), out()},
               View{{0, 256}, {-32, 0}},
               true,
               1},
        Script{"reset: tracking, nothing to go back to",
               {box(100, -40, 300, -8), in(), reset(), out()},
               kFull,
               false,
               0}));

class XYPlotZoomIgnores : public ::testing::TestWithParam<Step> {};

// Nothing to show: no view answered, none remembered, the axes still track.
TEST_P(XYPlotZoomIgnores, AnswersNothingAndKeepsTracking) {
    Screen screen;
    EXPECT_FALSE(screen.play(GetParam()));
    EXPECT_FALSE(screen.zoom.isZoomed());
    EXPECT_TRUE(screen.zoom.history().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, XYPlotZoomIgnores,
                         ::testing::Values(out(), about(64, -16, -1), about(64, -16, 0),
                                           about(kNaN, -16, 1), about(64, kInf, 1),
                                           box(100, -40, 100, -8), box(100, -20, 300, -20),
                                           box(kNaN, -40, 300, -8), box(100, -40, 300, kNaN),
                                           // inf - inf: a width that is NaN
                                           box(kInf, -40, kInf, -8)));

TEST(XYPlotZoom, PastTheOldestRememberedViewZoomOutDoublesTheSpans) {
    Screen screen;
    const View a{{0, 64}, {-8, 0}};
    // 65 boxes, a and b in turn: tracking and 64 views remembered, of which the oldest,
    // tracking, is forgotten.
    for (int i = 0; i < 65; ++i)
        screen.play(i % 2 == 0 ? box(0, -8, 64, 0) : box(64, -8, 128, 0));
    EXPECT_EQ(screen.zoom.history().size(), XYPlotZoom::kDeepestHistory);
    for (std::size_t i = 0; i < XYPlotZoom::kDeepestHistory; ++i)
        EXPECT_TRUE(screen.play(out()));
    EXPECT_EQ(screen.shown, a) << "the first box, the oldest view left";
    ASSERT_TRUE(screen.zoom.isZoomed());

    EXPECT_TRUE(screen.play(out()));
    EXPECT_EQ(screen.shown, (View{{-32, 96}, {-12, 4}}));
    EXPECT_TRUE(screen.play(out()));
    EXPECT_EQ(screen.shown, (View{{-96, 160}, {-20, 12}}));
    EXPECT_TRUE(screen.zoom.isZoomed());
    // Doubled once more, both spans would reach the full view's.
    EXPECT_TRUE(screen.play(out()));
    EXPECT_EQ(screen.shown, kFull);
    EXPECT_FALSE(screen.zoom.isZoomed());
}

TEST(XYPlotZoom, AViewGoneBackToIsNoNarrowerThanTheDeepestZoomOfTheFullViewNow) {
    Screen screen;
    screen.play(box(0, -64, 0x1p-10, 0));
    screen.play(box(0, -64, 0x1p-12, 0));
    // Points far out arrive meanwhile: a billionth of the full view is now wider than the box.
    screen.full.x = {0, 0x1p29};
    ASSERT_TRUE(screen.play(out()));
    const double deepest = 0x1p29 * XYPlotZoom::kDeepestZoom;
    EXPECT_NEAR(screen.shown.x.length(), deepest, 1e-12);
    EXPECT_NEAR(screen.shown.x.centre(), 0x1p-11, 1e-12);
    EXPECT_EQ(screen.shown.y, kFull.y);
}

struct Depth {
    const char* what;
    bool (*xFit)(AxisSpan);
    bool (*yFit)(AxisSpan);
    int zoomIns;
    View deepest;
};

void PrintTo(const Depth& d, std::ostream* os) {
    *os << d.what;
}

class XYPlotZoomDepth : public ::testing::TestWithParam<Depth> {};

// Zoom in until the button goes dead, then out again: as many steps back as went in.
TEST_P(XYPlotZoomDepth, ZoomInStopsWhereTheRulesSayAndTheButtonSaysSo) {
    const Depth& d = GetParam();
    Screen screen(d.xFit, d.yFit);
    EXPECT_TRUE(screen.zoom.canZoomIn(screen.shown, kFull));
    int zoomIns = 0;
    while (zoomIns < 300 && screen.zoom.canZoomIn(screen.shown, kFull)) {
        ASSERT_TRUE(screen.play(in()));
        ++zoomIns;
    }
    EXPECT_EQ(zoomIns, d.zoomIns);
    EXPECT_EQ(screen.shown, d.deepest);
    EXPECT_FALSE(screen.play(in()));
    EXPECT_FALSE(screen.play(about(d.deepest.x.centre(), d.deepest.y.centre(), 1)));
    EXPECT_EQ(screen.shown, d.deepest);

    int zoomOuts = 0;
    while (zoomOuts < 300 && screen.zoom.canZoomOut()) {
        ASSERT_TRUE(screen.play(out()));
        ++zoomOuts;
    }
    EXPECT_EQ(zoomOuts, d.zoomIns);
    EXPECT_EQ(screen.shown, kFull);
    EXPECT_TRUE(screen.zoom.canZoomIn(screen.shown, kFull));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, XYPlotZoomDepth,
    ::testing::Values(
        // 2^29 < 1e9 < 2^30: 29 halvings about the centre (256, -32).
        Depth{"a billionth of the full view", alwaysFit, alwaysFit, 29,
              View{{256 - 0x1p-21, 256 + 0x1p-21}, {-32 - 0x1p-24, -32 + 0x1p-24}}},
        // 512, 256, 128, 64 wide; the y labels keep the y span whole.
        Depth{"x labels that need 64, y labels that never fit",
              [](AxisSpan s) { return s.length() >= 64; }, neverFit, 3, View{{224, 288}, {-64, 0}}},
        // 64, 32, ..., 1 high.
        Depth{"x labels that never fit, y labels that need 1", neverFit,
              [](AxisSpan s) { return s.length() >= 1; }, 6, View{{0, 512}, {-32.5, -31.5}}}));

struct BoxLimit {
    const char* what;
    bool (*xFit)(AxisSpan);
    AxisSpan fullX;
    AxisSpan boxX;
    AxisSpan shownX;
    double tolerance;
};

void PrintTo(const BoxLimit& b, std::ostream* os) {
    *os << b.what;
}

class XYPlotZoomBox : public ::testing::TestWithParam<BoxLimit> {};

TEST_P(XYPlotZoomBox, IsWidenedAboutItsCentreAsFarAsTheLimitsSay) {
    const BoxLimit& b = GetParam();
    Screen screen(b.xFit, alwaysFit, View{b.fullX, kFull.y});
    ASSERT_TRUE(screen.play(box(b.boxX.min, -40, b.boxX.max, -8)));
    EXPECT_NEAR(screen.shown.x.min, b.shownX.min, b.tolerance);
    EXPECT_NEAR(screen.shown.x.max, b.shownX.max, b.tolerance);
    EXPECT_EQ(screen.shown.y, (AxisSpan{-40, -8})) << "the y labels fit: as drawn";
    EXPECT_TRUE(screen.zoom.isZoomed());
}

constexpr double k2p40 = 0x1p40;
// Around 2^40 the legible floor, a 1e-12 part of the magnitude, is wider than a billionth of
// 512.
constexpr double kFloorAt2p40 = (k2p40 + 100.25) * 1e-12;

INSTANTIATE_TEST_SUITE_P(
    Limits, XYPlotZoomBox,
    ::testing::Values(
        BoxLimit{"narrower than a billionth of the full view",
                 alwaysFit,
                 {0, 512},
                 {100, 100 + 0x1p-30},
                 {100 + 0x1p-31 - 256e-9, 100 + 0x1p-31 + 256e-9},
                 1e-13},
        BoxLimit{"exactly a billionth of the full view",
                 alwaysFit,
                 {0, 512},
                 {0, 512e-9},
                 {0, 512e-9},
                 0},
        BoxLimit{"far from zero, narrower than its digits can tell apart",
                 alwaysFit,
                 {k2p40, k2p40 + 512},
                 {k2p40 + 100, k2p40 + 100.25},
                 {k2p40 + 100.125 - kFloorAt2p40 / 2, k2p40 + 100.125 + kFloorAt2p40 / 2},
                 1e-3},
        // 10, 20, 40, 80 wide.
        BoxLimit{"labels that need 64",
                 [](AxisSpan s) { return s.length() >= 64; },
                 {0, 512},
                 {100, 110},
                 {65, 145},
                 0},
        // 10, 20, ..., 320, then the 512 shown.
        BoxLimit{
            "labels that never fit", neverFit, {0, 512}, {100, 110}, {105 - 256, 105 + 256}, 0}));

}  // namespace
