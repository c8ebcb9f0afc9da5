/*
 * Parses the console's command line in one pass: each argument is offered in turn to the on/off
 * switches, the lesson, set-up and teaching parsers, then the console's own zoom, language,
 * geometry and bare-file options, and whatever is left must be a Qt option, copied down towards
 * the front of argv. The first refused argument ends the parse with one error line. After the loop
 * a lesson, if one is asked for, is read and its state put under the command line's choices, and
 * argc is cut to what Qt keeps.
 */
#include "console/console_options.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "console/console_scale.h"
#include "console/qt_options.h"
#include "io/printable_text.h"

namespace {

// "--name value" or "--name=value": the value, and how many arguments the option took.
struct Valued {
    // matched is true when the argument names the option; missing is true when it is the last
    // argument and so has no value.
    bool matched = false;
    bool missing = false;
    std::string_view value;
    int taken = 0;
};

// The name must match exactly or be followed by '=': "--zoomed" is not "--zoom", "--zoom=2" gives
// "2" with taken 1, "--zoom 2" gives "2" with taken 2.
Valued valued(std::string_view name, int i, int argc, char** argv) {
    const std::string_view arg = argv[i];
    if (arg == name) {
        // Taken stays 1 so a caller could step past the name, though every caller here refuses it.
        if (i + 1 >= argc) return {true, true, {}, 1};
        return {true, false, argv[i + 1], 2};
    }
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
        return {true, false, arg.substr(name.size() + 1), 1};
    }
    return {};
}

// Every refusal starts with the program name, and the quoted text goes through printable so a
// stray control character in an argument cannot garble the line.
std::string refused(std::string_view what) {
    return "beamformer: " + printable(std::string(what));
}

}  // namespace

std::string consoleUsageText() {
    return std::string(
               "Usage: beamformer [options] [FILE.lesson]\n"
               "Shows the beamforming console, its controls set as the options say: a lesson\n"
               "can start from a desktop shortcut or a script line. A file named alone is a\n"
               "lesson file, opened as --lesson opens it.\n"
               "\n"
               "  --zoom fit          the whole console as large as its screen shows it whole\n"
               "  --zoom F            the whole console F times larger, F from 1 to 3 (1.5, 2)\n"
               "  --lang L            fr (the default) or en\n") +
           lessonOptionsHelp() + setupOptionsHelp() + teachingOptionsHelp() +
           "  --calcul            one \"calcul\" at start (--calcul=off: none, whatever a\n"
           "                      lesson says)\n"
           "  --auto              auto-adaptation switched on at start (--auto=off: off)\n"
           "  --help              print this text\n"
           "  --version           print the version\n"
           "\n"
           "Example: beamformer --zoom fit --target 30 --jammer 35 --window --auto\n"
           "         beamformer --lesson jammer-between-beams --step 2\n"
           "\n"
           "Without --zoom, QT_SCALE_FACTOR from the environment sets the size when it is\n"
           "from 1 to 3; any other value is ignored, with a line that says so.\n"
           "\n"
           "The console remembers its display menu (\"Affichage\") from one run to the next;\n"
           "its options above (--markers, --full, ...) change it for this run only. A lesson\n"
           "starts from the design's view and start values instead, with its own over them.\n"
           "\n"
           "Qt's own options (-platform, -display, ...) are accepted as well; the console's\n"
           "look is its own, whatever -style or -stylesheet say. -qwindowgeometry WxH+X+Y\n"
           "(or -geometry) sizes and places the window, always on the screen.\n";
}

std::string consoleVersionText() {
    return "beamformer " BEAMFORMING_VERSION "\n";
}

ConsoleOptions takeConsoleOptions(int& argc, char** argv) {
    ConsoleOptions options;
    // The helper parsers take the arguments as strings by index, so they see the untouched line
    // even after argv has been compacted.
    const std::vector<std::string> args(argv, argv + argc);
    // Asked for anywhere, as the tool does: printed whatever else the line holds, a refused
    // option or a lesson that will not read included.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") options.help = true;
        if (arg == "--version") options.version = true;
    }
    // Returning here leaves argc and argv as they came, so nothing else on the line is checked or
    // refused.
    if (options.help || options.version) return options;
    LessonOptions lessonOptions;
    // Where the set-up options stand, to lay them over a lesson's set-up once it is read.
    std::vector<std::size_t> setupAt;
    std::optional<bool> calcul, autoAdaptation;
    std::optional<std::string> bareLesson;
    // Starts at 1 so argv[0], the program's name, stays in place for Qt.
    int kept = 1;
    for (int i = 1; i < argc;) {
        const std::string_view arg = argv[i];
        // --calcul or --auto, alone or =on|off (a lesson's calcul = off, auto = off).
        if (const OptionText given = optionText(args[static_cast<std::size_t>(i)]);
            given.name == "--calcul" || given.name == "--auto") {
            // An on/off value other than on or off ends the parse; the last --calcul or --auto
            // given wins.
            const std::optional<bool> on = switchGiven(given);
            if (!on) {
                options.error = refused(notOnOrOff(given.name, *given.inlineValue));
                return options;
            }
            (given.name == "--calcul" ? calcul : autoAdaptation) = *on;
            ++i;
            continue;
        }
        // The order matters: an argument that an earlier parser takes never reaches a later one,
        // and a parser's error stops the parse even if a later parser would have accepted the
        // argument.
        const SetupOption lesson =
            takeLessonOption(args, static_cast<std::size_t>(i), lessonOptions);
        if (!lesson.error.empty()) {
            options.error = refused(lesson.error);
            return options;
        }
        if (lesson.taken > 0) {
            i += static_cast<int>(lesson.taken);
            continue;
        }
        const SetupOption setup = takeSetupOption(args, static_cast<std::size_t>(i), options.setup);
        if (!setup.error.empty()) {
            options.error = refused(setup.error);
            return options;
        }
        if (setup.taken > 0) {
            // Only the position is kept; setupUnderLine reads these arguments again over the
            // lesson's set-up.
            setupAt.push_back(static_cast<std::size_t>(i));
            i += static_cast<int>(setup.taken);
            continue;
        }
        const SetupOption teaching =
            takeTeachingOption(args, static_cast<std::size_t>(i), options.teaching);
        if (!teaching.error.empty()) {
            options.error = refused(teaching.error);
            return options;
        }
        if (teaching.taken > 0) {
            i += static_cast<int>(teaching.taken);
            continue;
        }
        if (arg == "--first-paint") {
            options.quitAfterFirstPaint = true;
            ++i;
            continue;
        }
        if (const Valued zoom = valued("--zoom", i, argc, argv); zoom.matched) {
            if (zoom.missing) {
                options.error = refused("--zoom needs fit or a factor from 1 to 3");
                return options;
            }
            // Each --zoom resets both fields, so the last one wins: "--zoom fit --zoom 2" ends
            // with zoom 2 and zoomToFit false, and "--zoom 4" is refused when consoleScale gives
            // no factor for it.
            options.zoomToFit = zoom.value == "fit";
            options.zoom = options.zoomToFit ? std::nullopt : consoleScale(zoom.value);
            if (!options.zoomToFit && !options.zoom) {
                options.error = refused("--zoom takes fit or a factor from 1 to 3, not '" +
                                        std::string(zoom.value) + "'");
                return options;
            }
            i += zoom.taken;
            continue;
        }
        if (const Valued lang = valued("--lang", i, argc, argv); lang.matched) {
            if (lang.missing) {
                options.error = refused("--lang needs fr or en");
                return options;
            }
            if (lang.value == "fr") {
                options.language = ConsoleOptions::Language::French;
            } else if (lang.value == "en") {
                options.language = ConsoleOptions::Language::English;
            } else {
                options.error =
                    refused("--lang takes fr or en, not '" + std::string(lang.value) + "'");
                return options;
            }
            i += lang.taken;
            continue;
        }
        // The console takes a window's geometry itself.
        if (isWindowGeometryOption(arg)) {
            // The geometry is always the next argument, never after '=', and the pair is not
            // passed on to Qt.
            if (i + 1 >= argc) {
                options.error = refused(std::string(arg) + " needs a geometry, WxH+X+Y");
                return options;
            }
            const std::optional<WindowGeometry> geometry = parseWindowGeometry(argv[i + 1]);
            if (!geometry) {
                options.error = refused(std::string(arg) +
                                        " takes a geometry WxH+X+Y (800x600, 800x600+0+0), not '" +
                                        argv[i + 1] + "'");
                return options;
            }
            options.geometry = *geometry;
            i += 2;
            continue;
        }
        // A bare argument is a lesson file, as a file manager passes it: a file whatever its
        // name, never a built-in lesson.
        if (!arg.empty() && arg[0] != '-') {
            if (bareLesson) {
                options.error = refused("one lesson at a time: '" + *bareLesson + "' and '" +
                                        std::string(arg) + "'");
                return options;
            }
            // A name that namesLessonFile rejects gets "./" in front, so "intro" becomes
            // "./intro".
            bareLesson = namesLessonFile(arg) ? std::string(arg) : "./" + std::string(arg);
            ++i;
            continue;
        }
        // The rest is Qt's, kept in order with its values; Qt would take a value even when it
        // looks like an option.
        const QtArgument qts = qtArgument(arg);
        if (qts == QtArgument::NotQts) {
            options.error = refused("unknown option '" + std::string(arg) + "' (see --help)");
            return options;
        }
        if (qts == QtArgument::WithValue) {
            if (i + 1 >= argc) {
                options.error = refused(std::string(arg) + " needs a value");
                return options;
            }
            // kept never passes i, so copying forward only overwrites slots already read; with
            // "prog -platform xcb" both arguments stay at 1 and 2 and kept becomes 3.
            argv[kept++] = argv[i++];
        }
        argv[kept++] = argv[i++];
    }
    // Checked after the loop because --lesson may come before or after the bare file.
    if (bareLesson && lessonOptions.lesson) {
        options.error = refused("one lesson at a time: '" + *lessonOptions.lesson + "' and '" +
                                *bareLesson + "'");
        return options;
    }
    if (bareLesson) lessonOptions.lesson = bareLesson;
    if (lessonOptions.lesson || lessonOptions.step) {
        LessonStart start = startLesson(lessonOptions);
        // A bare file that does not read is not a refusal: the console still starts, with the
        // command line's set-up and teaching and no lesson, and calcul and auto off unless given.
        if (!start.error.empty() && bareLesson) {
            options.refusedLessonFile = *bareLesson;
            options.lessonRefusal = printable(start.error);
            options.calcul = calcul.value_or(false);
            options.autoAdaptation = autoAdaptation.value_or(false);
            argc = kept;
            // Keeps argv null-terminated at its new length, as main's argv is; kept is at most
            // argc, so the slot is within the array.
            argv[argc] = nullptr;
            return options;
        }
        if (!start.error.empty()) {
            options.error = refused(start.error);
            return options;
        }
        // The lesson's set-up comes first and the set-up arguments found above are laid over it,
        // so "--lesson X --target 30" keeps the lesson's values but for the target.
        options.setup = setupUnderLine(start.state.setup, args, setupAt);
        options.teaching = options.teaching.laidOver(start.state.view);
        // An explicit --calcul or --auto wins over what the lesson's state says; without one the
        // lesson decides.
        options.calcul = calcul.value_or(start.state.calculRan);
        options.autoAdaptation = autoAdaptation.value_or(start.state.autoAdaptation);
        options.lesson = std::move(start.lesson);
        // Without --step the lesson starts at its opening, step 0.
        options.lessonStep = lessonOptions.step.value_or(0);
    } else {
        // Without a lesson both stay off unless the command line switches them on.
        options.calcul = calcul.value_or(false);
        options.autoAdaptation = autoAdaptation.value_or(false);
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}
