#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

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

// A dashed polyline through points in axis units, in its own colour, over the data: a reference
// the channels are compared with (a computed pattern, say) that is not itself data. Cut where it
// leaves the view and taken up again where it comes back, however far out its points lie; a
// point that is not finite breaks it (no segment to or from it). Labelled in its own colour
// near its highest point in view; nothing at all, not even the label, when no part of it is in
// view.
struct XYPlotCurve {
    std::vector<QPointF> points;
    QColor color;
    QString label;
    // Exact, a NaN equal to a NaN: QPointF's own comparison is fuzzy and finds a NaN unequal to
    // itself, so that the same broken curve handed again would repaint the chart every time.
    bool operator==(const XYPlotCurve& other) const {
        const auto same = [](double a, double b) {
            return a == b || (std::isnan(a) && std::isnan(b));
        };
        return color == other.color && label == other.label &&
               std::equal(points.begin(), points.end(), other.points.begin(), other.points.end(),
                          [&](const QPointF& a, const QPointF& b) {
                              return same(a.x(), b.x()) && same(a.y(), b.y());
                          });
    }
};
