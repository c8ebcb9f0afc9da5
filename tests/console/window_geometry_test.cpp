// The window's geometry as X11 writes it (-qwindowgeometry, -geometry), and where the window then
// goes: the size and place asked, kept on the screen with its frame.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>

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
const QMargins kFrame(8, 38, 8, 8);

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

TEST_P(Placement, KeepsTheWindowAndItsFrameOnTheScreen) {
    const PlaceCase& c = GetParam();
    const WindowPlacement placed = placeWindow(c.asked, kDesign, c.desktop, c.available, kFrame);
    EXPECT_EQ(placed.size, c.placed.size);
    EXPECT_EQ(placed.position, c.placed.position);
    if (placed.position) {
        const QRect frame(*placed.position, placed.size.grownBy(kFrame));
        EXPECT_TRUE(c.available.contains(frame)) << "the frame leaves the screen";
    }
}

const QRect kFullHd(0, 0, 1920, 1080);
const QRect kSmall(0, 0, 800, 600);
const QRect kUnderPanel(0, 30, 800, 570);
// Two screens side by side; the window goes on the right one.
const QRect kTwoScreens(0, 0, 1600, 600);
const QRect kRightScreen(800, 0, 800, 600);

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

TEST(AskedCorner, NamesThePointTheOffsetsCountTo) {
    EXPECT_EQ(askedCorner(WindowGeometry{800, 600, {}, {}}, kTwoScreens), std::nullopt);
    EXPECT_EQ(
        askedCorner(WindowGeometry{{}, {}, Offset{900, false}, Offset{10, false}}, kTwoScreens),
        QPoint(900, 10));
    EXPECT_EQ(askedCorner(WindowGeometry{{}, {}, Offset{0, true}, Offset{0, true}}, kTwoScreens),
              QPoint(1599, 599));
    // Past the desktop: its edge, where a screen is.
    EXPECT_EQ(askedCorner(WindowGeometry{{}, {}, Offset{INT_MAX, false}, Offset{INT_MAX, true}},
                          kTwoScreens),
              QPoint(1599, 0));
}

}  // namespace
