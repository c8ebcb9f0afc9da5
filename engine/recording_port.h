#pragma once

#include <vector>

#include "engine/chart_port.h"

// A ChartPort that keeps every call, in order: what the three charts would have been told.
struct ChartCall {
    enum class Op { Clear, Add };
    Op op;
    Chart chart;
    int channel;
    double x = 0.0;
    double y = 0.0;
    bool operator==(const ChartCall&) const = default;
};

class RecordingPort : public ChartPort {
public:
    void clearChannel(Chart chart, int channel) override {
        calls.push_back({ChartCall::Op::Clear, chart, channel});
    }
    void addPoint(Chart chart, int channel, double x, double y) override {
        calls.push_back({ChartCall::Op::Add, chart, channel, x, y});
    }
    std::vector<ChartCall> calls;
};
