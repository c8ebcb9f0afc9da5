#include "chart_port_adapter.h"

#include "xy_plot.h"

ChartPortAdapter::ChartPortAdapter(XYPlot& beamPatterns, XYPlot& envelope, XYPlot& polar)
    : plots_{&beamPatterns, &envelope, &polar} {}

void ChartPortAdapter::clearChannel(Chart chart, int channel) {
    plot(chart).channel(channel).clear();
}

void ChartPortAdapter::addPoint(Chart chart, int channel, double x, double y) {
    plot(chart).channel(channel).addXY(x, y);
}

XYPlot& ChartPortAdapter::plot(Chart chart) const {
    switch (chart) {
        case Chart::iXYPlot1:
            return *plots_[0];
        case Chart::iXYPlot2:
            return *plots_[1];
        case Chart::iXYPlot3:
            return *plots_[2];
    }
    return *plots_[0];
}
