#pragma once

#include <QString>
#include <vector>

// Graduations for a linear scale: round intervals and labels that
// read as plain numbers, never "-0" or "0.30000000000000004".
struct ScaleTick {
    double value;
    QString label;
};

// The smallest round interval (1, 2, 2.5 or 5 times a power of ten) that puts at most maxTicks
// graduations on span.
double niceTickInterval(double span, int maxTicks);

// The graduations lying in [min, max], at multiples of interval; none when they would number
// more than a thousand or the interval is too fine for doubles to count them (past 2^52
// multiples).
std::vector<ScaleTick> scaleTicks(double min, double max, double interval);

// A value on a scale graduated every interval, with the digits it takes for graduations one
// interval apart to read differently, written like %g (no trailing zeros).
QString scaleLabel(double value, double interval);

// The fewest decimals that write interval exactly (0.25: 2, 0.2: 1, 5: 0).
int decimalsOf(double interval);

// A measured value at a fixed number of decimals, for readouts that line up in a column.
QString readoutLabel(double value, double resolution);
