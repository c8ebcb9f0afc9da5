#pragma once

#include "tools/beamform/tool_request.h"

class TextOutput;

// Runs a stream, table or scene request on a fresh engine (knobs applied first, then the cycles)
// and writes what the tool prints to out: the CSV cycle by cycle, the summary or the table after
// the last cycle; a measure request needs no engine. Stops early once out has failed. Throws
// std::runtime_error for a measurement or a scene that gives a number that is not finite, before
// writing any of its table.
void runRequest(const ToolRequest& request, TextOutput& out);
