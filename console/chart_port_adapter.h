#pragma once

#include <array>

#include "engine/chart_port.h"

class XYPlot;

// The engine's chart output, sent straight to the window's three charts: a channel is reached
// by its index in the chart's channel list, and each call goes to it at once. The charts batch
// the repaint themselves.
class ChartPortAdapter : public ChartPort {
public:
    ChartPortAdapter(XYPlot& beamPatterns, XYPlot& envelope, XYPlot& polarTrace);

    void clearChannel(Chart chart, int channel) override;
    void addPoint(Chart chart, int channel, double x, double y) override;

    // The widget that shows the chart.
    XYPlot& plot(Chart chart) const;

private:
    std::array<XYPlot*, 3> plots_;
};
