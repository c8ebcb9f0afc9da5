// Arbitrary argument vectors (NUL-separated) through the tool's parser and, when accepted,
// through a run: the outcome is a refusal of one line or a complete stream, never a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "beamform/command_line.h"
#include "beamform/tool_run.h"

namespace {

// Names the broken invariant before stopping, so a crash report says what went wrong.
#define check(condition)   \
    ((condition) ? void(0) \
                 : (std::fprintf(stderr, "invariant broken: %s\n", #condition), std::abort()))

int cycleLines(const ToolRequest& r, int windowBeams) {
    const int beams = r.mode == ToolRequest::Mode::Manual ? 16 : windowBeams;
    const int polar = r.mode == ToolRequest::Mode::Manual ? 64 : 32;
    return 18 + polar + 32 * beams + 32;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    const ParseOutcome o = parseCommandLine(args);
    if (o.kind == ParseOutcome::Kind::Error) {
        check(o.error.rfind("beamform: ", 0) == 0);
        check(o.error.find('\n') == std::string::npos);
        return 0;
    }
    if (o.kind == ParseOutcome::Kind::Help) return 0;
    const ToolRequest& r = o.request;
    check(r.cycles >= 1);
    check(!r.target || (*r.target >= 0 && *r.target <= 90));
    check(!r.jammer || (*r.jammer >= 0 && *r.jammer <= 90));
    if (r.mode == ToolRequest::Mode::Snapshot || r.cycles > 3) return 0;  // keep each input fast

    const std::string out = runRequest(r);
    if (r.summary) {
        check(out.find("envelope over bins 0..511") != std::string::npos);
        return 0;
    }
    check(out.rfind("op,chart,channel,x,y\n", 0) == 0);
    long lines = 0;
    for (char c : out)
        lines += c == '\n';
    check(out.back() == '\n');
    // A scan window holds 3 beams, or 16 with interference analysis.
    const int window = r.settings.interferenceAnalysis ? 16 : 3;
    check(lines == 1 + static_cast<long>(r.cycles) * cycleLines(r, window));
    check(out.find("nan") == std::string::npos && out.find("inf") == std::string::npos);
    return 0;
}
