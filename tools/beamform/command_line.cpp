#include "beamform/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

const char kUsage[] =
    "usage: beamform manual|scan [options]\n"
    "       beamform snapshot FILE [--scan] [options]\n"
    "\n"
    "Runs the beamforming engine without a window and prints what the three charts receive,\n"
    "as CSV (op,chart,channel,x,y), or a summary; 'snapshot' writes a PNG of the console.\n"
    "\n"
    "options:\n"
    "  --window            Hann window on (\"fenetre hanning\")\n"
    "  --analysis          interference analysis on (\"Analyse interférence\")\n"
    "  --amplitude N=P     amplitude slider of beam N (1..16) at P (integer -100..0)\n"
    "  --phase N=P         phase slider of beam N (1..16) at P (integer 0..90, degrees)\n"
    "  --target DEG        target knob at DEG (0..90)\n"
    "  --jammer DEG        jammer knob at DEG (0..90)\n"
    "  --cycles K          run K cycles in a row (default 1)\n"
    "  --summary           print peak level and angle of each shown beam instead of CSV\n"
    "  --scan              snapshot only: auto-adaptation ticks instead of one \"calcul\"\n"
    "  --help              print this text\n";

// A failed parse: carries the one-line message up to parseCommandLine.
struct Refusal {
    std::string message;
};

// The whole text as one number of type T; nothing for an empty text, trailing characters,
// a value out of T's range, or a non-finite decimal.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

int integerIn(std::string_view text, long long lo, long long hi, const std::string& what) {
    const auto value = parseNumber<long long>(text);
    if (!value || *value < lo || *value > hi) throw Refusal{what};
    return static_cast<int>(*value);
}

// --amplitude N=P / --phase N=P: stores P for beam N-1.
void setSlider(std::array<int, kShownBeams>& positions, const std::string& option,
               const std::string& value, int lo, int hi, const char* quantity) {
    const auto eq = value.find('=');
    if (eq == std::string::npos) {
        throw Refusal{"bad value '" + value + "' for " + option + ": expected N=P"};
    }
    const std::string n = value.substr(0, eq);
    const std::string p = value.substr(eq + 1);
    const int beam = integerIn(
        n, 1, kShownBeams,
        "bad beam number '" + n + "' in " + option + " " + value + ": expected an integer 1..16");
    positions[beam - 1] =
        integerIn(p, lo, hi,
                  std::string("bad ") + quantity + " '" + p + "' in " + option + " " + value +
                      ": expected an integer " + std::to_string(lo) + ".." + std::to_string(hi));
}

double knobPosition(const std::string& option, const std::string& value) {
    const auto v = parseNumber<double>(value);
    if (!v || *v < 0.0 || *v > 90.0) {
        throw Refusal{"bad knob position '" + value + "' for " + option +
                      ": expected degrees from 0 to 90"};
    }
    return *v;
}

ToolRequest parse(const std::vector<std::string>& args) {
    if (args.empty()) throw Refusal{"missing mode: expected manual, scan or snapshot (see --help)"};
    ToolRequest r;
    std::size_t i = 1;
    const std::string& mode = args[0];
    if (mode == "manual") {
        r.mode = ToolRequest::Mode::Manual;
    } else if (mode == "scan") {
        r.mode = ToolRequest::Mode::Scan;
    } else if (mode == "snapshot") {
        r.mode = ToolRequest::Mode::Snapshot;
        if (args.size() < 2 || args[1].empty() || args[1].starts_with("--")) {
            throw Refusal{"snapshot needs a FILE to write the PNG to"};
        }
        r.snapshotFile = args[1];
        i = 2;
    } else {
        throw Refusal{"unknown mode '" + mode + "': expected manual, scan or snapshot"};
    }

    for (; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            inlineValue = option.substr(eq + 1);
            option.resize(eq);
        }
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw Refusal{option + " needs a value"};
            return args[++i];
        };
        auto flag = [&]() {
            if (inlineValue) throw Refusal{option + " takes no value, got '" + *inlineValue + "'"};
        };
        if (option == "--window") {
            flag();
            r.settings.windowOn = true;
        } else if (option == "--analysis") {
            flag();
            r.settings.interferenceAnalysis = true;
        } else if (option == "--summary") {
            flag();
            if (r.mode == ToolRequest::Mode::Snapshot) {
                throw Refusal{"--summary applies to manual and scan, not to snapshot"};
            }
            r.summary = true;
        } else if (option == "--scan") {
            flag();
            if (r.mode != ToolRequest::Mode::Snapshot) {
                throw Refusal{"--scan applies to snapshot only; use 'beamform scan'"};
            }
            r.scanSnapshot = true;
        } else if (option == "--amplitude") {
            setSlider(r.settings.amplitudePosition, option, value(), -100, 0, "amplitude");
        } else if (option == "--phase") {
            setSlider(r.settings.phasePosition, option, value(), 0, 90, "phase");
        } else if (option == "--target") {
            r.target = knobPosition(option, value());
        } else if (option == "--jammer") {
            r.jammer = knobPosition(option, value());
        } else if (option == "--cycles") {
            const std::string v = value();
            r.cycles = integerIn(
                v, 1, 1'000'000,
                "bad cycle count '" + v + "' for --cycles: expected an integer 1..1000000");
        } else {
            throw Refusal{"unknown option '" + args[i] + "' (see --help)"};
        }
    }
    return r;
}

// Characters that would break the line or reorder what follows: the C0, DEL and C1 controls,
// the line and paragraph separators, the bidirectional marks, embeddings, overrides and
// isolates, and the invisible format characters; surrogates and the non-characters U+FFFE and
// U+FFFF never belong.
bool isUnprintable(char32_t c) {
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return true;
    if (c == 0x00ad || c == 0x061c || c == 0x180e || c == 0xfeff) return true;
    return (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) ||
           (c >= 0x2060 && c <= 0x206f) || (c >= 0xd800 && c <= 0xdfff) ||
           (c >= 0xfff9 && c <= 0xfffb) || c == 0xfffe || c == 0xffff ||
           (c >= 0xe0000 && c <= 0xe007f);
}

// The code point of the UTF-8 sequence at text[i] and its length in bytes; length 0 when the
// bytes there are not UTF-8 (a stray continuation, an overlong form, a cut sequence, beyond
// U+10FFFF).
std::pair<char32_t, std::size_t> decodeUtf8(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, c = lead & 0x1f, smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, c = lead & 0x0f, smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return {0, 0};
    }
    if (i + length > text.size()) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(i + k) & 0x3f);
    }
    if (c < smallest || c > 0x10ffff) return {0, 0};
    return {c, length};
}

}  // namespace

// Arguments may hold any byte; the message must stay one line that reads as it is stored.
std::string printable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = decodeUtf8(text, i);
        char escape[16];
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += escape;
            ++i;
            continue;
        }
        if (!isUnprintable(c)) {
            out.append(text, i, length);
        } else if (c < 0x80) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c));
            out += escape;
        } else if (c <= 0xffff) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            std::snprintf(escape, sizeof escape, "\\U%08x", static_cast<unsigned>(c));
            out += escape;
        }
        i += length;
    }
    return out;
}

ParseOutcome parseCommandLine(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") return {ParseOutcome::Kind::Help, {}, {}};
    }
    try {
        return {ParseOutcome::Kind::Run, parse(args), {}};
    } catch (const Refusal& refusal) {
        return {ParseOutcome::Kind::Error, {}, "beamform: " + printable(refusal.message)};
    }
}

const char* usageText() {
    return kUsage;
}
