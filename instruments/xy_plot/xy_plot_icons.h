#pragma once

#include <QIcon>

#include "instruments/xy_plot/xy_plot_toolbar.h"

// The toolbar's pictograms, drawn rather than loaded so the library needs no resources.
QIcon xyPlotIcon(XYPlotButton button);
