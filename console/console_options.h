#pragma once

#include <optional>
#include <string>

#include "console/window_geometry.h"
#include "io/console_setup.h"
#include "io/lesson.h"
#include "io/teaching_view.h"

// What the console's own command line asks for. Qt's options (-platform, -style, ...) are not
// ours: they stay in argv for the application object to take.
struct ConsoleOptions {
    enum class Language { French, English };

    // The whole console this many times larger, 1 to 3; when given, it wins over the
    // environment's QT_SCALE_FACTOR, even at 1.
    std::optional<double> zoom;
    // --zoom fit: the largest zoom at which the whole window fits its screen, found once the
    // screen can be measured; it wins over QT_SCALE_FACTOR as a factor does. A later --zoom
    // replaces it, as it replaces an earlier factor.
    bool zoomToFit = false;
    // -qwindowgeometry or -geometry: taken from Qt, which would ask the window system for any
    // size at all, and kept on the screen by the console.
    WindowGeometry geometry;
    // French whatever the system's locale: the console is a French instrument.
    Language language = Language::French;
    // --lesson NAME|FILE [--step N]: the lesson the console starts from, read whole; the options
    // below are its state at the step with the command line's laid over it.
    std::optional<Lesson> lesson;
    int lessonStep = 0;  // --step N, 0 for the opening
    // The controls as a lesson starts them: the tool's options, read by the same parser.
    ConsoleSetup setup;
    // --markers, --degrees, --selection: what the console shows beside its design, over what it
    // remembers from the last run, or over the design's view when a lesson starts it.
    TeachingChoice teaching;
    // --calcul: one "calcul" at start, as if the button had been pressed; a lesson asks for one
    // when a section up to its step does.
    bool calcul = false;
    // --auto: auto-adaptation switched on at start, as if the switch had been flipped.
    bool autoAdaptation = false;
    // Leave once the window has been painted, to time the start from outside.
    bool quitAfterFirstPaint = false;
    bool help = false;
    bool version = false;
    // Set when an argument is refused: one line naming it, and nothing else holds.
    std::string error;
    // A lesson file given alone (as a file manager passes it) that does not read: the console
    // starts without it and says why in a box, where a person who double-clicked it looks.
    std::string refusedLessonFile;
    std::string lessonRefusal;  // the one line, quoted to read in order: "FILE:LINE: fault"

    // The display menu at start: the command line's choice over what the last run left, or,
    // for a lesson, over the original view, so that the lesson shows what its text speaks of.
    TeachingView startingView(const TeachingView& remembered) const {
        return teaching.over(lesson ? TeachingView{} : remembered);
    }
};

// Takes the console's options out of argv (argc shrinks accordingly) and leaves Qt's in order.
// An argument that is neither the console's nor Qt's is refused here, before any display is
// opened. Never throws for bad input.
ConsoleOptions takeConsoleOptions(int& argc, char** argv);

// The usage text printed by --help.
std::string consoleUsageText();

// The line printed by --version: the program's name and version.
std::string consoleVersionText();
