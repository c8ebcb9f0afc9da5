#pragma once

#include "tools/beamform/tool_request.h"

class TextOutput;

// Runs a stream, table or scene request on a fresh engine (knobs applied first, then the cycles)
// and writes what the tool prints to out: the CSV cycle by cycle, the summary or the table after
// the last cycle; a measure request needs no engine, nor do the lesson commands. Stops early once
// out has failed. Throws std::runtime_error for a measurement or a scene that gives a number that
// is not finite, before writing any of its table. Returns false when lesson check found an
// expectation that does not hold.
bool runRequest(const ToolRequest& request, TextOutput& out);
