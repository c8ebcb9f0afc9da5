#pragma once

#include "engine/jammer_scene.h"
#include "instruments/xy_plot/xy_plot_marks.h"

// The adaptive (MVDR) beam's pattern for a scene, as a dashed curve over the beam chart: x in
// bins as the beams are drawn, y in dB relative to its response towards the target, so that its
// null on the jammer is seen beside the beams the scan keeps or flattens. A curve, not a
// channel: not in the legend, the CSV or the cursor.
XYPlotCurve adaptiveCurve(const Scene& scene);
