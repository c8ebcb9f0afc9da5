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

void XYPlotAxis::setRange(double min, double max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    padFlat(min, max);
    if (min == min_ && max == max_) return;
    min_ = min;
    max_ = max;
    relabel();
}

void XYPlotAxis::padFlat(double& min, double& max) {
    if (!(max <= min)) return;
    // A flat trace still needs a scale around it.
    const double pad = min == 0.0 ? 1.0 : std::abs(min) * 0.1;
    min -= pad;
    max += pad;
}

void XYPlotAxis::setPixelLength(double pixels) {
    if (!(pixels > 10.0) || std::abs(pixels - pixels_) < 1.0) return;
    const int before = maxTicks();
    pixels_ = pixels;
    if (maxTicks() != before) relabel();
}

void XYPlotAxis::widenToTicks(double& min, double& max) const {
    const double interval = niceTickInterval(max - min, maxTicks());
    min = std::floor(min / interval + 1e-9) * interval;
    max = std::ceil(max / interval - 1e-9) * interval;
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
