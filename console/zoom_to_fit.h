#pragma once

#include <QSize>
#include <string>
#include <utility>
#include <vector>

#include "console/window_geometry.h"

// --zoom fit. Qt reads its scale factor (QT_SCALE_FACTOR) once, when the application object is
// made, and no screen can be measured before there is one. So the console is started twice: a
// first application object at zoom 1 measures the screen the window will open on and finds the
// zoom, then the program replaces itself (exec, the same process) with a run at that zoom.
//
// Not a second application object in the same process: Qt expects one per process, and what it
// starts once per process (its D-Bus connection thread, which accessibility speaks through, the
// input-method and platform-theme plugins) is not promised to come back for another one. A fresh
// program image starts them as any start does, and keeps the process id a desktop launcher or a
// script waits on; the price is one more connection to the display, a few tenths of a second.

struct MeasuredZoom {
    double zoom = 1.0;
    std::string program;  // this program's file, to start again
    // The launcher's start-up tokens (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN) as the process
    // got them: Qt takes them out of the environment when it connects to the display, and the
    // measuring run shows no window to spend them on. The run that does must have them, or the
    // launcher's "starting" feedback waits for its time-out and the window may open behind.
    std::vector<std::pair<std::string, std::string>> launchTokens;
};

// Measures with a short-lived application object over a copy of the arguments, so that Qt's own
// (-platform, -display) apply to it as they will to the console; QT_SCALE_FACTOR must be 1 by
// then. `design` is the window's client area with its menu bar at zoom 1. Should there be no
// display, Qt ends the process while making the application object (see DisplayOpening).
MeasuredZoom measureZoomToFit(int argc, char** argv, const WindowGeometry& asked, QSize design);

// The arguments the program restarts with: those it was given, then --zoom=<zoom>, which holds
// as the last --zoom does.
std::vector<std::string> argumentsAtZoom(const std::vector<std::string>& given, double zoom);

// Replaces this process by `program` run with `arguments` (the first is its name). Returns only
// if that failed, with the line that says why.
// The launch tokens are put back into the environment first.
std::string restartAs(const MeasuredZoom& measured, const std::vector<std::string>& arguments);
