// Arbitrary bytes as a lesson file: refused in one line that names the file and a line of it, or
// read into a lesson whose every step has a state, whose every setting reads again on its own,
// and which line endings and a last newline do not change. Never a crash, a hang or a leak.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "io/lesson.h"

namespace {

// Names the broken invariant before stopping, so a crash report says what went wrong.
#define check(condition)   \
    ((condition) ? void(0) \
                 : (std::fprintf(stderr, "invariant broken: %s\n", #condition), std::abort()))

const std::string kSource = "fuzz.lesson";

// UTF-8 without a control character but those allowed: what a lesson's words may hold. Written
// apart from the parser's own check, byte by byte.
bool cleanText(std::string_view text, std::string_view allowed) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        if ((b < 0x20 || b == 0x7f) && allowed.find(static_cast<char>(b)) == std::string::npos)
            return false;
        if (b < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc2 ? 2 : 0;
        if (length == 0 || b > 0xf4 || i + length > n) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((s[i + k] & 0xc0) != 0x80) return false;
        const unsigned c1 = s[i + 1];
        if ((b == 0xe0 && c1 < 0xa0) || (b == 0xed && c1 > 0x9f) || (b == 0xf0 && c1 < 0x90) ||
            (b == 0xf4 && c1 > 0x8f))
            return false;
        if (b == 0xc2 && c1 <= 0x9f) return false;  // C1 controls
        i += length;
    }
    return true;
}

bool trimmedText(std::string_view text) {
    constexpr std::string_view kEdges = " \t\n";
    return text.empty() || (kEdges.find(text.front()) == std::string_view::npos &&
                            kEdges.find(text.back()) == std::string_view::npos);
}

void checkRefusal(const LessonReading& reading, std::string_view text) {
    check(!reading.lesson);
    const std::string& error = reading.error;
    check(error.starts_with(kSource + ":"));
    // One line; a tab of the lesson may stand in a quote (the programs escape what they print).
    check(cleanText(error, "\t"));
    const std::string_view rest = std::string_view(error).substr(kSource.size() + 1);
    if (rest.starts_with(" ")) return;  // the whole file
    const auto colon = rest.find(": ");
    check(colon != std::string_view::npos && colon > 0);
    long line = 0;
    for (char c : rest.substr(0, colon)) {
        check(c >= '0' && c <= '9');
        line = line * 10 + (c - '0');
        check(line <= 1'000'000);
    }
    long lines = 1;
    for (char c : text)
        lines += c == '\n';
    check(line >= 1 && line <= lines);
}

void checkState(const LessonState& state) {
    const ConsoleSetup& setup = state.setup;
    check(!setup.target || (*setup.target >= 0 && *setup.target <= 90));
    check(!setup.jammer || (*setup.jammer >= 0 && *setup.jammer <= 90));
    check(!setup.snrDb || (*setup.snrDb >= -50 && *setup.snrDb <= 80));
    check(!setup.inrDb || (*setup.inrDb >= -50 && *setup.inrDb <= 80));
    for (int p : setup.settings.amplitudePosition)
        check(p >= -100 && p <= 0);
    for (int p : setup.settings.phasePosition)
        check(p >= 0 && p <= 90);
}

void checkSection(const LessonSection& section) {
    for (const LessonWords* words : {&section.french, &section.english}) {
        check(cleanText(words->title, "\t"));
        check(cleanText(words->text, "\t\n"));
        check(trimmedText(words->title) && trimmedText(words->text));
    }
    std::set<std::string> keys;
    int line = section.line;
    for (const LessonSetting& setting : section.settings) {
        check(setting.line > line);
        line = setting.line;
        check(!setting.key.empty() && keys.insert(setting.key).second);
        check(trimmedText(setting.value));
        // Alone in a lesson of its own, it reads again as it stands.
        const LessonReading alone =
            parseLesson("format = 1\n" + setting.key + " = " + setting.value + "\n", kSource);
        check(alone.lesson && alone.lesson->opening.settings.size() == 1);
        check(alone.lesson->opening.settings[0] == (LessonSetting{2, setting.key, setting.value}));
    }
    for (const LessonExpectation& e : section.expectations) {
        check(e.line > section.line);
        check(std::isfinite(e.value) && std::isfinite(e.tolerance) && e.tolerance >= 0);
        check(readoutNamed(readoutName(e.readout)) == e.readout);
    }
}

void checkLesson(const Lesson& lesson, std::string_view text) {
    check(lesson.source == kSource);
    check(lesson.steps.size() <= static_cast<std::size_t>(kMostLessonSteps));
    checkSection(lesson.opening);
    int line = lesson.opening.line;
    for (const LessonSection& step : lesson.steps) {
        check(step.line > line);
        line = step.line;
        checkSection(step);
    }
    bool calculRan = false;
    for (int step = 0; step <= static_cast<int>(lesson.steps.size()); ++step) {
        LessonState state;
        bool applied = true;
        try {
            state = lesson.stateAt(step);
        } catch (...) {
            applied = false;  // a setting the lesson accepted, refused when its step applies
        }
        check(applied);
        checkState(state);
        const LessonSection& reached =
            step == 0 ? lesson.opening : lesson.steps[static_cast<std::size_t>(step - 1)];
        // A program started at the step runs the "calcul" any section up to it asked for.
        calculRan = calculRan || reached.calcul;
        check(state.calculRan == calculRan);
    }
    // Line endings and the last newline are the file's, not the lesson's.
    const std::string source(text);
    if (source.size() < kLargestLessonBytes)
        check(parseLesson(source + "\n", kSource).lesson == lesson);
    std::string crlf;
    for (char c : source)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (source.find('\r') == std::string::npos && crlf.size() <= kLargestLessonBytes)
        check(parseLesson(crlf, kSource).lesson == lesson);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LessonReading reading = parseLesson(text, kSource);
    if (!reading.lesson) {
        checkRefusal(reading, text);
        return 0;
    }
    check(reading.error.empty());
    checkLesson(*reading.lesson, text);
    return 0;
}
