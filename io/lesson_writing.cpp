/*
 * Turns a LessonState into lesson text: a `format = 1` line, then `key = value` lines in a fixed
 * order (target and jammer, window and analysis, each beam's amplitude and phase, snr and inr, the
 * teaching switches, selection, auto, calcul). Beam positions are written only where they differ
 * from a default-made OperatorSettings, and the flags only when on.
 */
#include "io/lesson_writing.h"

#include <charconv>

namespace {

std::string numberText(double value) {
    char text[32];
    // to_chars with no format gives the shortest text that reads back as the same double, so 0.1
    // is written as 0.1 rather than with its full binary expansion.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return {text, written.ptr};
}

const char* onOff(bool on) {
    return on ? "on" : "off";
}

void line(std::string& text, const std::string& key, const std::string& value) {
    text += key + " = " + value + "\n";
}

}  // namespace

std::string lessonText(const LessonState& state) {
    const OperatorSettings start;
    const OperatorSettings& settings = state.setup.settings;
    std::string text = "format = 1\n";
    if (state.setup.target) line(text, "target", numberText(*state.setup.target));
    if (state.setup.jammer) line(text, "jammer", numberText(*state.setup.jammer));
    if (settings.windowOn) line(text, "window", "on");
    if (settings.interferenceAnalysis) line(text, "analysis", "on");
    // Beams are named from 1: beam index 2's position is written as amplitude.3 or phase.3, and
    // only when it differs from the default's.
    for (int g = 0; g < kShownBeams; ++g) {
        const auto beam = static_cast<std::size_t>(g);
        const std::string number = std::to_string(g + 1);
        if (settings.amplitudePosition[beam] != start.amplitudePosition[beam])
            line(text, "amplitude." + number, std::to_string(settings.amplitudePosition[beam]));
        if (settings.phasePosition[beam] != start.phasePosition[beam])
            line(text, "phase." + number, std::to_string(settings.phasePosition[beam]));
    }
    if (state.setup.snrDb) line(text, "snr", numberText(*state.setup.snrDb));
    if (state.setup.inrDb) line(text, "inr", numberText(*state.setup.inrDb));
    for (const TeachingSwitch& item : teachingSwitches()) {
        if (const std::optional<bool> chosen = state.view.*item.chosen)
            line(text, item.name, onOff(*chosen));
    }
    if (state.view.selection) line(text, "selection", selectionName(*state.view.selection));
    if (state.autoAdaptation) line(text, "auto", "on");
    if (state.calculRan) line(text, "calcul", "on");
    return text;
}
