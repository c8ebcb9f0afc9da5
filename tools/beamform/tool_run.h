#pragma once

#include <string>

#include "beamform/tool_request.h"

// Runs a manual or scan request on a fresh engine (knobs applied first, then the cycles) and
// returns everything the tool prints: the CSV stream or the summary.
std::string runRequest(const ToolRequest& request);
