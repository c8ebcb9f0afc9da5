#include "xy_plot.h"

#include <QLineSeries>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "xy_plot_axis.h"
#include "xy_plot_trace.h"
#include "xy_plot_view.h"

void XYPlot::scheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, &XYPlot::flush);
}

void XYPlot::flush() {
    flushScheduled_ = false;
    // While paused the points wait in the channels; resume hands them over.
    if (paused_) return;
    bool changed = false;
    for (auto& t : channels_) {
        if (!t->dirty) continue;
        // One replace per series: the chart redraws once instead of once per point.
        t->series->replace(t->channel->points());
        t->dirty = false;
        changed = true;
    }
    if (!changed) return;
    // A zoomed view does not move, but the cursor readings still follow the new points;
    // a tracking view refreshes them as it fits the axes.
    if (zoomed_) {
        refreshDecorations();
    } else {
        fitAxes();
    }
    emit flushed();
}

bool XYPlot::dataBounds(double& x0, double& x1, double& y0, double& y1) const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    x0 = y0 = inf;
    x1 = y1 = -inf;
    for (const auto& t : channels_) {
        if (!t->series->isVisible()) continue;
        for (const QPointF& p : t->series->points()) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    }
    return x0 <= x1;
}

void XYPlot::fullView(double& x0, double& x1, double& y0, double& y1) const {
    if (!dataBounds(x0, x1, y0, y1)) {
        x0 = xMin_;
        x1 = xMin_ + xSpan_;
        y0 = yMin_;
        y1 = yMin_ + ySpan_;
        return;
    }
    // X starts at the data's first abscissa and ends at its last, so the traces fill the width;
    // Y is widened to whole graduations so the scale ends on labelled ticks.
    if (x1 <= x0) x1 = x0 + (xSpan_ > 0 ? xSpan_ : 1.0);
    XYPlotAxis::padFlat(y0, y1);
    yAxis_->widenToTicks(y0, y1);
}

void XYPlot::fitAxes() {
    if (zoomed_) return;
    double x0, x1, y0, y1;
    fullView(x0, x1, y0, y1);
    setView(x0, x1, y0, y1);
}

void XYPlot::setView(double x0, double x1, double y0, double y1) {
    xAxis_->setRange(x0, x1);
    yAxis_->setRange(y0, y1);
    passRangeToView();
    refreshDecorations();
    emit viewChanged();
}

void XYPlot::passRangeToView() {
    // The view converts between pixels and values itself, for the zoom box and the cursor.
    view_->setValueRange(xAxis_->min(), xAxis_->max(), yAxis_->min(), yAxis_->max());
}
