#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>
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
