/*
 * Replays a lesson on one engine and compares each section's readouts with its expectations. The
 * opening and the steps are walked in order, each applied over the state the one before left. The
 * knobs are turned again and the requested cycles run into a discarding port. The scene is then
 * analysed from the last cycle's beams, and each miss is added as one line of failures.
 */
#include "tools/beamform/lesson_check.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/beam_choice.h"
#include "engine/beamforming_engine.h"
#include "io/printable_text.h"
#include "tools/beamform/csv_port.h"

namespace {

std::string numberText(double value) {
    char text[32];
    return std::string(shortestText(value, text));
}

bool holds(const LessonExpectation& expectation, std::optional<double> got) {
    // An expectation of an empty cell holds only when the readout has no value.
    if (expectation.emptyCell) return !got;
    // Written so that a NaN fails.
    return got && std::fabs(*got - expectation.value) <= expectation.tolerance;
}

std::string expectedText(const LessonExpectation& expectation) {
    if (expectation.emptyCell) return "an empty cell";
    return numberText(expectation.value) + " ± " + numberText(expectation.tolerance);
}

}  // namespace

LessonCheck checkLesson(const Lesson& lesson) {
    LessonCheck check;
    auto engine = std::make_unique<BeamformingEngine>();
    NoLamps lamps;
    DiscardingPort port;
    // The opening is kept apart from the steps, so pointers put both into one ordered list without
    // copying any section.
    std::vector<const LessonSection*> sections{&lesson.opening};
    for (const LessonSection& step : lesson.steps)
        sections.push_back(&step);
    LessonState state;
    for (const LessonSection* section : sections) {
        state = afterSection(state, *section);
        // The knobs as the console's handlers leave them: the scan's beams for the next tick.
        turnKnobs(state.setup, state.view.selection.value_or(BeamSelection::Sector), *engine,
                  lamps);
        // A section can run both cycles: first its manual "calcul", then a scan tick when
        // auto-adaptation is on.
        if (section->calcul) engine->manualCycle(state.setup.settings, port);
        if (state.autoAdaptation) engine->scanCycle(state.setup.settings, port);
        // A section without expectations still changes the state and the engine, and later
        // sections build on that.
        if (section->expectations.empty()) continue;

        const SceneReport report = analyseScene(sceneOf(state.setup), engine->lastCycleBeams());
        for (const LessonExpectation& expectation : section->expectations) {
            ++check.expectations;
            const std::optional<double> got =
                readoutValue(expectation.readout, state.setup.settings.windowOn, report);
            if (holds(expectation, got)) continue;
            // The lesson's source passes through printable before it goes into the report line.
            check.failures += printable(lesson.source) + ":" + std::to_string(expectation.line) +
                              ": " + readoutName(expectation.readout) + " expected " +
                              expectedText(expectation) + ", got " +
                              (got ? numberText(*got) : std::string("an empty cell")) + "\n";
        }
    }
    return check;
}
