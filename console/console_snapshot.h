#pragma once

#include "tool_request.h"

// Builds the console window as the request sets it up, runs one "calcul" (or, for a scan
// snapshot, switches auto-adaptation on and runs request.cycles scan ticks), and saves a PNG of
// the whole window, menu bar included, to request.snapshotFile. Makes its own application
// object when there is none, on the offscreen platform when no display is set. Returns 0; on
// failure (the picture could not be written, or the charts never drew) prints one line naming
// the file to the standard error stream and returns 1.
int writeConsoleSnapshot(const ToolRequest& request);
