// Arbitrary argument vectors (NUL-separated) through the console's and the tool's parsers and,
// when the tool accepts them, through a run: the outcome is a refusal of one line or a complete
// stream or table, never a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console_options.h"
#include "io/text_output.h"
#include "tools/beamform/command_line.h"
#include "tools/beamform/tool_run.h"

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
    const int beams = r.scan ? windowBeams : 16;
    const int polar = r.scan ? 32 : 64;
    return 18 + polar + 32 * beams + 32;
}

long count(const std::string& text, char c) {
    long n = 0;
    for (char k : text)
        n += k == c;
    return n;
}

// The same arguments on the console's command line: a refusal of one line, or options in range
// and an argv that still ends in a null pointer.
void checkConsoleOptions(const std::vector<std::string>& args) {
    std::vector<std::string> strings{"beamformer"};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(strings.size());
    const ConsoleOptions o = takeConsoleOptions(argc, argv.data());
    if (!o.error.empty()) {
        check(o.error.rfind("beamformer: ", 0) == 0);
        check(readsAsOneOrderedLine(o.error));
        return;
    }
    check(argc >= 1 && argc <= static_cast<int>(strings.size()));
    check(argv[static_cast<std::size_t>(argc)] == nullptr);
    // A lesson file given alone that does not read is said in the window, on one line.
    check(o.lessonRefusal.empty() == o.refusedLessonFile.empty());
    check(o.lessonRefusal.empty() || (!o.lesson && readsAsOneOrderedLine(o.lessonRefusal)));
    check(!o.zoom || (*o.zoom >= 1.0 && *o.zoom <= 3.0));
    check(!o.geometry.width || *o.geometry.width > 0);
    check(!o.geometry.height || *o.geometry.height > 0);
    check(o.geometry.x.has_value() == o.geometry.y.has_value());
    check(!o.setup.target || (*o.setup.target >= 0 && *o.setup.target <= 90));
    check(!o.setup.jammer || (*o.setup.jammer >= 0 && *o.setup.jammer <= 90));
    check(!o.setup.snrDb || (*o.setup.snrDb >= -50 && *o.setup.snrDb <= 80));
    check(!o.setup.inrDb || (*o.setup.inrDb >= -50 && *o.setup.inrDb <= 80));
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
    checkConsoleOptions(args);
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
    check(!r.setup.target || (*r.setup.target >= 0 && *r.setup.target <= 90));
    check(!r.setup.jammer || (*r.setup.jammer >= 0 && *r.setup.jammer <= 90));
    check(!r.beam || (*r.beam >= 0 && *r.beam < 16));
    using Command = ToolRequest::Command;
    if (r.command == Command::Plot || r.command == Command::Snapshot) {
        check(!r.file.empty());
        check(r.width >= 64 && r.width <= 8192 && r.height >= 64 && r.height <= 8192);
        check(r.scale >= 0.25 && r.scale <= 4);
        return 0;  // drawing needs the window toolkit: the tests draw
    }
    if (r.cycles > 3) return 0;  // keep each input fast

    StringOutput out;
    runRequest(r, out);
    const std::string& text = out.text();
    check(!text.empty() && text.back() == '\n');
    check(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos);
    if (r.command == Command::Measure) {
        const long rows = r.beam ? 1 : 16;
        check(count(text, '\n') == 1 + rows);
        check(count(text, ',') == 7 * (1 + rows));
        return 0;
    }
    if (r.command == Command::Scene) {
        check(count(text, '\n') == 1 + 21);
        check(count(text, ',') == 4 * (1 + 21));
        return 0;
    }
    if (r.command == Command::Table) {
        const long rows = r.allBins ? 512 : 32;
        check(count(text, '\n') == 1 + rows);
        check(count(text, ',') == 18 * (1 + rows));
        return 0;
    }
    if (r.summary) {
        check(text.find("envelope over bins 0..511") != std::string::npos);
        return 0;
    }
    check(text.rfind("op,chart,channel,x,y\n", 0) == 0);
    // A scan window holds 3 beams, or 16 with interference analysis.
    const int window = r.setup.settings.interferenceAnalysis ? 16 : 3;
    check(count(text, '\n') == 1 + static_cast<long>(r.cycles) * cycleLines(r, window));
    return 0;
}
