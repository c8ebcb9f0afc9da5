#pragma once

#include <string>

#include "io/console_setup.h"
#include "io/teaching_view.h"

// What a picture of the console shows, and how it is encoded.
struct ConsolePicture {
    enum class Subject { Window, Beams, Envelope, Polar };  // the whole window, or one chart
    enum class Format { Png, Svg, Pdf };                    // a window is drawn as PNG or PDF
    // Dark: the charts as on the console's screen. Light: the charts on white, each trace in
    // its colour for paper; the rest of the window stays as it is.
    enum class Theme { Dark, Light };
    // The console's texts: its design's French, or its English translation.
    enum class Language { French, English };
    Subject subject = Subject::Window;
    Format format = Format::Png;
    Theme theme = Theme::Dark;
    Language language = Language::French;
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

// Draws the picture asked for, in request.format: builds the console window,
// sets its controls as request.setup says (through the controls, so that their handlers light
// the lamps and set the beam window), runs one "calcul" or, with request.scan, switches
// auto-adaptation on and runs request.cycles scan ticks, and waits for the charts to draw. Then
// the window is drawn whole, menu bar included, request.scale times its size; a chart is laid
// out at request.width x request.height pixels, its text as large beside the plot as on the
// console.
//
// Makes its own application object when there is none, always on the offscreen platform: the
// tool needs no display, whatever DISPLAY or WAYLAND_DISPLAY say; it then speaks
// request.language. An application already there keeps the language it has. Writes no file.
// An SVG of the whole window is refused with a failure.
PictureOutcome renderConsolePicture(const ConsolePicture& request);
