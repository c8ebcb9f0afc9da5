#pragma once

#include <QPointF>
#include <QString>
#include <functional>

// What a chart's owner says its numbers mean, for the cursor, the hover tip and the CSV. Every
// field is optional: unset, the chart shows plain numbers as its axes label them.
struct XYPlotReadout {
    // The cursor's x line, e.g. "bin 352 · 43.4°".
    std::function<QString(double x)> xText;
    // A quantity computed from x that the CSV writes beside it, under this column name.
    QString derivedColumn;
    std::function<double(double x)> derived;
    // Written after every y reading, e.g. "dB".
    QString yUnit;
    // The hover tip's words for one point, where x alone does not place it (a polar trace).
    std::function<QString(QPointF point)> pointText;
};
