#pragma once

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "instruments/xy_plot/xy_plot_axis.h"
#include "instruments/xy_plot/xy_plot_marks.h"
#include "instruments/xy_plot/xy_plot_theme.h"

class QPainter;

// One mark as it falls on the plot, in the plot's pixels: the stretch of its line within the
// plot area and the box of its label (empty without one).
struct XYPlotMarkShape {
    QLineF line;
    QRectF labelBox;
    QColor color;
    QString label;
};

// A curve as it falls on the plot, in the plot's pixels: its unbroken stretches within the plot
// area, each of two points at least, and the box of its label (empty without one).
struct XYPlotCurveShape {
    std::vector<QPolygonF> runs;
    QRectF labelBox;
    QColor color;
    QString label;
};

// Places the owner's marks (xy_plot_marks.h) on a plot area whose edges stand at the values x
// and y, and paints them. Kept apart from the view so that where they go can be asked without
// painting.
class XYPlotMarkPainter {
public:
    XYPlotMarkPainter(const QRectF& plot, AxisSpan x, AxisSpan y);

    // In the owner's order; a marker at a non-finite x has none. A label that would run into
    // an earlier one, or into a box to keep clear, stands one line lower.
    std::vector<XYPlotMarkShape> markers(const std::vector<XYPlotMarker>& markers,
                                         const std::vector<QRectF>& keepClear = {}) const;
    // Only the levels within the range shown, in the owner's order.
    std::vector<XYPlotMarkShape> levels(const std::vector<XYPlotLevel>& levels) const;
    // Only the rays that cross the plot, in the owner's order.
    std::vector<XYPlotMarkShape> rays(const std::vector<XYPlotRay>& rays) const;
    // Only the curves with a stretch in view, in the owner's order. A label that would run into
    // an earlier one, into the label of one of the markers (placed as markers() places them
    // with the same keepClear) or into a box to keep clear, stands one line lower.
    std::vector<XYPlotCurveShape> curves(const std::vector<XYPlotCurve>& curves,
                                         const std::vector<XYPlotMarker>& markers = {},
                                         const std::vector<QRectF>& keepClear = {}) const;

    // The levels under the curves under the rays under the markers, all within the plot area;
    // in the light theme each in its colour darkened as far as its label needs to read on white
    // (readableColour).
    void paint(QPainter& painter, const std::vector<XYPlotLevel>& levels,
               const std::vector<XYPlotMarker>& markers, const std::vector<XYPlotRay>& rays,
               const std::vector<XYPlotCurve>& curves, const std::vector<QRectF>& keepClear,
               XYPlotTheme theme = XYPlotTheme::Dark) const;

private:
    QPointF toPixels(const QPointF& value) const;

    QRectF plot_;
    AxisSpan x_;
    AxisSpan y_;
};
