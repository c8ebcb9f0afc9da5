// The scale the console is drawn at, as --zoom and QT_SCALE_FACTOR write it: from 1 to 3, the
// range its design holds in; and the one --zoom fit finds for a screen.
#include "console/console_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct ScaleCase {
    std::string text;
    std::optional<double> scale;  // nothing: not a scale the console can be drawn at
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ScaleText : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleText, ReadsOnlyWhatTheConsoleCanBeDrawnAt) {
    EXPECT_EQ(consoleScale(GetParam().text), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScaleText,
    ::testing::Values(ScaleCase{"1", 1.0}, ScaleCase{"1.5", 1.5}, ScaleCase{"2.0", 2.0},
                      ScaleCase{"3", 3.0}, ScaleCase{"1e0", 1.0},
                      // Qt's hangs and blank windows, and what the design cannot be laid out at.
                      ScaleCase{"0", std::nullopt}, ScaleCase{"-1", std::nullopt},
                      ScaleCase{"nan", std::nullopt}, ScaleCase{"inf", std::nullopt},
                      ScaleCase{"1e6", std::nullopt}, ScaleCase{"0.0001", std::nullopt},
                      ScaleCase{"0.99", std::nullopt}, ScaleCase{"3.01", std::nullopt},
                      // Not a number as a whole.
                      ScaleCase{"", std::nullopt}, ScaleCase{"abc", std::nullopt},
                      ScaleCase{"1,5", std::nullopt}, ScaleCase{" 1.5", std::nullopt},
                      ScaleCase{"1.5x", std::nullopt}));

// ---- --zoom fit: the largest step that shows the whole window on the screen's free area.

// The design's client area with its menu bar, and the frame the console allows for.
constexpr PixelSize kDesign{1288, 757};
constexpr PixelMargins kUsual{8, 38, 8, 8};

struct FitCase {
    const char* name;
    PixelSize available;
    PixelMargins frame;
    double zoom;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class FittingZoom : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittingZoom, IsTheLargestStepThatShowsTheWholeWindow) {
    const FitCase& c = GetParam();
    const double zoom = fittingZoom(c.available, c.frame, kDesign);
    EXPECT_DOUBLE_EQ(zoom, c.zoom);
    const double step = 1.0 / kZoomStepsPerUnit;
    if (zoom > kSmallestConsoleScale) {
        EXPECT_TRUE(consoleFitsAt(zoom, c.available, c.frame, kDesign));
        // On the screen's own pixels too: the zoomed design and the frame, whole.
        EXPECT_LE(zoom * kDesign.width + c.frame.left + c.frame.right, c.available.width);
        EXPECT_LE(zoom * kDesign.height + c.frame.top + c.frame.bottom, c.available.height);
    }
    if (zoom < kLargestConsoleScale) {
        EXPECT_FALSE(consoleFitsAt(zoom + step, c.available, c.frame, kDesign));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FittingZoom,
    ::testing::Values(
        // The projector of the classroom: 1.5 needs scroll bars, 1.35 shows it all.
        FitCase{"1920x1080", {1920, 1080}, kUsual, 1.35},
        FitCase{"1920x1080 under a 30-pixel panel", {1920, 1050}, kUsual, 1.3},
        FitCase{"1920x1080 without a frame", {1920, 1080}, {}, 1.4},
        FitCase{"2560x1440", {2560, 1440}, kUsual, 1.8},
        FitCase{"3840x2160", {3840, 2160}, kUsual, 2.75},
        FitCase{"7680x4320: no larger than 3", {7680, 4320}, kUsual, 3.0},
        // Too small at 1: 1, and the scroll bars do their job.
        FitCase{"1280x720", {1280, 720}, kUsual, 1.0},
        FitCase{"1024x768", {1024, 768}, kUsual, 1.0},
        FitCase{"one pixel short at 1", {1304, 802}, kUsual, 1.0},
        FitCase{"exactly at 1", {1304, 803}, kUsual, 1.0},
        // A tall portrait screen: the width decides.
        FitCase{"1080x1920", {1080, 1920}, kUsual, 1.0},
        FitCase{"1440x2560", {1440, 2560}, kUsual, 1.1},
        // A heavy frame takes its pixels, not zoomed ones.
        FitCase{"1920x1080, a 60-pixel title bar", {1920, 1080}, {10, 60, 10, 10}, 1.3},
        FitCase{"nothing at all", {0, 0}, kUsual, 1.0}));

// A frame stays the window manager's size whatever the zoom: fewer of the console's units.
TEST(FittingZoom, FrameTakesFewerUnitsAsTheZoomGrows) {
    EXPECT_EQ(zoomedFrame(38, 1.0), 38);
    EXPECT_EQ(zoomedFrame(38, 2.0), 19);
    EXPECT_EQ(zoomedFrame(38, 1.9), 20);  // not 21 for a division a hair off
    EXPECT_EQ(zoomedFrame(8, 1.35), 6);
    EXPECT_EQ(zoomedFrame(0, 3.0), 0);
}

// The window manager's steps of round(zoom) pixels may take up to a step less one off the window.
TEST(FittingZoom, WindowAsksForWhatTheWindowManagersStepsTakeOff) {
    EXPECT_EQ(stepSlack(1.0), 0);
    EXPECT_EQ(stepSlack(1.45), 0);
    EXPECT_EQ(stepSlack(1.5), 1);   // steps of 2 pixels: 1 pixel, one unit
    EXPECT_EQ(stepSlack(2.75), 1);  // steps of 3: 2 pixels, under one unit
    EXPECT_EQ(stepSlack(3.0), 1);
}

}  // namespace
