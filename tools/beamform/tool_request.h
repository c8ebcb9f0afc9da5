#pragma once

#include <optional>
#include <string>

#include "engine/operator_settings.h"

// One invocation of the beamform tool, as parsed from its command line.
struct ToolRequest {
    enum class Mode { Manual, Scan, Snapshot };
    Mode mode = Mode::Manual;
    OperatorSettings settings;     // --window, --analysis, --amplitude N=P, --phase N=P
    std::optional<double> target;  // --target DEG, knob position 0..90
    std::optional<double> jammer;  // --jammer DEG
    int cycles = 1;                // --cycles K
    bool summary = false;          // --summary
    bool scanSnapshot = false;  // snapshot only: --scan, auto-adaptation ticks instead of "calcul"
    std::string snapshotFile;   // snapshot only: where the PNG goes
};
