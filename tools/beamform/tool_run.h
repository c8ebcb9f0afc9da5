#pragma once

#include "tools/beamform/tool_request.h"

class TextOutput;

// Runs a stream or table request on a fresh engine (knobs applied first, then the cycles) and
// writes what the tool prints to out: the CSV cycle by cycle, the summary or the table after the
// last cycle. Stops early once out has failed.
void runRequest(const ToolRequest& request, TextOutput& out);
