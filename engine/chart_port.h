#pragma once

#include <string_view>

// The three charts of the console, by the names the console gives them.
enum class Chart { iXYPlot1, iXYPlot2, iXYPlot3 };

constexpr std::string_view chartName(Chart chart) {
    switch (chart) {
        case Chart::iXYPlot1:
            return "iXYPlot1";
        case Chart::iXYPlot2:
            return "iXYPlot2";
        case Chart::iXYPlot3:
            return "iXYPlot3";
    }
    return "?";
}

// Where a cycle sends its results. iXYPlot1 channels 0..15 carry the beam patterns (x = bin,
// y = dB), iXYPlot2 channel 0 the envelope (x = bin, y = dB), iXYPlot3 channel 0 the polar
// trace (linear x, y). Calls arrive in the order the charts must see them.
class ChartPort {
public:
    virtual ~ChartPort() = default;
    virtual void clearChannel(Chart chart, int channel) = 0;
    virtual void addPoint(Chart chart, int channel, double x, double y) = 0;
};
