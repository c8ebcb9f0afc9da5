#pragma once

#include <string>

#include "beamform/tool_request.h"

// A picture encoded for its file, or why there is none.
struct PictureOutcome {
    std::string bytes;
    std::string failure;  // one line; empty on success
};

// Draws what a plot or snapshot request asks for, PNG or SVG as request.format says:
// builds the console window, sets its controls as request.setup says (through the controls, so
// that their handlers light the lamps and set the beam window), runs one "calcul" or, with
// request.scan, switches auto-adaptation on and runs request.cycles scan ticks, and waits for
// the charts to draw. Then a snapshot is the whole window, menu bar included, request.scale
// times its size; a plot is the one chart laid out at request.width x request.height pixels,
// its text as large beside the plot as on the console.
//
// Makes its own application object when there is none, always on the offscreen platform: the
// tool needs no display, whatever DISPLAY or WAYLAND_DISPLAY say. Writes no file.
PictureOutcome renderConsolePicture(const ToolRequest& request);
