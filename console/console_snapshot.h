#pragma once

#include <string>

#include "io/console_setup.h"
#include "io/teaching_view.h"

// What a picture of the console shows, and how it is encoded.
struct ConsolePicture {
    enum class Subject { Window, Beams, Envelope, Polar };  // the whole window, or one chart
    enum class Format { Png, Svg };
    Subject subject = Subject::Window;
    Format format = Format::Png;
    ConsoleSetup setup;               // knobs, sliders and check boxes
    TeachingView view;                // what is shown beside the design; none by default
    bool scan = false;                // scan ticks (auto-adaptation) instead of one "calcul"
    int cycles = 1;                   // scan ticks
    int width = 1600, height = 1000;  // a chart: its pixels
    double scale = 1.0;               // the window: this many times its size
};

// A picture encoded for its file, or why there is none.
struct PictureOutcome {
    std::string bytes;
    std::string failure;  // one line; empty on success
};

// Draws the picture asked for, PNG or SVG as request.format says: builds the console window,
// sets its controls as request.setup says (through the controls, so that their handlers light
// the lamps and set the beam window), runs one "calcul" or, with request.scan, switches
// auto-adaptation on and runs request.cycles scan ticks, and waits for the charts to draw. Then
// the window is drawn whole, menu bar included, request.scale times its size; a chart is laid
// out at request.width x request.height pixels, its text as large beside the plot as on the
// console.
//
// Makes its own application object when there is none, always on the offscreen platform: the
// tool needs no display, whatever DISPLAY or WAYLAND_DISPLAY say. Writes no file.
PictureOutcome renderConsolePicture(const ConsolePicture& request);
