#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

// Marks the owner lays over the plot, in axis units, apart from the channels' data: they are
// not points, take no part in tracking, the cursor, the legend or the CSV, and are drawn over
// the series (XYPlotView::drawForeground), in pictures too.

// A vertical line across the plot at abscissa x, labelled at its top in its own colour. A finite
// x beyond the range shown is drawn at that edge of the plot, the label still saying where it is.
struct XYPlotMarker {
    double x = 0.0;
    QColor color;
    QString label;
    bool operator==(const XYPlotMarker&) const = default;
};

// A dashed horizontal line across the plot at ordinate y, a level the data are read against,
// labelled just above its left end in its own colour. Not drawn when y lies outside the range
// shown: unlike a marker it is not about where something is but about a value.
struct XYPlotLevel {
    double y = 0.0;
    QColor color;
    QString label;
    bool operator==(const XYPlotLevel&) const = default;
};

// A half-line from origin in direction (dx, dy), both in axis units, to the edge of the plot,
// labelled near that edge in its own colour. Drawn where it crosses the view only.
struct XYPlotRay {
    QPointF origin;
    QPointF direction;
    QColor color;
    QString label;
    bool operator==(const XYPlotRay&) const = default;
};
