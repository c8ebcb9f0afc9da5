#include "xy_plot_axis.h"

#include <QCategoryAxis>
#include <algorithm>
#include <cmath>

#include "scale_ticks.h"

// The chart takes ownership of the Qt axis once it is added, so it gets no parent here.
XYPlotAxis::XYPlotAxis(Qt::Orientation orientation, QObject* parent)
    : QObject(parent), orientation_(orientation), axis_(new QCategoryAxis) {
    axis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    relabel();
}

int XYPlotAxis::maxTicks() const {
    // Horizontal labels need room for their width, vertical ones only for their height.
    const double perTick = orientation_ == Qt::Horizontal ? 45.0 : 32.0;
    return std::clamp(static_cast<int>(pixels_ / perTick) + 1, 2, 12);
}

void XYPlotAxis::setRange(AxisSpan span) {
    if (!std::isfinite(span.min) || !std::isfinite(span.max)) return;
    span = padFlat(span);
    if (span.min == min_ && span.max == max_) return;
    min_ = span.min;
    max_ = span.max;
    relabel();
}

AxisSpan XYPlotAxis::padFlat(AxisSpan span) {
    if (!(span.max <= span.min)) return span;
    // A flat trace still needs a scale around it.
    const double pad = span.min == 0.0 ? 1.0 : std::abs(span.min) * 0.1;
    return {span.min - pad, span.max + pad};
}

void XYPlotAxis::setPixelLength(double pixels) {
    if (!(pixels > 10.0) || std::abs(pixels - pixels_) < 1.0) return;
    const int before = maxTicks();
    pixels_ = pixels;
    if (maxTicks() != before) relabel();
}

AxisSpan XYPlotAxis::widenToTicks(AxisSpan span) const {
    const double interval = niceTickInterval(span.length(), maxTicks());
    return {std::floor(span.min / interval + 1e-9) * interval,
            std::ceil(span.max / interval - 1e-9) * interval};
}

void XYPlotAxis::relabel() {
    interval_ = niceTickInterval(max_ - min_, maxTicks());
    const auto ticks = scaleTicks(min_, max_, interval_);
    axis_->setRange(min_, max_);
    // Rebuilding the categories one by one would relayout the chart each time; only the last
    // change is announced.
    axis_->blockSignals(true);
    for (const QString& label : axis_->categoriesLabels())
        axis_->remove(label);
    axis_->setStartValue(ticks.empty() ? min_ : ticks.front().value - interval_);
    for (std::size_t i = 0; i + 1 < ticks.size(); ++i)
        axis_->append(ticks[i].label, ticks[i].value);
    axis_->blockSignals(false);
    if (ticks.empty()) {
        emit axis_->categoriesChanged();
    } else {
        axis_->append(ticks.back().label, ticks.back().value);
    }
}
