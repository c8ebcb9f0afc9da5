#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "instruments/xy_plot/xy_plot_axis.h"

// Clipping in axis units, shared by whatever draws lines over the plot: the pixels are an affine
// image of the values, so a stretch clipped to the view in values is the one inside the plot
// area in pixels.

// Narrows [enter, leave], the stretch of a line's parameter, to where its coordinate o + t d
// lies within span; false when it never does.
inline bool clipTo(double o, double d, AxisSpan span, double& enter, double& leave) {
    if (d == 0.0) return o >= span.min && o <= span.max;
    double t0 = (span.min - o) / d;
    double t1 = (span.max - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return true;
}

inline bool isFinite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The stretch of a segment within the view, and whether either end was cut off to get it.
struct XYPlotClippedSegment {
    QPointF from;
    QPointF to;
    bool cutAtFrom = false;
    bool cutAtTo = false;
};

// The stretch of the segment from a to b within the view x by y; none when it misses the view or
// an end is not finite. Worked at half the values, halving being exact, so that the difference of
// two finite doubles never overflows. An end outside is moved along the segment onto the edge it
// lies beyond, one edge at a time, that coordinate set to the edge's and the other interpolated
// from whichever end lies nearer the crossing: with points as far out as 1e300, a line's
// parameter, or an interpolation from the far end, could not tell the view's values apart.
inline std::optional<XYPlotClippedSegment> clipSegment(QPointF a, QPointF b, AxisSpan x,
                                                       AxisSpan y) {
    if (!isFinite(a) || !isFinite(b)) return std::nullopt;
    const AxisSpan hx{x.min / 2.0, x.max / 2.0};
    const AxisSpan hy{y.min / 2.0, y.max / 2.0};
    constexpr unsigned kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8;
    const auto outside = [&](QPointF p) {
        return (p.x() < hx.min ? kLeft : 0u) | (p.x() > hx.max ? kRight : 0u) |
               (p.y() < hy.min ? kBelow : 0u) | (p.y() > hy.max ? kAbove : 0u);
    };
    // The other coordinate where the segment from p to q crosses an edge along one.
    const auto across = [](double pAlong, double pOther, double qAlong, double qOther,
                           double edge) {
        const double r = (edge - pAlong) / (qAlong - pAlong);
        if (r <= 0.5) return pOther + (qOther - pOther) * r;
        return qOther + (pOther - qOther) * ((edge - qAlong) / (pAlong - qAlong));
    };
    QPointF from = a / 2.0;
    QPointF to = b / 2.0;
    unsigned fromOut = outside(from);
    unsigned toOut = outside(to);
    const bool cutAtFrom = fromOut != 0;
    const bool cutAtTo = toOut != 0;
    // Each move settles one edge for good, but rounding can leave the other coordinate a hair
    // past its own edge: a few more moves, never an endless dance.
    for (int move = 0; move < 8 && (fromOut | toOut) != 0; ++move) {
        if ((fromOut & toOut) != 0) return std::nullopt;
        const bool movingFrom = fromOut != 0;
        QPointF& p = movingFrom ? from : to;
        const QPointF q = movingFrom ? to : from;
        const unsigned out = movingFrom ? fromOut : toOut;
        if (out & (kLeft | kRight)) {
            const double edge = out & kLeft ? hx.min : hx.max;
            p = {edge, across(p.x(), p.y(), q.x(), q.y(), edge)};
        } else {
            const double edge = out & kBelow ? hy.min : hy.max;
            p = {across(p.y(), p.x(), q.y(), q.x(), edge), edge};
        }
        (movingFrom ? fromOut : toOut) = outside(p);
    }
    // Touching the view at a point only: nothing to draw.
    if ((fromOut | toOut) != 0 || ((cutAtFrom || cutAtTo) && from == to)) return std::nullopt;
    return XYPlotClippedSegment{2.0 * from, 2.0 * to, cutAtFrom, cutAtTo};
}
