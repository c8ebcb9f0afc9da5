#pragma once

#include <string>
#include <vector>

#include "tools/beamform/tool_request.h"

// What the command line asks for: a run, the usage text, the version, or a refusal naming the
// bad argument.
struct ParseOutcome {
    enum class Kind { Run, Help, Version, Error };
    Kind kind = Kind::Run;
    ToolRequest request;
    std::string error;  // one line, without a trailing newline
};

// Parses the arguments after the program name. Never throws for bad input.
ParseOutcome parseCommandLine(const std::vector<std::string>& args);

// The usage text printed by --help.
std::string usageText();

// The line printed by --version: the program's name and version.
std::string versionText();
