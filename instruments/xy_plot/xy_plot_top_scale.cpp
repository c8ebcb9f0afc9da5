#include "instruments/xy_plot/xy_plot_top_scale.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "instruments/scale_ticks.h"
#include "instruments/xy_plot/xy_plot_style.h"
#include "instruments/xy_plot/xy_plot_text.h"

namespace {

// The most multiples of one step looked at: a step far too fine for the range shown is looked
// at every so many multiples, so that it costs no more than a fitting one. The labels that fit
// side by side on any screen are far fewer.
constexpr int kMostCandidates = 400;
// Past 2^52 multiples a double no longer tells neighbouring ones apart (as in scale_ticks.cpp).
constexpr double kLargestExactMultiple = 4503599627370496.0;
// The room kept between neighbouring labels, as on the x axis.
constexpr double kLabelGap = 6.0;
// Past this a value written with all its digits would be a row of zeros wider than the chart.
constexpr double kLargestPlainValue = 1e15;

bool isFinite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

// The values of the scale whose abscissae lie in shown, as [lo, hi] in the scale's units.
std::optional<AxisSpan> shownValues(const XYPlotTopScaleUnits& units, AxisSpan shown) {
    const double atFirst = units.toAxis(units.first);
    const double atLast = units.toAxis(units.last);
    if (!isFinite(atFirst, atLast) || shown.max < atFirst || shown.min > atLast) {
        return std::nullopt;
    }
    // Beyond the scale's ends fromAxis may have no answer (an arcsine past 1): the end stands in.
    double lo = shown.min <= atFirst ? units.first : units.fromAxis(shown.min);
    double hi = shown.max >= atLast ? units.last : units.fromAxis(shown.max);
    if (!std::isfinite(lo)) lo = units.first;
    if (!std::isfinite(hi)) hi = units.last;
    lo = std::clamp(lo, units.first, units.last);
    hi = std::clamp(hi, units.first, units.last);
    if (lo > hi) return std::nullopt;
    return AxisSpan{lo, hi};
}

QString topScaleLabel(double value, int decimals) {
    QString text = std::abs(value) < kLargestPlainValue ? QString::number(value, 'f', decimals)
                                                        : QString::number(value, 'g', 15);
    if (text.startsWith(u'-') && text.toDouble() == 0.0) text.remove(0, 1);
    return text;
}

// The whole multiples of step among values whose abscissae lie in shown, in increasing value;
// for a step too fine to count them all, every so many of them.
std::vector<XYPlotTopTick> multiplesOf(double step, AxisSpan values,
                                       const XYPlotTopScaleUnits& units, AxisSpan shown) {
    // A little slack, so that a bound lying on a multiple, give or take rounding, keeps it.
    constexpr double kSlack = 1e-9;
    double firstK = std::ceil(values.min / step - kSlack);
    const double lastK = std::floor(values.max / step + kSlack);
    if (!(std::abs(firstK) < kLargestExactMultiple && std::abs(lastK) < kLargestExactMultiple) ||
        lastK < firstK) {
        return {};
    }
    const double stride = std::max(1.0, std::ceil((lastK - firstK + 1.0) / kMostCandidates));
    firstK = std::ceil(firstK / stride) * stride;
    const int decimals = decimalsOf(step);
    const double reach = shown.length() * kSlack;
    std::vector<XYPlotTopTick> ticks;
    // Counted in integers: the loop ends whatever the doubles do.
    for (int i = 0; i <= kMostCandidates; ++i) {
        const double k = firstK + i * stride;
        if (k > lastK) break;
        // k * step, not a running sum; + 0.0 turns the -0 of k = -0 into 0.
        const double value = k * step + 0.0;
        const double x = units.toAxis(std::clamp(value, units.first, units.last));
        if (!(x >= shown.min - reach && x <= shown.max + reach)) continue;
        ticks.push_back({x, value, topScaleLabel(value, decimals)});
    }
    return ticks;
}

// Leaves out every tick whose label would come within kLabelGap of the last one kept, so that
// where the map flattens the labels do not pile up; the ticks must also rise along the axis.
std::vector<XYPlotTopTick> thinned(const std::vector<XYPlotTopTick>& ticks, AxisSpan shown,
                                   double pixels) {
    const QFontMetricsF metrics(axisLabelsFont());
    std::vector<XYPlotTopTick> kept;
    double lastRight = -std::numeric_limits<double>::infinity();
    for (const XYPlotTopTick& tick : ticks) {
        if (!kept.empty() && (!(tick.x > kept.back().x) || tick.label == kept.back().label)) {
            continue;
        }
        const double at = (tick.x - shown.min) / shown.length() * pixels;
        const double half = metrics.horizontalAdvance(tick.label) / 2.0;
        // Written so that a position that is not a number is left out too.
        if (!(at - half >= lastRight + kLabelGap)) continue;
        kept.push_back(tick);
        lastRight = at + half;
    }
    return kept;
}

}  // namespace

std::vector<XYPlotTopTick> topScaleTicks(const XYPlotTopScaleUnits& units, AxisSpan shown,
                                         double pixels) {
    if (!units.toAxis || !units.fromAxis || !isFinite(units.first, units.last) ||
        units.first > units.last || !isFinite(shown.min, shown.max) || !(shown.max > shown.min) ||
        !std::isfinite(pixels) || !(pixels > 0.0)) {
        return {};
    }
    std::vector<double> steps;
    for (double step : units.steps) {
        if (std::isfinite(step) && step > 0.0) steps.push_back(step);
    }
    std::sort(steps.begin(), steps.end(), std::greater<>());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    const std::optional<AxisSpan> values = shownValues(units, shown);
    if (steps.empty() || !values) return {};
    std::vector<XYPlotTopTick> ticks;
    // Coarsest first; when none gives enough, the finest one's ticks are what is left.
    for (double step : steps) {
        ticks = multiplesOf(step, *values, units, shown);
        if (ticks.size() >= static_cast<std::size_t>(kXYPlotTopScaleTicks)) break;
    }
    return thinned(ticks, shown, pixels);
}

// The chart takes ownership of the Qt axis while it is added, so it gets no parent here.
XYPlotTopScale::XYPlotTopScale(QObject* parent) : QObject(parent), axis_(new QCategoryAxis) {
    // The chart deletes it with itself while it is added, maybe before this scale goes.
    connect(axis_, &QObject::destroyed, this, [this] { axis_ = nullptr; });
    axis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Its graduations are the owner's alone: the plot's grid stays the x axis'.
    axis_->setGridLineVisible(false);
    axis_->setMinorGridLineVisible(false);
    // The labels are already thinned to fit; Qt would cut narrow ones to "..." by its own
    // reckoning of the room each has (the width over the number of labels).
    axis_->setTruncateLabels(false);
    relabel();
}

XYPlotTopScale::~XYPlotTopScale() {
    // Taken off the chart, or never put on it: nobody else deletes it.
    if (axis_ != nullptr && axis_->parent() == nullptr) delete axis_;
}

void XYPlotTopScale::setUnits(XYPlotTopScaleUnits units) {
    units_ = std::move(units);
    axis_->setTitleText(boundedPlotText(units_.title));
    relabel();
}

void XYPlotTopScale::follow(AxisSpan shown, double pixels) {
    // As the x axis does, a length too short to be a chart's is not taken.
    if (!(pixels > 10.0)) pixels = pixels_;
    if (!isFinite(shown.min, shown.max) || !(shown.max > shown.min)) return;
    if (shown == shown_ && pixels == pixels_) return;
    shown_ = shown;
    pixels_ = pixels;
    relabel();
}

void XYPlotTopScale::relabel() {
    ticks_ = topScaleTicks(units_, shown_, pixels_);
    axis_->setRange(shown_.min, shown_.max);
    // Rebuilding the categories one by one would relayout the chart each time; only the last
    // change is announced (as XYPlotAxis does).
    axis_->blockSignals(true);
    for (const QString& label : axis_->categoriesLabels())
        axis_->remove(label);
    // Off the axis, before the first graduation: Qt draws a tick at the start value too.
    axis_->setStartValue(shown_.min - shown_.length());
    for (std::size_t i = 0; i + 1 < ticks_.size(); ++i)
        axis_->append(ticks_[i].label, ticks_[i].x);
    axis_->blockSignals(false);
    if (ticks_.empty()) {
        emit axis_->categoriesChanged();
    } else {
        axis_->append(ticks_.back().label, ticks_.back().x);
    }
}
