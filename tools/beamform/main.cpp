#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "beamform/command_line.h"
#include "beamform/tool_run.h"
#include "console_snapshot.h"

namespace {

// The snapshot's own request, field by field from the parsed one.
SnapshotRequest snapshotRequestOf(const ToolRequest& request) {
    SnapshotRequest snapshot;
    snapshot.settings = request.settings;
    snapshot.target = request.target;
    snapshot.jammer = request.jammer;
    snapshot.scan = request.scanSnapshot;
    snapshot.cycles = request.cycles;
    snapshot.file = request.snapshotFile;
    return snapshot;
}

}  // namespace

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
            const std::optional<std::string> failure = writeConsoleSnapshot(snapshotRequestOf(r));
            if (!failure) return 0;
            std::fprintf(stderr, "beamform: %s\n", printable(*failure).c_str());
            return 1;
        }
        const std::string text = runRequest(outcome.request);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "beamform: %s\n", printable(e.what()).c_str());
        return 1;
    }
}
