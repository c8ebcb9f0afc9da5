// The window's geometry as X11 writes it (-qwindowgeometry, -geometry), and where the window then
// goes: the size and place asked, kept on the screen with its frame.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/console_scale.h"
#include "console/window_geometry.h"
#include "console/window_placement.h"

namespace {

using Offset = WindowGeometry::Offset;

struct TextCase {
    std::string text;
    std::optional<WindowGeometry> read;  // nothing: refused
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class GeometryText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GeometryText, ReadsAsX11Does) {
    EXPECT_EQ(parseWindowGeometry(GetParam().text), GetParam().read);
}

// Each text is read whole. An "=" may lead, "x" or "X" parts width from height, either may stand
// alone, and offsets come as a +/- pair, with a lone X offset taking a Y of +0. Refused are zero
// sizes, stray spaces, a sign with no digits, a third offset or size, a sign before the width,
// decimals and numbers past an int.
INSTANTIATE_TEST_SUITE_P(
    Table, GeometryText,
    ::testing::Values(
        TextCase{"800x600", WindowGeometry{800, 600, {}, {}}},
        TextCase{"800X600", WindowGeometry{800, 600, {}, {}}},
        TextCase{"=800x600", WindowGeometry{800, 600, {}, {}}},
        TextCase{"99999x99999", WindowGeometry{99999, 99999, {}, {}}},
        TextCase{"800", WindowGeometry{800, {}, {}, {}}},
        TextCase{"x600", WindowGeometry{{}, 600, {}, {}}},
        TextCase{"+10+20", WindowGeometry{{}, {}, Offset{10, false}, Offset{20, false}}},
        TextCase{"800x600-0-0", WindowGeometry{800, 600, Offset{0, true}, Offset{0, true}}},
        TextCase{"800x600+10-20", WindowGeometry{800, 600, Offset{10, false}, Offset{20, true}}},
        // An X offset alone leaves the window at the top.
        TextCase{"+10", WindowGeometry{{}, {}, Offset{10, false}, Offset{0, false}}},
        TextCase{"", std::nullopt}, TextCase{"=", std::nullopt}, TextCase{"x", std::nullopt},
        TextCase{"800x", std::nullopt}, TextCase{"0x600", std::nullopt},
        TextCase{"800x0", std::nullopt}, TextCase{"800x600+", std::nullopt},
        TextCase{"800x600+10+", std::nullopt}, TextCase{"800x600+1+2+3", std::nullopt},
        TextCase{"800 x 600", std::nullopt}, TextCase{" 800x600", std::nullopt},
        TextCase{"800x600 ", std::nullopt}, TextCase{"12xq", std::nullopt},
        TextCase{"+-10+20", std::nullopt}, TextCase{"800x600x400", std::nullopt},
        TextCase{"-800x600", std::nullopt}, TextCase{"1.5x2", std::nullopt},
        TextCase{"99999999999x1", std::nullopt}, TextCase{"+0+99999999999", std::nullopt}));

// The design is 1288 x 760; the frame is the usual guess, 8 around and a 38-pixel title bar.
constexpr QSize kDesign(1288, 760);
// Left 8, top 38, right 8 and bottom 8, so a frame adds 16 to the width and 46 to the height: on
// an 800 x 600 screen the largest window is 784 x 554.
const QMargins kFrame(8, 38, 8, 8);

// `asked` is the parsed geometry. `desktop` is all the screens together, and `available` is the
// part of the target screen the frame may cover. `placed` holds the expected size and the frame's
// top-left corner; no position leaves the place to the window manager.
struct PlaceCase {
    const char* name;
    WindowGeometry asked;
    QRect desktop;
    QRect available;
    WindowPlacement placed;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class Placement : public ::testing::TestWithParam<PlaceCase> {};

// Both size and place must match the table. A chosen place must also keep the whole frame inside
// the available area.
TEST_P(Placement, KeepsTheWindowAndItsFrameOnTheScreen) {
    const PlaceCase& c = GetParam();
    // kDesign is the size used for any dimension the asked geometry leaves out.
    const WindowPlacement placed = placeWindow(c.asked, kDesign, c.desktop, c.available, kFrame);
    EXPECT_EQ(placed.size, c.placed.size);
    EXPECT_EQ(placed.position, c.placed.position);
    // Only a position the console chooses can be checked here; with none, the window manager
    // places the window.
    if (placed.position) {
        // The position is the frame's corner, so the frame spans the window size grown by the
        // margins: 300 x 200 becomes 316 x 246.
        const QRect frame(*placed.position, placed.size.grownBy(kFrame));
        EXPECT_TRUE(c.available.contains(frame)) << "the frame leaves the screen";
    }
}

const QRect kFullHd(0, 0, 1920, 1080);
const QRect kSmall(0, 0, 800, 600);
// kSmall less a 30-pixel panel along its top.
const QRect kUnderPanel(0, 30, 800, 570);
// Two screens side by side; the window goes on the right one.
const QRect kTwoScreens(0, 0, 1600, 600);
// The desktop is both screens joined, 1600 wide; the right one starts at x = 800.
const QRect kRightScreen(800, 0, 800, 600);

// Counted from the bottom right, x = 800 - 300 - 16 = 484 and y = 600 - 200 - 46 = 354, so the
// frame's far edges meet the screen's. Offsets beyond the screen, even INT_MAX ones, are pulled
// back onto it rather than wrapping. Offsets count on the whole desktop: +900 lands at 900 on the
// right screen, and -0 at 1600 - 316.
INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    ::testing::Values(PlaceCase{"the design fits: the window manager places it",
                                {},
                                kFullHd,
                                kFullHd,
                                {kDesign, std::nullopt}},
                      PlaceCase{"the design is cut to the screen, from its corner",
                                {},
                                kSmall,
                                kSmall,
                                {QSize(784, 554), QPoint(0, 0)}},
                      PlaceCase{"a huge size is the screen's",
                                WindowGeometry{99999, 99999, {}, {}},
                                kSmall,
                                kUnderPanel,
                                {QSize(784, 524), QPoint(0, 30)}},
                      PlaceCase{"a size alone that fits",
                                WindowGeometry{640, 480, {}, {}},
                                kFullHd,
                                kFullHd,
                                {QSize(640, 480), std::nullopt}},
                      PlaceCase{"a width alone keeps the design's height",
                                WindowGeometry{640, {}, {}, {}},
                                kFullHd,
                                kFullHd,
                                {QSize(640, 760), std::nullopt}},
                      PlaceCase{"size and place as asked",
                                WindowGeometry{300, 200, Offset{50, false}, Offset{40, false}},
                                kSmall,
                                kSmall,
                                {QSize(300, 200), QPoint(50, 40)}},
                      PlaceCase{"counted from the bottom right",
                                WindowGeometry{300, 200, Offset{0, true}, Offset{0, true}},
                                kSmall,
                                kSmall,
                                {QSize(300, 200), QPoint(800 - 316, 600 - 246)}},
                      PlaceCase{"past the far edges: back on the screen",
                                WindowGeometry{300, 200, Offset{5000, false}, Offset{5000, false}},
                                kSmall,
                                kSmall,
                                {QSize(300, 200), QPoint(800 - 316, 600 - 246)}},
                      PlaceCase{"past the near edges: back on the screen",
                                WindowGeometry{300, 200, Offset{5000, true}, Offset{5000, true}},
                                kSmall,
                                kSmall,
                                {QSize(300, 200), QPoint(0, 0)}},
                      PlaceCase{"the top of the screen is under a panel",
                                WindowGeometry{300, 200, Offset{0, false}, Offset{0, false}},
                                kSmall,
                                kUnderPanel,
                                {QSize(300, 200), QPoint(0, 30)}},
                      PlaceCase{"counted on the desktop, on the second screen",
                                WindowGeometry{300, 200, Offset{900, false}, Offset{10, false}},
                                kTwoScreens,
                                kRightScreen,
                                {QSize(300, 200), QPoint(900, 10)}},
                      PlaceCase{"at the desktop's right edge",
                                WindowGeometry{300, 200, Offset{0, true}, Offset{0, false}},
                                kTwoScreens,
                                kRightScreen,
                                {QSize(300, 200), QPoint(1600 - 316, 0)}},
                      PlaceCase{
                          "offsets past int: no overflow",
                          WindowGeometry{{}, {}, Offset{INT_MAX, true}, Offset{INT_MAX, false}},
                          kSmall,
                          kSmall,
                          {QSize(784, 554), QPoint(0, 0)}}));

// askedCorner gives nothing when no offset is asked. Otherwise it gives the desktop point that the
// offsets lead to.
TEST(AskedCorner, NamesThePointTheOffsetsCountTo) {
    EXPECT_EQ(askedCorner(WindowGeometry{800, 600, {}, {}}, kTwoScreens), std::nullopt);
    EXPECT_EQ(
        askedCorner(WindowGeometry{{}, {}, Offset{900, false}, Offset{10, false}}, kTwoScreens),
        QPoint(900, 10));
    // A minus offset counts back from the desktop's last pixel, which QRect's right() and bottom()
    // put at 1599 and 599 for 1600 x 600.
    EXPECT_EQ(askedCorner(WindowGeometry{{}, {}, Offset{0, true}, Offset{0, true}}, kTwoScreens),
              QPoint(1599, 599));
    // Past the desktop: its edge, where a screen is.
    EXPECT_EQ(askedCorner(WindowGeometry{{}, {}, Offset{INT_MAX, false}, Offset{INT_MAX, true}},
                          kTwoScreens),
              QPoint(1599, 0));
}

// ---- --zoom fit over several screens: the zoom is found on the screen the window will open on
// at that zoom, as fitToScreen then chooses it. Qt keeps each screen's corner where it is and
// divides its size by the zoom.

struct ZoomFitCase {
    // `fitted` holds the expected zoom and the index in `screens` of the screen the window opens
    // on.
    const char* name;
    std::vector<ScreenArea> screens;  // the first is the primary
    WindowGeometry asked;
    FittedZoom fitted;
};

void PrintTo(const ZoomFitCase& c, std::ostream* os) {
    *os << c.name;
}

class ZoomToFit : public ::testing::TestWithParam<ZoomFitCase> {};

TEST_P(ZoomToFit, FitsTheScreenTheWindowOpensOnAtThatZoom) {
    const ZoomFitCase& c = GetParam();
    // The 0 here is passed in the same way to windowScreen below. kUsualFrame is the frame in
    // screen pixels.
    const FittedZoom fitted = zoomToFit(c.screens, 0, c.asked, kUsualFrame, kDesign);
    EXPECT_DOUBLE_EQ(fitted.zoom, c.fitted.zoom);
    EXPECT_EQ(fitted.screen, c.fitted.screen);
    // The console at that zoom chooses the same screen, and places the window on it whole.
    std::vector<QRect> zoomed;
    // Each screen as the console sees it at that zoom: its corner is kept and its size divided.
    // For example, 1920 x 1080 at 1.35 becomes 1422 x 800.
    for (const ScreenArea& s : c.screens)
        zoomed.emplace_back(s.geometry.topLeft(), s.geometry.size() / fitted.zoom);
    // If the zoom put the window on another screen, it would have been fitted to the wrong one, so
    // the test stops.
    const std::size_t there = windowScreen(zoomed, 0, c.asked, QRect(QPoint(0, 0), kDesign));
    ASSERT_EQ(there, fitted.screen);
    QRect desktop;
    for (const QRect& z : zoomed)
        desktop = desktop.united(z);
    // The usable area keeps the zoomed screen's corner and divides its available size by the zoom.
    const QRect available(zoomed[there].topLeft(), c.screens[there].available.size() / fitted.zoom);
    // stepSlack adds the same padding to both sides of the design at that zoom, and the window
    // must still fit with it.
    const int slack = stepSlack(fitted.zoom);
    const QSize asked = kDesign + QSize(slack, slack);
    const WindowPlacement placed =
        placeWindow(c.asked, asked, desktop, available, usualFrameAt(fitted.zoom));
    // At zoom 1.0 the design may still be cut to a small screen: 1280 x 720 cannot hold 1288 x
    // 760. So only a zoom above 1 must give the whole asked size.
    if (fitted.zoom > 1.0) {
        EXPECT_EQ(placed.size, asked);
    }
}

// A screen with nothing taken off it: its available area is its whole geometry.
const ScreenArea kFullHdScreen{kFullHd, kFullHd};

// On one full HD screen the fit is 1.35. A panel leaves 1050 rows and drops it to 1.3. An unplaced
// window opens on the primary even beside a larger screen, while a place on that screen fits the
// zoom to it.
INSTANTIATE_TEST_SUITE_P(
    Table, ZoomToFit,
    ::testing::Values(
        ZoomFitCase{"one screen", {kFullHdScreen}, {}, {1.35, 0}},
        ZoomFitCase{"a panel along the top",
                    {{QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050)}},
                    {},
                    {1.3, 0}},
        ZoomFitCase{"unplaced: the primary, whatever the other",
                    {kFullHdScreen, {QRect(1920, 0, 3840, 2160), QRect(1920, 0, 3840, 2160)}},
                    {},
                    {1.35, 0}},
        ZoomFitCase{"placed on the second screen",
                    {kFullHdScreen, {QRect(1920, 0, 3840, 2160), QRect(1920, 0, 3840, 2160)}},
                    WindowGeometry{{}, {}, Offset{1920, false}, Offset{0, false}},
                    {2.75, 1}},
        ZoomFitCase{"placed on a small second screen",
                    {kFullHdScreen, {QRect(1920, 0, 1280, 720), QRect(1920, 0, 1280, 720)}},
                    WindowGeometry{{}, {}, Offset{0, true}, Offset{0, false}},
                    {1.0, 1}},
        // 1000 from the desktop's right edge is on the small screen at zoom 1, between the
        // screens from 1.3 up: there the window opens on the primary, which takes 2.75.
        ZoomFitCase{"a place the zoom moves off the small screen",
                    {{QRect(0, 0, 3840, 2160), QRect(0, 0, 3840, 2160)},
                     {QRect(3840, 0, 1280, 720), QRect(3840, 0, 1280, 720)}},
                    WindowGeometry{{}, {}, Offset{1000, true}, Offset{0, false}},
                    {2.75, 0}},
        // 700 from the right edge lies on the primary's side of the gap from 1.85 up, where the
        // primary cannot take the design; below, on the second screen, too narrow at any zoom.
        ZoomFitCase{"a place the zoom moves onto the small screen",
                    {kFullHdScreen, {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}},
                    WindowGeometry{{}, {}, Offset{700, true}, Offset{0, false}},
                    {1.0, 1}}));

// The frame is given in screen pixels, so in the console's zoomed coordinates it shrinks as the
// zoom grows.
TEST(UsualFrame, IsTheScreensPixelsWhateverTheZoom) {
    EXPECT_EQ(usualFrameAt(1.0), kUsualFrame);
    EXPECT_EQ(usualFrameAt(2.0), QMargins(4, 19, 4, 4));
    EXPECT_EQ(usualFrameAt(1.35), QMargins(6, 29, 6, 6));
}

}  // namespace
