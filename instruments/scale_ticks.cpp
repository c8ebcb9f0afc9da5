#include "scale_ticks.h"

#include <algorithm>
#include <cmath>

double niceTickInterval(double span, int maxTicks) {
    span = std::abs(span);
    maxTicks = std::max(maxTicks, 2);
    if (!(span > 0.0) || !std::isfinite(span)) return 1.0;
    const double raw = span / (maxTicks - 1);
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * decade >= raw * (1.0 - 1e-9)) return factor * decade;
    }
    return 10.0 * decade;
}

std::vector<ScaleTick> scaleTicks(double min, double max, double interval) {
    std::vector<ScaleTick> ticks;
    if (!(interval > 0.0) || !std::isfinite(min) || !std::isfinite(max) || max < min) return ticks;
    // A little slack so that a bound lying on a graduation, give or take rounding, keeps it.
    const double slack = 1e-9;
    const double first = std::ceil(min / interval - slack);
    const double last = std::floor(max / interval + slack);
    if (last - first > 1000.0) return ticks;
    for (double k = first; k <= last; k += 1.0) {
        // k * interval, not an accumulated sum, so the error does not grow along the scale.
        const double value = k * interval;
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
    if (interval > 0.0 && interval >= 1e-4 && std::abs(value) < 1e7) {
        text = QString::number(value, 'f', decimalsOf(interval));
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
