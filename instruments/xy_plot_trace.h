#pragma once

#include <memory>

#include "xy_plot.h"

// A channel and the series that draws it. The series lags the channel until the next flush (or
// for as long as the plot is paused), so the two are kept side by side.
struct XYPlot::Trace {
    std::unique_ptr<XYPlotChannel> channel;
    QLineSeries* series = nullptr;
    // The channel's points changed since the series last took them.
    bool dirty = false;
};
