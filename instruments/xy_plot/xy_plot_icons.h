#pragma once

#include <QIcon>

#include "instruments/xy_plot/xy_plot.h"

// The toolbar's pictograms, drawn rather than loaded so the library needs no resources.
QIcon xyPlotIcon(XYPlot::Button button);
