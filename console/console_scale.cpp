/*
 * Checks and applies the console's scale factor, and picks the largest zoom at which the window
 * still fits the screen. fittingZoom passes consoleFitsAt to largestZoomStep, which tries zooms in
 * steps of 0.05 from the top down. consoleFitsAt measures in the console's units at the zoom being
 * tried, with the help of zoomedFrame and stepSlack. settleScaleFactor writes or clears
 * QT_SCALE_FACTOR, and settledScaleFactor reads it back afterwards.
 */
#include "console/console_scale.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "io/argument_text.h"
#include "io/printable_text.h"

namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";

}  // namespace

std::optional<double> consoleScale(std::string_view text) {
    const std::optional<double> value = wholeNumber<double>(text);
    // Both ends are accepted, so "1" and "3" pass and "3.05" is refused.
    if (!value || *value < kSmallestConsoleScale || *value > kLargestConsoleScale)
        return std::nullopt;
    return value;
}

namespace {

// A zoom of whole steps divides a whole number of pixels into something like 800.0000001 or
// 799.9999999: that is 800.
constexpr double kSlack = 1e-9;

}  // namespace

int zoomedFrame(int pixels, double zoom) {
    // Subtracting the slack before rounding up keeps 800.0000001 at 800. A zero frame gives
    // ceil(-1e-9), which is 0.
    return static_cast<int>(std::ceil(pixels / zoom - kSlack));
}

int stepSlack(double zoom) {
    // At zoom 1.5, lround gives 2, so 1 pixel becomes ceil(0.667), which is 1 unit. At zoom 1 the
    // result is 0.
    return zoomedFrame(static_cast<int>(std::lround(zoom)) - 1, zoom);
}

bool consoleFitsAt(double zoom, PixelSize available, PixelMargins frame, PixelSize design) {
    const auto room = [zoom](int screen, int nearSide, int farSide) {
        // The screen is rounded down with the slack added, the opposite of the frame: at 1.5, 1920
        // pixels give 1280 units.
        return static_cast<int>(std::floor(screen / zoom + kSlack)) - zoomedFrame(nearSide, zoom) -
               zoomedFrame(farSide, zoom);
    };
    const int slack = stepSlack(zoom);
    return design.width + slack <= room(available.width, frame.left, frame.right) &&
           design.height + slack <= room(available.height, frame.top, frame.bottom);
}

double largestZoomStep(const std::function<bool(double zoom)>& fits) {
    const int smallest = static_cast<int>(kSmallestConsoleScale) * kZoomStepsPerUnit;
    // With 20 steps a unit this tries 60 down to 21, that is 3.0 to 1.05. Zoom 1 itself is never
    // tested; it is only the fallback.
    for (int steps = static_cast<int>(kLargestConsoleScale) * kZoomStepsPerUnit; steps > smallest;
         --steps) {
        const double zoom = static_cast<double>(steps) / kZoomStepsPerUnit;
        if (fits(zoom)) return zoom;
    }
    return kSmallestConsoleScale;
}

double fittingZoom(PixelSize available, PixelMargins frame, PixelSize design) {
    return largestZoomStep(
        [&](double zoom) { return consoleFitsAt(zoom, available, frame, design); });
}

std::string settleScaleFactor(std::optional<double> zoom) {
    if (zoom) {
        char text[32] = {};
        // The last byte is left for the terminator, and to_chars writes the shortest text that
        // reads back as the same value, so 1.5 is written as "1.5".
        const auto written = std::to_chars(text, text + sizeof text - 1, *zoom);
        *written.ptr = '\0';
        setenv(kScaleVariable, text, 1);
        return {};
    }
    const char* inherited = std::getenv(kScaleVariable);
    // Set but empty is how a shell script unsets it; Qt reads it so too.
    if (inherited == nullptr || *inherited == '\0' || consoleScale(inherited)) return {};
    const std::string line = "beamformer: QT_SCALE_FACTOR '" + printable(inherited) +
                             "' ignored: the console is drawn 1 to 3 times larger; it starts at 1";
    unsetenv(kScaleVariable);
    return line;
}

double settledScaleFactor() {
    const char* factor = std::getenv(kScaleVariable);
    if (factor == nullptr) return 1.0;
    // A value outside 1 to 3 reads as 1 here.
    return consoleScale(factor).value_or(1.0);
}
