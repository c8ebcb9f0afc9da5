#pragma once

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "instruments/xy_plot/xy_plot_axis.h"
#include "instruments/xy_plot/xy_plot_polar_grid.h"

class QPainter;

// A ring of the polar graduation as it falls on the plot, in the plot's pixels: the stretch of
// the circle that can meet the view (the painter clips it to the plot area, and cuts the labels
// out of it), and the box of its label (empty where the label is left out).
struct XYPlotPolarRing {
    double radius = 0.0;
    QString label;
    QPolygonF arc;
    QRectF labelBox;
};

// A spoke: its stretch within the view and the box of its label at its outer end (empty where
// the label is left out).
struct XYPlotPolarSpoke {
    double degrees = 0.0;
    QString label;
    QLineF line;
    QRectF labelBox;
};

struct XYPlotPolarShapes {
    // Between neighbouring rings, in axis units; 0 without rings.
    double ringStep = 0.0;
    std::vector<XYPlotPolarRing> rings;
    std::vector<XYPlotPolarSpoke> spokes;
};

// Places a polar graduation (xy_plot_polar_grid.h) on a plot area whose edges stand at the
// values x and y, and paints it. The rings are round steps of the radius (scale_ticks.h) over
// the distances from the origin that the view covers, about one every kRingSpacing pixels or
// more, labelled along the first spoke in view; the spokes reach from the origin to the edge of
// the view, labelled there. Labels that would leave the plot or run into one another, or into a
// box to keep clear, are moved a little, then left out. Kept apart from the view so that
// where everything goes can be asked without painting.
class XYPlotPolarPainter {
public:
    static constexpr double kRingSpacing = 40.0;
    // More spokes than this are a fill, not a graduation: none are drawn.
    static constexpr int kMostSpokes = 720;

    XYPlotPolarPainter(const QRectF& plot, AxisSpan x, AxisSpan y);

    XYPlotPolarShapes shapes(const XYPlotPolarGrid& grid,
                             const std::vector<QRectF>& keepClear = {}) const;
    // The lines in the grid's pen, the labels in the axes' label font and the given colour, all
    // within the plot area.
    void paint(QPainter& painter, const XYPlotPolarGrid& grid, const QPen& gridPen,
               const QColor& labelColor, const std::vector<QRectF>& keepClear) const;

private:
    QPointF toPixels(const QPointF& value) const;
    std::vector<XYPlotPolarSpoke> spokes(const XYPlotPolarGrid& grid,
                                         std::vector<QRectF>& taken) const;
    std::vector<XYPlotPolarRing> rings(const XYPlotPolarGrid& grid,
                                       const std::vector<XYPlotPolarSpoke>& spokes, double& step,
                                       std::vector<QRectF>& taken) const;

    QRectF plot_;
    AxisSpan x_;
    AxisSpan y_;
};
