#pragma once

#include <QColor>
#include <vector>

#include "instruments/xy_plot/xy_plot_marks.h"
#include "instruments/xy_plot/xy_plot_top_scale.h"

// Where the target and the jammer really are, drawn over the charts: a line at each one's bin on
// the beam and envelope charts, a ray at each one's angle on the polar chart. Laid over the
// charts by the window as the knobs turn, apart from the points the cycles send.
struct DirectionMarks {
    std::vector<XYPlotMarker> markers;  // the beam and envelope charts
    std::vector<XYPlotRay> rays;        // the polar chart
};

// The marks of a target and a jammer at these knob positions, in degrees, in their lamps'
// colours, labelled "cible 30.0°" and "brouilleur 35.0°".
DirectionMarks directionMarks(double target, const QColor& targetColor, double jammer,
                              const QColor& jammerColor);

// The beam and envelope charts' scale in degrees, along their top: each angle where its bin is.
XYPlotTopScaleUnits degreeScale();
