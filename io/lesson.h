#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/console_setup.h"
#include "io/readouts.h"
#include "io/teaching_view.h"

// A lesson: how both programs are set up, and the steps a class walks through, as a .lesson file
// writes it (UTF-8 `key = value` lines, `format = 1` first, `[step N]` sections; the manual page
// beamform-lesson(5)). A key is an option's name: `target = 30` is --target=30, `window = on` is
// --window, `amplitude.3 = -50` is --amplitude 3=-50. Read whole, or refused whole with one line
// naming the file, the line and the fault.

inline constexpr std::size_t kLargestLessonBytes = 1024 * 1024;
inline constexpr int kMostLessonSteps = 100;

// A line that sets something: `key = value`, the option --key=value.
struct LessonSetting {
    int line = 0;
    std::string key;    // as written: "target", "amplitude.3", "markers"
    std::string value;  // as written, without the spaces around it

    bool operator==(const LessonSetting&) const = default;
};

// `expect = NAME VALUE ± TOLERANCE` (or +-): after its section is applied, the readout NAME lies
// within TOLERANCE of VALUE; `expect = NAME empty`: the table leaves its cell empty (a receiver
// that lost the target, a crossing beyond 90 degrees).
struct LessonExpectation {
    int line = 0;
    Readout readout;
    double value = 0.0;
    double tolerance = 0.0;
    bool emptyCell = false;

    bool operator==(const LessonExpectation&) const = default;
};

// A title and a text in one language; a text's lines run on into paragraphs, parted by "\n\n".
struct LessonWords {
    std::string title;
    std::string text;

    bool operator==(const LessonWords&) const = default;
};

// The opening (what comes before the first [step N]) or one step.
struct LessonSection {
    int line = 1;         // the first line: 1 for the opening, the [step N] line for a step
    LessonWords french;   // title, text
    LessonWords english;  // title[en], text[en]; empty where the lesson gives none
    std::vector<LessonSetting> settings;  // in the file's order
    bool calcul = false;                  // `calcul = on`: one "calcul" once the section applies
    std::vector<LessonExpectation> expectations;

    bool operator==(const LessonSection&) const = default;
};

// How a lesson leaves the programs once a section is applied: what it names over the design's
// start values, whatever a program remembers from its last run.
struct LessonState {
    ConsoleSetup setup;           // window, analysis, amplitude.N, phase.N, target, jammer, ...
    TeachingChoice view;          // markers, degrees, selection, full, ...: only what it names
    bool autoAdaptation = false;  // auto
    // A "calcul" has run by then: the section reached, or one before it, asks for one. A program
    // started at the step runs one, so that it shows what walking the lesson shows.
    bool calculRan = false;

    bool operator==(const LessonState&) const = default;
};

// The state a section leaves, applied over the one before it.
LessonState afterSection(LessonState before, const LessonSection& section);

struct Lesson {
    std::string source;  // the file's name as given, or the built-in lesson's name
    LessonSection opening;
    std::vector<LessonSection> steps;  // [step 1], [step 2], ...

    // The state after the opening and steps 1..step, each applied on top of the one before
    // (0: the opening alone). step must lie in 0..steps.size().
    LessonState stateAt(int step) const;
    bool operator==(const Lesson&) const = default;
};

// A lesson, or the one line that refuses it: "SOURCE:LINE: fault" (no line for a fault of the
// whole file, such as its size).
struct LessonReading {
    std::optional<Lesson> lesson;
    std::string error;
};

// Parses a lesson's text; source names it in the lesson and in the refusal.
LessonReading parseLesson(std::string_view text, const std::string& source);

// A built-in lesson by name (see builtinLessons), else the file of that name: a name with a '/'
// or ending in ".lesson" is always a file. Never throws for bad input.
LessonReading readLesson(const std::string& nameOrFile);

// Whether a name is always a file, never a built-in lesson: it holds a '/' or ends in ".lesson".
bool namesLessonFile(std::string_view nameOrFile);

// The lessons compiled into both programs: their names and their whole texts.
struct BuiltinLesson {
    const char* name;
    std::string_view text;
};
std::span<const BuiltinLesson> builtinLessons();
// The one of that name; nothing when there is none.
const BuiltinLesson* builtinLessonNamed(std::string_view name);

// --lesson NAME|FILE and --step N as a command line gives them, wherever they stand on it: the
// rest of the line is laid over the lesson, whatever its order.
struct LessonOptions {
    std::optional<std::string> lesson;
    std::optional<int> step;  // 1..kMostLessonSteps

    bool operator==(const LessonOptions&) const = default;
};

// Reads args[i] (and its value) into options when it is --lesson or --step.
SetupOption takeLessonOption(const std::vector<std::string>& args, std::size_t i,
                             LessonOptions& options);

// What the command line's lesson starts the program with: the lesson read and its state at the
// step (the opening without --step); without --lesson, the design's start values and no lesson.
// A refusal is one line: the lesson's own ("FILE:LINE: fault"), --step without --lesson, or a
// step the lesson does not have.
struct LessonStart {
    std::optional<Lesson> lesson;
    LessonState state;
    std::string error;
};
LessonStart startLesson(const LessonOptions& options);

// The lesson's set-up with the command line's set-up options, those at setupAt in args, applied
// again over it: the line wins wherever it stands.
ConsoleSetup setupUnderLine(ConsoleSetup lessonSetup, const std::vector<std::string>& args,
                            std::span<const std::size_t> setupAt);

// The two options' lines in a usage text.
const char* lessonOptionsHelp();
