#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "command_line.h"
#include "console_snapshot.h"
#include "tool_run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseOutcome outcome = parseCommandLine(args);
    switch (outcome.kind) {
        case ParseOutcome::Kind::Help:
            std::fputs(usageText(), stdout);
            return 0;
        case ParseOutcome::Kind::Error:
            std::fprintf(stderr, "%s\n", outcome.error.c_str());
            return 2;
        case ParseOutcome::Kind::Run:
            break;
    }
    try {
        const ToolRequest& r = outcome.request;
        if (r.mode == ToolRequest::Mode::Snapshot) {
            return writeConsoleSnapshot(
                {r.settings, r.target, r.jammer, r.scanSnapshot, r.cycles, r.snapshotFile});
        }
        const std::string text = runRequest(outcome.request);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "beamform: %s\n", e.what());
        return 1;
    }
}
