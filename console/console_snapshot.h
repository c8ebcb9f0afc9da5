#pragma once

#include <optional>
#include <string>

#include "engine/operator_settings.h"

// How the console is to be set up for a picture.
struct SnapshotRequest {
    OperatorSettings settings;     // sliders and check boxes
    std::optional<double> target;  // target knob position, degrees; unset leaves it at 0
    std::optional<double> jammer;  // jammer knob position, degrees
    bool scan = false;             // auto-adaptation ticks instead of one "calcul"
    int cycles = 1;                // scan ticks to run
    std::string file;              // where the PNG goes
};

// Builds the console window as the request sets it up, runs one "calcul" (or, for a scan
// snapshot, switches auto-adaptation on and runs request.cycles scan ticks), and saves a PNG of
// the whole window, menu bar included, to request.file. Makes its own application
// object when there is none, on the offscreen platform when no display is set. Gives nothing on
// success; on failure (the picture could not be written, or the charts never drew) one line
// naming the file and saying why, and an old file of that name keeps its bytes.
std::optional<std::string> writeConsoleSnapshot(const SnapshotRequest& request);
