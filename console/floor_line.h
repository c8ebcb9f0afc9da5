#pragma once

#include "instruments/xy_plot/xy_plot_marks.h"

// The level at or below which a beam's level is drawn at the floor value, as a dashed line over
// the beam and envelope charts while whole curves are shown: every null under it reads -80, and
// the line says so rather than let a null look 77 dB deep.
XYPlotLevel floorLine();
