// The tool started from a lesson gives what the same options on its command line give; lesson
// check walks a lesson's steps and says which expectations fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "io/lesson.h"
#include "io/text_output.h"
#include "tests/support/scratch_folder.h"
#include "tools/beamform/command_line.h"
#include "tools/beamform/lesson_check.h"
#include "tools/beamform/tool_run.h"

namespace {

// A scratch folder named beamform_lesson_ plus the process id. The lesson files written into it
// are removed with it when the test ends.
struct LessonFolder : ScratchFolder {
    LessonFolder() : ScratchFolder("beamform_lesson_") {}

    // The stream is a temporary, so the text is flushed and the file closed before the full path
    // is returned for use on a command line.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string file = (path / name).string();
        std::ofstream(file) << text;
        return file;
    }
};

// Everything the tool would print for the command line; refusals fail the test.
std::string printed(const std::vector<std::string>& args) {
    // Parses the line, runs the request into a StringOutput and returns all it printed. A refused
    // line records a test failure and returns an empty string.
    const ParseOutcome outcome = parseCommandLine(args);
    EXPECT_EQ(outcome.kind, ParseOutcome::Kind::Run) << outcome.error;
    if (outcome.kind != ParseOutcome::Kind::Run) return {};
    StringOutput out;
    runRequest(outcome.request, out);
    return out.text();
}

// head is taken by value, so the caller's vectors stay unchanged and the grown copy is returned.
std::vector<std::string> joined(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// An opening and two steps. Step 2 builds on step 1: amplitude 3, phase 16 and the nearest
// selection still hold, while window goes off and jammer moves to 12.5. The opening's markers and
// measurements do not show in any of the equivalent option lists used with table, scene or
// measure.
const char kTwoSteps[] =
    "format = 1\n"
    "target = 30\n"
    "jammer = 35\n"
    "markers = on\n"
    "measurements = on\n"
    "[step 1]\n"
    "window = on\n"
    "amplitude.3 = -50\n"
    "phase.16 = 10\n"
    "selection = nearest\n"
    "[step 2]\n"
    "window = off\n"
    "jammer = 12.5\n"
    "analysis = on\n"
    "snr = 10\n"
    "inr = 40\n"
    "auto = on\n";

// One comparison: the command is run from the lesson at a step, then with the options the lesson
// comes to there, and both printed outputs must be equal.
struct SameAsOptions {
    const char* what;
    std::vector<std::string> command;  // without the lesson or the options
    int step;                          // 0: no --step
    std::vector<std::string> options;  // what the lesson at that step amounts to
};

TEST(LessonOnTheToolsLine, GivesTheTablesTheSameOptionsGive) {
    LessonFolder folder;
    const std::string lesson = folder.write("two.lesson", kTwoSteps);
    const std::vector<std::string> opening{"--target", "30", "--jammer", "35"};
    // Step 1's options are the opening's target and jammer plus the items step 1 adds.
    const std::vector<std::string> step1 =
        joined(opening,
               {"--window", "--amplitude", "3=-50", "--phase", "16=10", "--selection", "nearest"});
    // Less the powers, which only the scene takes on a command line.
    const std::vector<std::string> step2{"--target",    "30",      "--jammer",  "12.5",
                                         "--amplitude", "3=-50",   "--phase",   "16=10",
                                         "--selection", "nearest", "--analysis"};
    // The measure row gets only --window from step 1, so the lesson's target, jammer, amplitude,
    // phase and selection must leave measure's output unchanged. The scene row at step 2 adds the
    // powers and --scan to step 2's options.
    for (const SameAsOptions& c : {
             SameAsOptions{"the opening", {"table", "scan"}, 0, opening},
             SameAsOptions{"a step over the opening", {"table", "scan"}, 1, step1},
             SameAsOptions{"a switch turned off again", {"table", "manual"}, 2, step2},
             SameAsOptions{"the measure of the step's window", {"measure"}, 1, {"--window"}},
             // auto = on makes the scene scan, as --scan does.
             SameAsOptions{"the scene of a step that scans",
                           {"scene"},
                           2,
                           joined(step2, {"--snr", "10", "--inr", "40", "--scan"})},
             SameAsOptions{"the stream", {"scan", "--summary"}, 1, step1},
         }) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> fromLesson = joined(c.command, {"--lesson", lesson});
        // --step is added only for steps above 0, so the first row reads the lesson's opening
        // alone.
        if (c.step > 0) fromLesson = joined(fromLesson, {"--step", std::to_string(c.step)});
        const std::string expected = printed(joined(c.command, c.options));
        // printed returns an empty string on a refusal. Without this check, two refused lines
        // would compare equal and pass.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(printed(fromLesson), expected);
    }
}

TEST(LessonOnTheToolsLine, OptionsOnTheLineWinWhereverTheyStand) {
    LessonFolder folder;
    const std::string lesson = folder.write("two.lesson", kTwoSteps);
    // The expected output mixes both sources: jammer, amplitude and phase come from the lesson's
    // step 1, and target 20, no window and the sector selection come from the line.
    const std::string expected =
        printed({"table", "scan", "--target", "20", "--jammer", "35", "--amplitude", "3=-50",
                 "--phase", "16=10", "--selection", "sector"});
    // The two lines put --lesson and --step first or last and use both value forms. The line's
    // options win in either order.
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{"table", "scan", "--lesson", lesson, "--step", "1", "--target",
                                   "20", "--window=off", "--selection", "sector"},
          {"table", "scan", "--target=20", "--window=off", "--selection=sector", "--step=1",
           "--lesson=" + lesson}}) {
        EXPECT_EQ(printed(line), expected);
    }
}

// auto = on makes a scene scan; --scan=off asks for the "calcul" instead.
TEST(LessonOnTheToolsLine, ScanOffWinsOverTheLessonsAutoAdaptation) {
    LessonFolder folder;
    const std::string lesson =
        folder.write("scan.lesson", "format = 1\ntarget = 30\njammer = 35\nauto = on\n");
    // The calcul: a scene with the lesson's target and jammer and no scan.
    const std::string calcul = printed({"scene", "--target", "30", "--jammer", "35"});
    // auto = on alone makes the scene from the lesson differ from the calcul. --scan=off brings it
    // back even when it stands before --lesson, and --scan gives what --scan=on gives.
    EXPECT_NE(printed({"scene", "--lesson", lesson}), calcul);
    EXPECT_EQ(printed({"scene", "--scan=off", "--lesson", lesson}), calcul);
    EXPECT_EQ(printed({"scene", "--lesson", lesson, "--scan"}),
              printed({"scene", "--target", "30", "--jammer", "35", "--scan=on"}));
}

TEST(LessonOnTheToolsLine, WhatACommandCannotUseIsLeftUnused) {
    LessonFolder folder;
    // The same items on the command line are refused for a table or a scene: a lesson is
    // written for both programs.
    const std::string lesson = folder.write(
        "view.lesson", "format = 1\nmarkers = on\nfull = on\nmeasurements = on\nmvdr = on\n");
    // A table, a scene and a measure must each still run with this lesson. The lesson's markers,
    // full, measurements and mvdr are ignored for them instead of refused.
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{"table", "manual", "--lesson", lesson},
          {"scene", "--lesson", lesson},
          {"measure", "--lesson", lesson}}) {
        const ParseOutcome outcome = parseCommandLine(line);
        EXPECT_EQ(outcome.kind, ParseOutcome::Kind::Run) << line[0] << ": " << outcome.error;
    }
    // A picture draws the items; the measurements window is no picture's.
    const ParseOutcome plot = parseCommandLine({"plot", "beams", "b.png", "--lesson", lesson});
    ASSERT_EQ(plot.kind, ParseOutcome::Kind::Run) << plot.error;
    EXPECT_TRUE(plot.request.view.markers);
    EXPECT_TRUE(plot.request.view.wholeCurves);
    EXPECT_TRUE(plot.request.view.adaptivePattern);
    // measurements stays false for a plot: the lesson's measurements = on is dropped without
    // refusing the line.
    EXPECT_FALSE(plot.request.view.measurements);
}

struct LessonLineRefusal {
    std::vector<std::string> args;
    const char* says;
};

TEST(LessonOnTheToolsLine, RefusalsNameTheLessonTheLineAndTheFault) {
    LessonFolder folder;
    const std::string broken = folder.write("broken.lesson", "format = 1\ntarget = 95\n");
    const std::string lesson = folder.write("two.lesson", kTwoSteps);
    for (const LessonLineRefusal& c : {
             LessonLineRefusal{{"table", "manual", "--lesson", broken},
                               "broken.lesson:2: bad knob position '95' for target"},
             LessonLineRefusal{{"scene", "--lesson", lesson, "--step", "3"},
                               "has 2 steps: no step 3"},
             LessonLineRefusal{{"scene", "--step", "1"}, "--step needs --lesson"},
             LessonLineRefusal{{"scene", "--lesson"}, "--lesson needs a value"},
             LessonLineRefusal{{"scene", "--lesson", lesson, "--step", "0"}, "bad step '0'"},
             LessonLineRefusal{{"scene", "--lesson", "no-such"},
                               "no built-in lesson of that name: fft-beams"},
             LessonLineRefusal{{"lesson"}, "lesson needs check, list or show"},
             LessonLineRefusal{{"lesson", "teach"}, "unknown lesson command 'teach'"},
             LessonLineRefusal{{"lesson", "list", "fft-beams"}, "takes nothing more"},
             LessonLineRefusal{{"lesson", "list", "--all"}, "takes nothing more, got '--all'"},
             LessonLineRefusal{{"lesson", "show"}, "needs one built-in lesson's name"},
             LessonLineRefusal{{"lesson", "show", "fft-beams", "hann-window"}, "needs one"},
             LessonLineRefusal{{"lesson", "show", "no-such"}, "no built-in lesson named"},
             LessonLineRefusal{{"lesson", "check"}, "lesson check needs lessons"},
             LessonLineRefusal{{"lesson", "check", "--all"}, "not options: '--all'"},
             // One refused, none checked.
             LessonLineRefusal{{"lesson", "check", lesson, broken}, "broken.lesson:2:"},
         }) {
        const ParseOutcome outcome = parseCommandLine(c.args);
        // If a line runs when it should be refused, the message shows its last argument.
        ASSERT_EQ(outcome.kind, ParseOutcome::Kind::Error) << c.args.back();
        EXPECT_NE(outcome.error.find(c.says), std::string::npos) << outcome.error;
        EXPECT_EQ(outcome.error.find('\n'), std::string::npos) << outcome.error;
    }
}

TEST(LessonCheck, SaysWhereAnExpectationFailsAndWhatCameOut) {
    const LessonReading reading = parseLesson(
        "format = 1\n"
        "window = on\n"
        "expect = measure.beam9.coherent_gain_db -6.29 ± 0.01\n"
        "[step 1]\n"
        "window = off\n"
        "# beam 9's -3 dB width is 3.66 degrees without the window\n"
        "expect = measure.beam9.hpbw_deg 4 ± 0.1\n"
        "expect = measure.beam9.hpbw_deg 3.66 +- 0.01\n"
        "expect = measure.beam16.crossover_db 0 ± 1\n"
        "expect = measure.beam16.crossover_db empty\n"
        "expect = measure.beam15.crossover_db empty\n",
        "wrong.lesson");
    ASSERT_TRUE(reading.lesson) << reading.error;
    const LessonCheck check = checkLesson(*reading.lesson);
    EXPECT_EQ(check.expectations, 6);
    // Every digit of what came out, so that a near miss shows how near.
    EXPECT_TRUE(check.failures.starts_with(
        "wrong.lesson:7: measure.beam9.hpbw_deg expected 4 ± 0.1, got 3.660111"))
        << check.failures;
    EXPECT_NE(check.failures.find(
                  "\nwrong.lesson:9: measure.beam16.crossover_db expected 0 ± 1, got an empty "
                  "cell\n"),
              std::string::npos)
        << check.failures;
    EXPECT_NE(check.failures.find("\nwrong.lesson:11: measure.beam15.crossover_db expected an "
                                  "empty cell, got -3.91"),
              std::string::npos)
        << check.failures;
    // Three failures and three newlines: each failure is one line ending in a newline.
    EXPECT_EQ(std::count(check.failures.begin(), check.failures.end(), '\n'), 3);
}

// What the scene reads depends on the cycles the steps ran before it, as in the console.
TEST(LessonCheck, WalksTheStepsOnOneEngine) {
    // Step 1 runs no cycle, so its expectation fails on an empty cell. Step 2's calcul = on gives
    // -13.1257. Step 3 turns the window on and reads -21.9492 with step 2's calcul still standing,
    // so one engine carries through every step. The failures hold only step 1's line.
    const LessonReading reading = parseLesson(
        "format = 1\n"
        "target = 30\n"
        "jammer = 35\n"
        "[step 1]\n"
        "# no cycle has run: no beam serves the target\n"
        "expect = scene.served.sinr_db 0 ± 1000\n"
        "[step 2]\n"
        "calcul = on\n"
        "expect = scene.served.sinr_db -13.1257 ± 0.0001\n"
        "[step 3]\n"
        "# the calcul of step 2 still stands: every beam computed, beam 9 serves\n"
        "window = on\n"
        "expect = scene.served.sinr_db -21.9492 ± 0.0001\n",
        "walk.lesson");
    ASSERT_TRUE(reading.lesson) << reading.error;
    const LessonCheck check = checkLesson(*reading.lesson);
    EXPECT_EQ(check.failures,
              "walk.lesson:6: scene.served.sinr_db expected 0 ± 1000, got an empty cell\n");
}

// The name is the lesson's file name as given: whatever it holds, each failure stays one line.
TEST(LessonCheck, QuotesTheLessonsNameOnOneLine) {
    // The lesson's name holds a newline and an escape character. The failure shows them as \x0a
    // and \x1b and keeps the printable "[31m" as it is, so the only newline left is the one
    // closing the line. Peak 1 ± 0 is expected to fail here.
    const LessonReading reading =
        parseLesson("format = 1\nexpect = measure.beam1.peak_deg 1 ± 0\n", "a\nb\x1b[31m.lesson");
    ASSERT_TRUE(reading.lesson) << reading.error;
    const std::string failures = checkLesson(*reading.lesson).failures;
    EXPECT_TRUE(failures.starts_with("a\\x0ab\\x1b[31m.lesson:2: ")) << failures;
    EXPECT_EQ(std::count(failures.begin(), failures.end(), '\n'), 1);
}

// Each built-in lesson must pass its check, check at least one expectation and have at least one
// step.
TEST(LessonCheck, EveryBuiltInLessonHolds) {
    for (const BuiltinLesson& builtin : builtinLessons()) {
        const LessonReading reading = readLesson(builtin.name);
        ASSERT_TRUE(reading.lesson) << reading.error;
        const LessonCheck check = checkLesson(*reading.lesson);
        EXPECT_TRUE(check.passed()) << check.failures;
        // A lesson that checks nothing would pass whatever the programs show.
        EXPECT_GT(check.expectations, 0) << builtin.name;
        EXPECT_FALSE(reading.lesson->steps.empty()) << builtin.name;
        // In both languages, at the opening and at every step.
        std::vector<const LessonSection*> sections{&reading.lesson->opening};
        for (const LessonSection& step : reading.lesson->steps)
            sections.push_back(&step);
        for (const LessonSection* section : sections) {
            // where names the section as lesson:line, so a failure points at the opening or the
            // step lacking a title or text in French or English.
            const std::string where =
                builtin.name + std::string(":") + std::to_string(section->line);
            EXPECT_FALSE(section->french.title.empty()) << where;
            EXPECT_FALSE(section->english.title.empty()) << where;
            EXPECT_FALSE(section->french.text.empty()) << where;
            EXPECT_FALSE(section->english.text.empty()) << where;
        }
    }
}

// list must name each built-in lesson followed by a space. show must print each lesson's text
// exactly.
TEST(LessonCommands, ListNamesEachBuiltInLessonAndShowPrintsItWhole) {
    const std::string list = printed({"lesson", "list"});
    for (const BuiltinLesson& builtin : builtinLessons()) {
        EXPECT_NE(list.find(std::string(builtin.name) + " "), std::string::npos) << list;
        EXPECT_EQ(printed({"lesson", "show", builtin.name}), builtin.text);
    }
    // One line per built-in lesson. The size is cast so that it compares with std::count's signed
    // result.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'),
              static_cast<long>(builtinLessons().size()));
}

}  // namespace
