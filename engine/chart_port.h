#pragma once

#include <string_view>

// The three charts a cycle draws on, by what they show. The console maps each to its widget.
enum class Chart { BeamPatterns, Envelope, PolarTrace };

// For messages about a chart.
constexpr std::string_view chartRoleName(Chart chart) {
    switch (chart) {
        case Chart::BeamPatterns:
            return "beam patterns";
        case Chart::Envelope:
            return "envelope";
        case Chart::PolarTrace:
            return "polar trace";
    }
    return "?";
}

// Where a cycle sends its results. BeamPatterns channels 0..15 carry the beams' levels
// (x = bin, y = dB), Envelope channel 0 the envelope (x = bin, y = dB), PolarTrace channel 0
// the polar trace (linear x, y). Calls arrive in the order the charts must see them.
class ChartPort {
public:
    virtual ~ChartPort() = default;
    virtual void clearChannel(Chart chart, int channel) = 0;
    virtual void addPoint(Chart chart, int channel, double x, double y) = 0;
};

// For who reads only the engine's state after a cycle, not what the charts would receive.
class DiscardingPort : public ChartPort {
public:
    void clearChannel(Chart, int) override {}
    void addPoint(Chart, int, double, double) override {}
};
