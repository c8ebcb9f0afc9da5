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

// True when the message is UTF-8 without a character that could break the line or reorder
// it on a terminal: C0, DEL and C1 controls, U+2028/9, the bidirectional controls (U+200E/F,
// U+061C, U+202A..E, U+2066..9). Read byte by byte, apart from the code that escapes them.
bool readsAsOneOrderedLine(const std::string& message) {
    const auto* s = reinterpret_cast<const unsigned char*>(message.data());
    const std::size_t n = message.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        if (b < 0x20 || b == 0x7f) return false;
        if (b < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc2 ? 2 : 0;
        if (length == 0 || b > 0xf4 || i + length > n) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xc0) != 0x80) return false;
        }
        const unsigned c1 = s[i + 1], c2 = length > 2 ? s[i + 2] : 0;
        // Overlong forms, encoded surrogates and code points past U+10FFFF are not UTF-8.
        if ((b == 0xe0 && c1 < 0xa0) || (b == 0xed && c1 > 0x9f) || (b == 0xf0 && c1 < 0x90) ||
            (b == 0xf4 && c1 > 0x8f)) {
            return false;
        }
        if (b == 0xc2 && c1 <= 0x9f) return false;                                // C1
        if (b == 0xd8 && c1 == 0x9c) return false;                                // U+061C
        if (b == 0xe2 && c1 == 0x80 && (c2 == 0x8e || c2 == 0x8f)) return false;  // U+200E/F
        if (b == 0xe2 && c1 == 0x80 && c2 >= 0xa8 && c2 <= 0xae) return false;    // U+2028..202E
        if (b == 0xe2 && c1 == 0x81 && c2 >= 0xa6 && c2 <= 0xa9) return false;    // U+2066..2069
        i += length;
    }
    return true;
}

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
        check(readsAsOneOrderedLine(o.error));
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
