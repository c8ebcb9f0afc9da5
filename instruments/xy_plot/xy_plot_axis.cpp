#include "instruments/xy_plot/xy_plot_axis.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "instruments/scale_ticks.h"

namespace {

// Beyond this the span itself would overflow; no measurement lives out there.
constexpr double kLargestValue = 1e300;
// Twelve graduations a 1e-12 part apart still differ in the 15 significant digits a double
// keeps.
constexpr double kFinestPart = 1e-12;
// Near zero the span still needs normal doubles for its graduations.
constexpr double kSmallestSpan = 1e-290;

// An empty span opened by a tenth of |min| on each side (by one at zero).
AxisSpan padFlat(AxisSpan span) {
    if (!(span.max <= span.min)) return span;
    // A flat trace still needs a scale around it.
    const double pad = span.min == 0.0 ? 1.0 : std::abs(span.min) * 0.1;
    return {span.min - pad, span.max + pad};
}

}  // namespace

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
    if (span.min > span.max) std::swap(span.min, span.max);
    span = legible(span);
    if (span.min == min_ && span.max == max_) return;
    min_ = span.min;
    max_ = span.max;
    relabel();
}

AxisSpan XYPlotAxis::legible(AxisSpan span) {
    span.min = std::clamp(span.min, -kLargestValue, kLargestValue);
    span.max = std::clamp(span.max, -kLargestValue, kLargestValue);
    span = padFlat(span);
    const double centre = span.centre();
    const double smallest = smallestSpanAt(std::max(std::abs(span.min), std::abs(span.max)));
    if (span.length() >= smallest) return span;
    return {centre - smallest / 2.0, centre + smallest / 2.0};
}

double XYPlotAxis::smallestSpanAt(double value) {
    return std::max(std::abs(value) * kFinestPart, kSmallestSpan);
}

void XYPlotAxis::setPixelLength(double pixels) {
    if (!(pixels > 10.0) || std::abs(pixels - pixels_) < 1.0) return;
    pixels_ = pixels;
    if (scaleFor({min_, max_}).interval != interval_) relabel();
}

bool XYPlotAxis::labelsFit(AxisSpan span) const {
    return scaleFor(span).labelsFit;
}

XYPlotAxis::Scale XYPlotAxis::scaleFor(AxisSpan span) const {
    const double length = span.length();
    // Two graduations at least, even on a short axis: a scale needs a step. The round interval
    // for the ticks that fit can leave only one in the range.
    constexpr int kMostTicksAsked = 50;
    int most = maxTicks();
    double interval = niceTickInterval(length, most);
    auto ticks = scaleTicks(span.min, span.max, interval);
    while (ticks.size() < 2 && most < kMostTicksAsked) {
        interval = niceTickInterval(length, ++most);
        ticks = scaleTicks(span.min, span.max, interval);
    }
    const QFontMetricsF metrics(axis_->labelsFont());
    const auto widestOf = [&](const std::vector<ScaleTick>& t) {
        double widest = 0.0;
        for (const ScaleTick& tick : t)
            widest = std::max(widest, metrics.horizontalAdvance(tick.label));
        return widest;
    };
    if (orientation_ == Qt::Vertical) {
        // Qt elides a left label beyond about a quarter of a narrow chart.
        constexpr double kWidestVerticalLabel = 70.0;
        return {interval, widestOf(ticks) <= kWidestVerticalLabel};
    }
    // Side by side, the labels must not run into each other, or Qt elides them to "247.99...";
    // fewer graduations leave each one the room its digits need. The last one, centred on its
    // graduation, may hang past the axis' end only into the chart's margin.
    constexpr double kGap = 6.0;
    constexpr double kOverhang = 10.0;
    Scale best{interval, false};
    for (int count = most; count >= 2; --count) {
        interval = niceTickInterval(length, count);
        ticks = scaleTicks(span.min, span.max, interval);
        if (ticks.size() < 2) break;
        best.interval = interval;
        const double spacing = pixels_ * interval / length;
        const double lastAt = pixels_ * (ticks.back().value - span.min) / length;
        const double overhang =
            lastAt + metrics.horizontalAdvance(ticks.back().label) / 2.0 - pixels_;
        if (widestOf(ticks) + kGap <= spacing && overhang <= kOverhang) {
            best.labelsFit = true;
            break;
        }
    }
    return best;
}

AxisSpan XYPlotAxis::widenToTicks(AxisSpan span) const {
    const double interval = niceTickInterval(span.length(), maxTicks());
    return {std::floor(span.min / interval + 1e-9) * interval,
            std::ceil(span.max / interval - 1e-9) * interval};
}

void XYPlotAxis::relabel() {
    interval_ = scaleFor({min_, max_}).interval;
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
