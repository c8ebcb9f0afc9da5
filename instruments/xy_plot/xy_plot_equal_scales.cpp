#include "instruments/xy_plot/xy_plot_equal_scales.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "instruments/scale_ticks.h"

namespace {

// The fit's radius is rounded up to a round step, about a tenth of it: close to the data, and
// on a value the rings and the axes are likely to label.
constexpr int kFitSteps = 10;
// Far finer than a pixel on any screen.
constexpr double kAlreadyEqual = 1e-9;
// Past a whole turn the sector is the whole disc.
constexpr double kTurn = 360.0;

AxisSpan widened(AxisSpan span, double factor, double about) {
    if (!(about >= span.min && about <= span.max)) about = span.centre();
    return {about - (about - span.min) * factor, about + (span.max - about) * factor};
}

bool isFinite(AxisSpan span) {
    return std::isfinite(span.min) && std::isfinite(span.max);
}

void include(XYPlotZoom::View& view, double x, double y) {
    view.x.min = std::min(view.x.min, x);
    view.x.max = std::max(view.x.max, x);
    view.y.min = std::min(view.y.min, y);
    view.y.max = std::max(view.y.max, y);
}

}  // namespace

XYPlotZoom::View equalScales(const XYPlotZoom::View& view, const QSizeF& pixels,
                             const QPointF& about) {
    const double w = pixels.width();
    const double h = pixels.height();
    const double lx = view.x.length();
    const double ly = view.y.length();
    if (!(w >= 1.0 && h >= 1.0) || !(lx > 0.0 && ly > 0.0) || !std::isfinite(lx) ||
        !std::isfinite(ly)) {
        return view;
    }
    const double perPixelX = lx / w;
    const double perPixelY = ly / h;
    // Equal already, give or take rounding: widening by a hair would move a bound off a round
    // value (0 to -1e-17).
    if (std::abs(perPixelX / perPixelY - 1.0) < kAlreadyEqual) return view;
    XYPlotZoom::View out = view;
    if (perPixelX < perPixelY) {
        out.x = widened(view.x, perPixelY / perPixelX, about.x());
    } else if (perPixelY < perPixelX) {
        out.y = widened(view.y, perPixelX / perPixelY, about.y());
    }
    // Near the largest double the widening overflows: better unequal than no view at all.
    if (!isFinite(out.x) || !isFinite(out.y)) return view;
    return out;
}

XYPlotZoom::View polarExtent(const XYPlotZoom::View& data, double largestRadius,
                             const XYPlotPolarGrid& grid) {
    XYPlotZoom::View view = data;
    include(view, 0.0, 0.0);
    if (!(largestRadius > 0.0) || !std::isfinite(largestRadius)) return view;
    const double step = niceTickInterval(largestRadius, kFitSteps);
    const double rounded = std::ceil(largestRadius / step - 1e-9) * step;
    const double radius =
        std::isfinite(rounded) && rounded >= largestRadius ? rounded : largestRadius;
    double first = grid.firstDegrees;
    double last = grid.lastDegrees;
    if (!std::isfinite(first) || !std::isfinite(last)) return view;
    if (last < first) std::swap(first, last);
    const auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        include(view, radius * std::cos(a), radius * std::sin(a));
    };
    if (last - first >= kTurn) {
        include(view, -radius, -radius);
        include(view, radius, radius);
        return view;
    }
    at(first);
    at(last);
    // The sector bulges furthest where it crosses an axis: every quarter turn inside it.
    // Counted in integers: at angles past 2^53 quarters adding one changes nothing.
    const double firstQuarter = std::ceil(first / 90.0);
    for (int i = 0; i <= 4; ++i) {
        const double degrees = (firstQuarter + i) * 90.0;
        if (!(degrees < last)) break;
        if (degrees > first) at(degrees);
    }
    return view;
}
