#include "instruments/scale_ticks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// More graduations than any scale can print; a request beyond it gets none.
constexpr double kMostTicks = 1000.0;
// Past 2^53 adding one to a double changes nothing, so the multiples of an interval that fine
// would repeat (a loop stepping them never ended); 2^52 leaves the rounding slack below room.
// Such a scale is refused: the axes never ask for one.
constexpr double kLargestExactMultiple = 4503599627370496.0;

int decadeOf(double x) {
    return static_cast<int>(std::floor(std::log10(x)));
}

}  // namespace

double niceTickInterval(double span, int maxTicks) {
    span = std::abs(span);
    maxTicks = std::max(maxTicks, 2);
    if (!(span > 0.0)) return 1.0;
    span = std::min(span, std::numeric_limits<double>::max());
    // A subnormal step has too few bits to be round; the smallest normal one stands in.
    const double raw = std::max(span / (maxTicks - 1), std::numeric_limits<double>::min());
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double interval = factor * decade;
        if (!std::isfinite(interval)) break;
        if (interval >= raw * (1.0 - 1e-9)) return interval;
    }
    return std::numeric_limits<double>::max();
}

std::vector<ScaleTick> scaleTicks(double min, double max, double interval) {
    std::vector<ScaleTick> ticks;
    if (!(interval > 0.0) || !std::isfinite(interval) || !std::isfinite(min) ||
        !std::isfinite(max) || max < min) {
        return ticks;
    }
    // A little slack so that a bound lying on a graduation, give or take rounding, keeps it.
    const double slack = 1e-9;
    const double first = std::ceil(min / interval - slack);
    const double last = std::floor(max / interval + slack);
    if (!(std::abs(first) < kLargestExactMultiple && std::abs(last) < kLargestExactMultiple)) {
        return ticks;
    }
    if (last - first > kMostTicks) return ticks;
    // Counted in integers: the loop ends whatever the doubles do.
    const int count = last < first ? 0 : static_cast<int>(last - first) + 1;
    ticks.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // k * interval, not an accumulated sum, so the error does not grow along the scale.
        const double value = (first + i) * interval;
        ticks.push_back({value, scaleLabel(value, interval)});
    }
    return ticks;
}

int decimalsOf(double interval) {
    // The fewest decimals that write the interval exactly: 0.25 needs two, 0.2 one, 5 none.
    for (int d = 0; d < 12; ++d) {
        const double scaled = interval * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) <= 1e-9 * scaled) return d;
    }
    return 12;
}

QString readoutLabel(double value, double resolution) {
    if (!std::isfinite(value)) return QString::number(value);
    const int decimals = resolution > 0.0 ? decimalsOf(std::abs(resolution)) : 6;
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(u'-') && text.toDouble() == 0.0) text.remove(0, 1);
    return text;
}

QString scaleLabel(double value, double interval) {
    interval = std::abs(interval);
    if (!std::isfinite(value)) return QString::number(value);
    if (interval > 0.0 && std::abs(value) < interval * 1e-6) value = 0.0;
    QString text;
    if (interval >= 1e-4 && std::isfinite(interval) && std::abs(value) < 1e7) {
        text = QString::number(value, 'f', decimalsOf(interval));
    } else if (interval > 0.0 && std::isfinite(interval) && value != 0.0) {
        // As many significant digits as it takes for neighbours one interval apart to differ:
        // from the value's leading digit down to the interval's last one (2.5e-9 ends a decade
        // below its own).
        const int leading = decadeOf(std::max(std::abs(value), interval));
        const int lastDecade = decadeOf(interval);
        const int last = lastDecade - decimalsOf(interval / std::pow(10.0, lastDecade));
        text = QString::number(value, 'g', std::clamp(leading - last + 1, 1, 17));
    } else {
        text = QString::number(value, 'g', 6);
    }
    // Like %g: no trailing zeros, so a scale reads 0, 0.2 ... 1 rather than 0.0 ... 1.0.
    if (text.contains(u'.') && !text.contains(u'e')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    // Rounding can still leave a negative zero ("-0", "-0.0").
    bool allZero = text.startsWith(u'-');
    for (qsizetype i = 1; allZero && i < text.size(); ++i) {
        allZero = text[i] == u'0' || text[i] == u'.';
    }
    if (allZero) text.remove(0, 1);
    return text;
}
