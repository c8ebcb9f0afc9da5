#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How many times larger the console is drawn: --zoom, or the QT_SCALE_FACTOR it inherits.
// Its design holds from 1 to 3 only. Below 1, Qt 6.4 under X draws each child control only in a
// corner of itself (already at 0.99, and Qt's own programs alike), and a factor that rounds the
// window to no pixel (0.0003) leaves it never shown; above 3 the design outgrows even a 4K
// screen, and a huge factor (1e6) leaves the console with no window at all.
inline constexpr double kSmallestConsoleScale = 1.0;
inline constexpr double kLargestConsoleScale = 3.0;

// The whole text as a scale the console can be drawn at; nothing for anything else.
std::optional<double> consoleScale(std::string_view text);

// --zoom fit chooses among these steps only: Qt lays out at a fractional factor such as 1.35
// as crisply as at 1.5, while a factor like 1.3719 would round the controls' edges differently
// from one to the next.
inline constexpr int kZoomStepsPerUnit = 20;  // steps of 0.05

// Sizes and margins in the screen's pixels as Qt gives them at zoom 1 (already divided by a
// high-density screen's own ratio), so that the zoom multiplies the design alone.
struct PixelSize {
    int width = 0;
    int height = 0;
};
struct PixelMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// How many of the units the console lays out in at `zoom` a frame of `pixels` (at zoom 1)
// takes, rounded up: the window manager's frame does not grow with the zoom.
int zoomedFrame(int pixels, double zoom);

// Qt asks the window manager to size a zoomed window in steps of one of the console's units,
// round(zoom) pixels counted from 0; a window manager that holds to them (openbox does) takes up
// to a step less one off the asked size, and the design's last unit is cut: scroll bars both
// ways. The window asks for this many units more than the design, so that the design stays whole.
int stepSlack(double zoom);

// Whether the window, `design` (its client area with the menu bar, at zoom 1) drawn `zoom`
// times larger inside the window manager's `frame`, lies whole within `available`. Checked as
// the console then lays itself out, in its units at that zoom: the screen's size divided by the
// zoom and rounded down, the frame's zoomedFrame, the design grown by stepSlack, so that the
// window is never cut by a unit, which would bring scroll bars.
bool consoleFitsAt(double zoom, PixelSize available, PixelMargins frame, PixelSize design);

// The largest zoom, a whole number of steps from 1 to 3, for which `fits` holds; 1 when it holds
// for none. Tried from the top down: rounding may let a larger zoom fit where a slightly smaller
// one did not, and the largest is wanted.
double largestZoomStep(const std::function<bool(double zoom)>& fits);

// The largest zoom at which the console fits; 1 when it fits at no zoom, so that the window
// opens as a smaller screen always had it, with scroll bars.
double fittingZoom(PixelSize available, PixelMargins frame, PixelSize design);

// Sets QT_SCALE_FACTOR for the application object to read: the zoom when one was given,
// whatever the environment said; else an inherited factor the console cannot use is removed,
// so that it starts at 1. Returns the line that says so, or an empty string.
std::string settleScaleFactor(std::optional<double> zoom);

// The scale Qt will draw at once settleScaleFactor has run: QT_SCALE_FACTOR, or 1.
double settledScaleFactor();
