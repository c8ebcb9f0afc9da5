/*
 * Works out each next view for the plot's zoom controls, keeping between calls only a zoomed flag
 * and a bounded stack of views zoomed out of. Zoom in, the zoom box and the wheel zooming in all
 * end in zoomTo, which limits the request through zoomLimited and remembers the view it leaves.
 * Zoom out pops that stack, and doubles the spans once it is empty. Reaching the full view resets
 * to tracking.
 */
#include "instruments/xy_plot/xy_plot_zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

AxisSpan atLeast(AxisSpan span, double smallest) {
    if (span.length() >= smallest) return span;
    // Keeps the centre and stretches to exactly the smallest length: a span 0..1e-12 with a
    // smallest of 1e-9 becomes about -5e-10..5e-10.
    return {span.centre() - smallest / 2.0, span.centre() + smallest / 2.0};
}

double smallestZoomedSpan(AxisSpan shown, AxisSpan full) {
    // The floor is the larger of two values: a billionth of the full span, and the axis' own
    // smallest span at the span's largest magnitude.
    return std::max(full.length() * XYPlotZoom::kDeepestZoom,
                    XYPlotAxis::smallestSpanAt(std::max(std::abs(shown.min), std::abs(shown.max))));
}

// Widened about its centre until its labels fit the axis whole, but never past the span shown
// now: zooming in stops where the digits would no longer fit the chart.
AxisSpan legibleZoom(const XYPlotZoom::LabelsFit& labelsFit, AxisSpan shown, AxisSpan wanted) {
    const double shownLength = shown.length();
    for (int doubling = 0; doubling < 64 && wanted.length() < shownLength && !labelsFit(wanted);
         ++doubling) {
        // Each pass doubles the span about its centre but is capped at the shown length. For shown
        // 10 and wanted 1 it goes 1, 2, 4, 8, then 10 (half capped at 5), which ends the loop. The
        // 64 passes bound it if labelsFit never turns true.
        const double half = std::min(wanted.length(), shownLength / 2.0);
        wanted = {wanted.centre() - half, wanted.centre() + half};
    }
    return wanted;
}

// As far out as the whole picture (give or take rounding), the axes follow the data again.
bool coversFull(double xLength, double yLength, const XYPlotZoom::View& full) {
    const double slack = 1.0 - 1e-9;
    return xLength >= full.x.length() * slack && yLength >= full.y.length() * slack;
}

}  // namespace

XYPlotZoom::XYPlotZoom(LabelsFit xLabelsFit, LabelsFit yLabelsFit)
    : xLabelsFit_(std::move(xLabelsFit)), yLabelsFit_(std::move(yLabelsFit)) {}

XYPlotZoom::View XYPlotZoom::zoomLimited(const View& wanted, const View& shown,
                                         const View& full) const {
    // Flooring comes first, so the label check only ever widens a span the deepest zoom already
    // allows; each axis is limited on its own.
    const View floored{atLeast(wanted.x, smallestZoomedSpan(wanted.x, full.x)),
                       atLeast(wanted.y, smallestZoomedSpan(wanted.y, full.y))};
    return {legibleZoom(xLabelsFit_, shown.x, floored.x),
            legibleZoom(yLabelsFit_, shown.y, floored.y)};
}

bool XYPlotZoom::canZoomIn(const View& shown, const View& full) const {
    // Tests the same half that zoomIn would ask for; one axis able to go deeper is enough.
    const auto deeper = [](const LabelsFit& labelsFit, AxisSpan span, AxisSpan fullSpan) {
        const AxisSpan half{span.centre() - span.length() / 4.0,
                            span.centre() + span.length() / 4.0};
        // A hair of slack for rounding.
        return half.length() >= smallestZoomedSpan(span, fullSpan) * (1.0 - 1e-6) &&
               labelsFit(half);
    };
    return deeper(xLabelsFit_, shown.x, full.x) || deeper(yLabelsFit_, shown.y, full.y);
}

void XYPlotZoom::remember(const View& shown) {
    // At 64 entries the oldest is dropped before the push, so the stack never grows past that.
    if (history_.size() == kDeepestHistory) history_.erase(history_.begin());
    if (zoomed_) {
        history_.push_back(shown);
    } else {
        // A first zoom from tracking records nullopt, so zooming back out past it resumes tracking
        // rather than freezing an old full view.
        history_.push_back(std::nullopt);
    }
}

std::optional<XYPlotZoom::View> XYPlotZoom::zoomIn(const View& shown, const View& full) {
    if (!canZoomIn(shown, full)) return std::nullopt;
    const AxisSpan x = shown.x;
    const AxisSpan y = shown.y;
    const double hx = x.length() / 4.0;
    const double hy = y.length() / 4.0;
    return zoomTo(QRectF(QPointF(x.centre() - hx, y.centre() - hy),
                         QPointF(x.centre() + hx, y.centre() + hy)),
                  shown, full);
}

std::optional<XYPlotZoom::View> XYPlotZoom::zoomOut(const View& shown, const View& full) {
    if (!zoomed_) return std::nullopt;
    // Back through the views zoomed out of, then by halves.
    if (!history_.empty()) {
        const std::optional<View> back = history_.back();
        history_.pop_back();
        if (!back) {
            reset();
            return full;
        }
        // Widened if the chart has since shrunk below what its labels need.
        return zoomLimited(*back, shown, full);
    }
    const AxisSpan x = shown.x;
    const AxisSpan y = shown.y;
    // With the stack spent, the spans double about the centre; once twice the shown spans reach
    // the full ones, tracking resumes instead.
    if (coversFull(2 * x.length(), 2 * y.length(), full)) {
        reset();
        return full;
    }
    return View{{x.centre() - x.length(), x.centre() + x.length()},
                {y.centre() - y.length(), y.centre() + y.length()}};
}

std::optional<XYPlotZoom::View> XYPlotZoom::zoomTo(const QRectF& area, const View& shown,
                                                   const View& full) {
    const QRectF a = area.normalized();
    // The negated comparisons also refuse NaN sizes, which compare false.
    if (!(a.width() > 0) || !(a.height() > 0)) return std::nullopt;
    const View wanted = zoomLimited({{a.left(), a.right()}, {a.top(), a.bottom()}}, shown, full);
    // Answering the same view again would only push a duplicate onto the stack.
    if (zoomed_ && wanted == shown) return std::nullopt;
    remember(shown);
    zoomed_ = true;
    return wanted;
}

std::optional<XYPlotZoom::View> XYPlotZoom::zoomAbout(const QPointF& value, int steps,
                                                      const View& shown, const View& full) {
    if (steps == 0 || !std::isfinite(value.x()) || !std::isfinite(value.y())) return std::nullopt;
    // Each step halves or doubles both spans; the value under the pointer keeps its place.
    const auto scaled = [](AxisSpan span, double factor, double about) {
        return AxisSpan{about - (about - span.min) * factor, about + (span.max - about) * factor};
    };
    // Steps 1 gives a factor of 0.5, so span 0..10 about 2 becomes 1..6, with 2 still a fifth of
    // the way along; steps -1 doubles it to -2..18.
    const double factor = std::pow(2.0, -steps);
    const View view{scaled(shown.x, factor, value.x()), scaled(shown.y, factor, value.y())};
    if (steps > 0) {
        if (!canZoomIn(shown, full)) return std::nullopt;
        return zoomTo(QRectF(QPointF(view.x.min, view.y.min), QPointF(view.x.max, view.y.max)),
                      shown, full);
    }
    if (!zoomed_) return std::nullopt;
    if (coversFull(view.x.length(), view.y.length(), full)) {
        reset();
        return full;
    }
    // The views remembered inside this one are no longer a way out of it.
    while (!history_.empty() && history_.back() && history_.back()->x.length() <= view.x.length() &&
           history_.back()->y.length() <= view.y.length()) {
        history_.pop_back();
    }
    // Zooming out by the wheel is neither limited nor remembered; a nullopt entry stops the
    // popping and stays as the way back to tracking.
    return view;
}

void XYPlotZoom::reset() {
    zoomed_ = false;
    history_.clear();
}
