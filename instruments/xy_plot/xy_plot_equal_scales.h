#pragma once

#include <QPointF>
#include <QSizeF>

#include "instruments/xy_plot/xy_plot_polar_grid.h"
#include "instruments/xy_plot/xy_plot_zoom.h"

// Equal scales for a plot whose x and y are one quantity: Qt Charts stretches each axis over
// the plot area on its own, so the ranges themselves are made to have as many units per pixel
// across as up. Nothing here paints; the plot calls it at every fit, zoom and layout.

// The view widened on the axis that has fewer units per pixel on a plot area of this size,
// until it has as many as the other: never narrowed, so nothing shown is cut off. The widened
// axis keeps its value about (or its centre, where about lies outside it) where it stands on
// screen. A view or a size with nothing to compare (empty, not finite) comes back as it was.
XYPlotZoom::View equalScales(const XYPlotZoom::View& view, const QSizeF& pixels,
                             const QPointF& about);

// What the axes show for a polar graduation while they follow the data: the origin, the
// extent of the data, and the graduated sector (first to last spoke) out to the data's largest
// radius rounded up to a round step, so that the view reaches the largest radius in every
// direction graduated. A radius of zero (no data) adds no sector.
XYPlotZoom::View polarExtent(const XYPlotZoom::View& data, double largestRadius,
                             const XYPlotPolarGrid& grid);
