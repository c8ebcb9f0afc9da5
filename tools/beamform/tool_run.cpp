/*
 * Carries out every command that writes to a TextOutput. Measure and the lesson commands return
 * early without an engine. Stream, table and scene build one engine, turn its knobs, and run the
 * cycles into a CSV port or a discarding port. They then print the scene table, the level table or
 * the summary from the engine's final state.
 */
#include "tools/beamform/tool_run.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/beam_choice.h"
#include "engine/beamforming_engine.h"
#include "engine/jammer_scene.h"
#include "io/printable_text.h"
#include "io/text_output.h"
#include "tools/beamform/csv_port.h"
#include "tools/beamform/lesson_check.h"
#include "tools/beamform/level_table.h"
#include "tools/beamform/measurement_tables.h"
#include "tools/beamform/summary.h"

namespace {

// Each built-in lesson's name and title (the English one where it has one), one a line.
std::string lessonList() {
    std::string text;
    for (const BuiltinLesson& builtin : builtinLessons()) {
        const LessonReading reading = parseLesson(builtin.text, builtin.name);
        // A built-in lesson that fails to parse throws, so no part of the list is returned.
        if (!reading.lesson) throw std::runtime_error("built-in lesson refused: " + reading.error);
        const LessonWords& english = reading.lesson->opening.english;
        const std::string& title =
            english.title.empty() ? reading.lesson->opening.french.title : english.title;
        std::string name = builtin.name;
        // Pads the name to 24 columns with at least two spaces. A 5-character name becomes 24
        // characters; a 30-character name becomes 32.
        name.resize(std::max<std::size_t>(name.size() + 2, 24), ' ');
        text += name + title + '\n';
    }
    return text;
}

// Lesson by lesson: its failures, or one line saying that all of it held.
bool checkLessons(const std::vector<Lesson>& lessons, TextOutput& out) {
    bool allHeld = true;
    for (const Lesson& lesson : lessons) {
        // Once a write has failed, the lessons after it are not checked.
        if (out.failed()) break;
        const LessonCheck check = checkLesson(lesson);
        if (check.passed()) {
            out.write(printable(lesson.source) + ": " + std::to_string(check.expectations) +
                      (check.expectations == 1 ? " expectation holds\n" : " expectations hold\n"));
        } else {
            out.write(check.failures);
            allHeld = false;
        }
    }
    return allHeld;
}

}  // namespace

bool runRequest(const ToolRequest& request, TextOutput& out) {
    switch (request.command) {
        case ToolRequest::Command::Measure:
            out.write(lobeTable(request.setup.settings.windowOn, request.beam));
            return true;
        case ToolRequest::Command::LessonList:
            out.write(lessonList());
            return true;
        case ToolRequest::Command::LessonShow:
            out.write(request.lessonText);
            return true;
        case ToolRequest::Command::LessonCheck:
            return checkLessons(request.lessons, out);
        // Stream, Table and Scene go on to the engine path below.
        default:
            break;
    }
    auto engine = std::make_unique<BeamformingEngine>();
    NoLamps lamps;  // the tool has no lamps to light
    // The knobs are turned once, before any cycle runs.
    turnKnobs(request.setup, request.view.selection, *engine, lamps);

    // Only Stream without --summary writes CSV lines during the cycles. Every other request runs
    // its cycles into the discarding port and prints afterwards.
    const bool streaming = request.command == ToolRequest::Command::Stream && !request.summary;
    DiscardingPort discard;
    // CsvPort writes the header when it is constructed, so it is made only when streaming.
    std::unique_ptr<CsvPort> csv = streaming ? std::make_unique<CsvPort>(out) : nullptr;
    ChartPort& port = csv ? static_cast<ChartPort&>(*csv) : discard;
    for (int cycle = 0; cycle < request.cycles && !out.failed(); ++cycle) {
        if (request.scan) {
            engine->scanCycle(request.setup.settings, port);
        } else {
            engine->manualCycle(request.setup.settings, port);
        }
    }
    // After streaming, or once output has failed, nothing more is printed.
    if (streaming || out.failed()) return true;
    if (request.command == ToolRequest::Command::Scene) {
        const Scene scene = sceneOf(request.setup);
        out.write(sceneTable(analyseScene(scene, engine->lastCycleBeams())));
        return true;
    }

    // A scan cycle computes only the engine's active window of beams, so only those are shown. A
    // manual cycle shows every beam.
    const int first = request.scan ? engine->active.first : 0;
    const int last = request.scan ? engine->active.last : kShownBeams - 1;
    if (request.command == ToolRequest::Command::Table) {
        writeLevelTable(*engine, first, last, request.allBins, out);
    } else {
        out.write(summarize(*engine, request.scan ? "scan" : "manual", first, last));
    }
    return true;
}
