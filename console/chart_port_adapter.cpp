/*
 * Sends the engine's chart calls to three plot widgets: the constructor stores them in a fixed
 * order, and plot() maps each Chart value to its slot.
 */
#include "console/chart_port_adapter.h"

#include "instruments/xy_plot/xy_plot.h"

ChartPortAdapter::ChartPortAdapter(XYPlot& beamPatterns, XYPlot& envelope, XYPlot& polarTrace)
    : plots_{&beamPatterns, &envelope, &polarTrace} {}

void ChartPortAdapter::clearChannel(Chart chart, int channel) {
    plot(chart).channel(channel).clear();
}

void ChartPortAdapter::addPoint(Chart chart, int channel, double x, double y) {
    plot(chart).channel(channel).addXY(x, y);
}

XYPlot& ChartPortAdapter::plot(Chart chart) const {
    switch (chart) {
        case Chart::BeamPatterns:
            return *plots_[0];
        case Chart::Envelope:
            return *plots_[1];
        case Chart::PolarTrace:
            return *plots_[2];
    }
    // Reached only for a value outside the three enumerators; it falls back to the beam chart.
    return *plots_[0];
}
