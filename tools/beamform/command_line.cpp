/*
 * Turns the beamform tool's argument list into a ToolRequest, or into a help, version or error
 * outcome. parseCommandLine first looks for --help, -h or --version anywhere on the line.
 * Otherwise parse reads the command and its positional arguments with readCommand. It then offers
 * each remaining argument in turn to the lesson, set-up and teaching option readers, and finally
 * to the tool's own options. Every failure throws a Refusal holding one line, which only
 * parseCommandLine catches. Once all options are read, a named lesson is started under them, and
 * the checks that depend on scan, which a lesson can turn on, run last.
 */
#include "tools/beamform/command_line.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "engine/operator_settings.h"
#include "io/argument_text.h"
#include "io/printable_text.h"

namespace {

// The help's fixed head; usageText puts the lesson, set-up and teaching helpers' texts straight
// after its closing "options" heading.
const char kUsageHead[] =
    "usage: beamform manual|scan [options] [--summary]\n"
    "       beamform table manual|scan [options] [--bins shown|all]\n"
    "       beamform plot beams|envelope|polar FILE [--scan] [--size WxH] [--markers]\n"
    "                                              [--degrees] [--full] [--polar-grid]\n"
    "                                              [--mvdr [--inr DB]] [--theme T]\n"
    "                                              [--lang L] [options]\n"
    "       beamform snapshot FILE [--scan] [--scale F] [--markers] [--degrees] [--full]\n"
    "                              [--polar-grid] [--mvdr [--inr DB]] [--theme T]\n"
    "                              [--lang L] [options]\n"
    "       beamform measure [options] [--beam N]\n"
    "       beamform scene [options] [--snr DB] [--inr DB] [--scan] [--cycles K]\n"
    "       beamform lesson check NAME|FILE...\n"
    "       beamform lesson list\n"
    "       beamform lesson show NAME\n"
    "\n"
    "Runs the beamforming engine without a window.\n"
    "  manual, scan  print every point the three charts receive, as CSV (op,chart,channel,x,y),\n"
    "                cycle by cycle; or, with --summary, each shown beam's peak\n"
    "  table         print the levels after the last cycle, one row per bin:\n"
    "                bin,angle_deg,Faisceau1,faisceau2,...,faisceau16,envelope\n"
    "  plot          draw one chart after one \"calcul\" (or scan ticks) to FILE, .png, .svg\n"
    "                or .pdf\n"
    "  snapshot      draw the whole console to FILE, .png or .pdf\n"
    "  measure       print each shown beam's lobes as CSV, one row per beam (--window: with\n"
    "                the Hann window); angles in degrees, levels in dB below the beam's peak:\n"
    "    beam              the shown beam, 1..16\n"
    "    peak_deg          the direction in which the beam responds most\n"
    "    hpbw_deg          the width between the -3 dB points on either side of the peak\n"
    "    fnbw_deg          the width between the first minimum on either side of the peak\n"
    "    first_sidelobe_db the higher of the two lobes just outside the main lobe\n"
    "    max_sidelobe_db   the highest response outside the main lobe, within -90..90\n"
    "    crossover_db      where this beam's and the next beam's patterns cross (none for 16)\n"
    "    coherent_gain_db  how much the window lowers the peak (0 without it)\n"
    "                an empty cell: the crossing or minimum lies beyond +-90 degrees\n"
    "  scene         run one \"calcul\" (or scan ticks) with the knobs as given, then print,\n"
    "                as CSV, how each receiver hears a target and a jammer (plane waves at\n"
    "                the knobs' angles, 0 when not given) in white noise, at the powers\n"
    "                --snr and --inr give (--inr also sets the depth of the --mvdr\n"
    "                pattern's null in a plot or snapshot):\n"
    "    receiver            input (one element), beam1..beam16, served (the beam the\n"
    "                        cycle gives the target), best (highest SINR of the 16), mvdr\n"
    "                        (the adaptive weights R^-1 a), ideal (the target's beam, no\n"
    "                        jammer)\n"
    "    sinr_db             the output's signal over interference plus noise\n"
    "    target_response_db  its response towards the target, below its strongest\n"
    "    jammer_response_db  its response towards the jammer, below its strongest\n"
    "    note                target lost (response over 100 dB down: empty cells), beam N,\n"
    "                        no beam computed, jammer at the target's angle, no jammer\n"
    "  lesson check  walk each lesson's opening and steps in turn on one engine and check its\n"
    "                expect lines: one line per failed expectation (FILE:LINE: NAME expected\n"
    "                V ± T, got X) and exit 1; a line per lesson whose expectations all hold\n"
    "  lesson list   name the built-in lessons and their titles\n"
    "  lesson show   print a built-in lesson, to start one of your own from it\n"
    "                (beamform-lesson(5): the format)\n"
    "\n"
    "options (a lesson's keys are their names: target = 30 is --target 30):\n";

// The help's fixed tail. Its first lines name no option: they continue the helper text that
// usageText places just before it.
const char kUsageTail[] =
    "                      --mvdr draws on plot beams and snapshot, not on envelope or\n"
    "                      polar, --inr then setting how deep its null is; --snr is the\n"
    "                      scene's alone; --measurements, the console's window, is refused\n"
    "  --cycles K          run K cycles in a row (default 1; 1..1000000); plot, snapshot\n"
    "                      and scene: K scan ticks, with --scan\n"
    "  --summary           manual, scan: peak level and angle of each shown beam instead of CSV\n"
    "  --bins shown|all    table: the charts' 32 bins (0, 16, ..., 496; default) or 0..511\n"
    "  --scan              plot, snapshot, scene: K auto-adaptation ticks instead of one\n"
    "                      \"calcul\"; a lesson's auto = on does the same, --scan=off not\n"
    "  --beam N            measure: beam N (1..16) only\n"
    "  --size WxH          plot: picture size in pixels (default 1600x1000; 64..8192 each)\n"
    "  --scale F           snapshot: picture F times the window's size (0.25..4; default 1)\n"
    "  --theme T           plot, snapshot: dark (the screen's; default) or light, the charts\n"
    "                      on white for printing\n"
    "  --lang L            plot, snapshot: the console's texts in fr (default) or en\n"
    "  --help              print this text\n"
    "  --version           print the version\n"
    "\n"
    "exit status: 0 done; 1 a computation or a write failed (one line on stderr says which),\n"
    "or an expectation of lesson check failed;\n"
    "2 a bad argument (one line on stderr names it); 141 the reader of the output stopped\n"
    "early (| head), as for a tool stopped by a closed pipe.\n";

// Inclusive bounds on each side of --size, in pixels; readSize also builds its refusal message
// from them.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
// Inclusive bounds on --scale; the refusal message in parse spells out these same two numbers in
// its text.
constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 4.0;

// A failed parse: carries the one-line message up to parseCommandLine.
struct Refusal {
    // One line without the "beamform: " prefix; parseCommandLine adds it and passes the message
    // through printable.
    std::string message;
};

using Command = ToolRequest::Command;

// The command as the user typed it, for refusal messages. Stream is split by scan into manual or
// scan, and all three lesson commands report "lesson". The "?" is reached only by a value the
// switch does not name.
const char* commandName(Command command, bool scan) {
    switch (command) {
        case Command::Stream:
            return scan ? "scan" : "manual";
        case Command::Table:
            return "table";
        case Command::Plot:
            return "plot";
        case Command::Snapshot:
            return "snapshot";
        case Command::Measure:
            return "measure";
        case Command::Scene:
            return "scene";
        case Command::LessonCheck:
        case Command::LessonList:
        case Command::LessonShow:
            return "lesson";
    }
    return "?";
}

// The extension of the file's name in lower case, without the dot; empty when there is none (a
// name that is only ".png" has none: it is a hidden file's whole name).
std::string extensionOf(const std::string& file) {
    const std::string name = file.substr(file.rfind('/') + 1);
    const auto dot = name.rfind('.');
    // A dot at 0 starts a hidden file's name, and a missing dot means no extension; both give the
    // empty result, which matches no format below.
    if (dot == std::string::npos || dot == 0) return {};
    std::string extension = name.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// Chooses the picture format by extension, case-insensitively. svgToo is true only for plot, so a
// snapshot to "a.svg" is refused and the message lists only .png and .pdf.
ToolRequest::PictureFormat pictureFormat(const std::string& file, bool svgToo) {
    const std::string extension = extensionOf(file);
    if (extension == "png") return ToolRequest::PictureFormat::Png;
    if (extension == "pdf") return ToolRequest::PictureFormat::Pdf;
    if (svgToo && extension == "svg") return ToolRequest::PictureFormat::Svg;
    throw Refusal{"unsupported picture format '" + file + "': expected a " +
                  (svgToo ? std::string(".png, .svg or .pdf") : std::string(".png or .pdf")) +
                  " file name"};
}

// The FILE argument of plot and snapshot.
const std::string& fileArgument(const std::vector<std::string>& args, std::size_t i,
                                const char* command) {
    // An empty argument counts as a missing FILE, just like an argument list that ends early.
    if (args.size() <= i || args[i].empty()) {
        throw Refusal{std::string(command) + " needs a FILE to write the picture to"};
    }
    // An argument starting with "--" is taken as an option placed too early rather than as a file
    // name; the message shows the ./ prefix that names such a file.
    if (args[i].starts_with("--")) {
        throw Refusal{std::string(command) + " needs a FILE before its options, not '" + args[i] +
                      "' (a file of that name: ./" + args[i] + ")"};
    }
    return args[i];
}

// "1600x1000": two whole numbers of pixels.
void readSize(ToolRequest& r, const std::string& value) {
    // Splits at the first 'x' only, and only a lower-case one: "1600X1000" finds no 'x', so both
    // sides stay empty and the size is refused.
    const auto x = value.find('x');
    const std::optional<long long> w =
        x == std::string::npos ? std::nullopt
                               : wholeNumber<long long>(std::string_view(value).substr(0, x));
    const std::optional<long long> h =
        x == std::string::npos ? std::nullopt
                               : wholeNumber<long long>(std::string_view(value).substr(x + 1));
    // A side fits only when it was read as a whole number and lies within 64..8192, bounds
    // included.
    const auto fits = [](const std::optional<long long>& side) {
        return side && *side >= kSmallestSide && *side <= kLargestSide;
    };
    if (!fits(w) || !fits(h)) {
        throw Refusal{"bad size '" + value + "' for --size: expected WxH, each from " +
                      std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) +
                      " pixels"};
    }
    // The casts to int cannot overflow, because both sides were checked to be at most 8192.
    r.width = static_cast<int>(*w);
    r.height = static_cast<int>(*h);
}

// lesson check|list|show and their lessons: every argument is the command's, none an option.
std::size_t readLessonCommand(const std::vector<std::string>& args, ToolRequest& r) {
    // Missing subcommand becomes the empty string, which the final else reports as "lesson needs
    // check, list or show".
    const std::string subcommand = args.size() < 2 ? std::string() : args[1];
    // The min keeps begin() + 2 from passing end() when the line is only "lesson"; named then
    // holds everything after the subcommand.
    const std::vector<std::string> named(args.begin() + std::min<std::size_t>(args.size(), 2),
                                         args.end());
    // A name given to list is refused before the option check below, so "lesson list --x" gets the
    // list message.
    if (subcommand == "list" && !named.empty())
        throw Refusal{"lesson list takes nothing more, got '" + named[0] + "'"};
    // Lesson commands accept no options at all, so a line such as "lesson check a --target 30" is
    // refused at "--target".
    for (const std::string& name : named) {
        if (name.starts_with("--")) {
            throw Refusal{"lesson " + subcommand + " takes lessons, not options: '" + name +
                          "' (a file of that name: ./" + name + ")"};
        }
    }
    if (subcommand == "list") {
        r.command = Command::LessonList;
    } else if (subcommand == "show") {
        if (named.size() != 1) throw Refusal{"lesson show needs one built-in lesson's name"};
        r.command = Command::LessonShow;
        // A null result means the name is not built in; show does not read files, unlike check.
        const BuiltinLesson* builtin = builtinLessonNamed(named[0]);
        if (!builtin) {
            throw Refusal{"no built-in lesson named '" + named[0] +
                          "' (beamform lesson list names them)"};
        }
        r.lessonText = builtin->text;
    } else if (subcommand == "check") {
        if (named.empty()) throw Refusal{"lesson check needs lessons: built-in names or files"};
        r.command = Command::LessonCheck;
        // Every lesson is read before any is checked: one refused, none checked.
        for (const std::string& name : named) {
            // readLesson takes either a built-in name or a file; a lesson without a value carries
            // the error line to show instead.
            LessonReading reading = readLesson(name);
            if (!reading.lesson) throw Refusal{reading.error};
            r.lessons.push_back(std::move(*reading.lesson));
        }
    } else {
        throw Refusal{subcommand.empty() ? std::string("lesson needs check, list or show")
                                         : "unknown lesson command '" + subcommand +
                                               "': expected check, list or show"};
    }
    // Returning the full size leaves nothing for parse's option loop, so lesson commands get none
    // of the defaults' checks.
    return args.size();
}

// The command and its positional arguments; returns the index of the first option.
std::size_t readCommand(const std::vector<std::string>& args, ToolRequest& r) {
    // Returns the index of the first option: 1 for manual, scan, measure and scene; 2 for table
    // and snapshot; 3 for plot, after its chart and FILE.
    if (args.empty()) {
        throw Refusal{
            "missing command: expected manual, scan, table, plot, snapshot, measure, scene or "
            "lesson "
            "(see --help)"};
    }
    const std::string& command = args[0];
    if (command == "manual" || command == "scan") {
        r.command = Command::Stream;
        r.scan = command == "scan";
        return 1;
    }
    if (command == "table") {
        r.command = Command::Table;
        // table must name its cycle. "table scan" sets scan here, so the --scan option is refused
        // for table later.
        if (args.size() < 2 || (args[1] != "manual" && args[1] != "scan")) {
            throw Refusal{args.size() < 2 ? std::string("table needs manual or scan")
                                          : "unknown cycle '" + args[1] +
                                                "' for table: expected manual or scan"};
        }
        r.scan = args[1] == "scan";
        return 2;
    }
    if (command == "plot") {
        r.command = Command::Plot;
        // An option in place of the chart gets the "needs a chart" message rather than "unknown
        // chart '--size'".
        if (args.size() < 2 || args[1].starts_with("--")) {
            throw Refusal{"plot needs a chart: beams, envelope or polar"};
        }
        if (args[1] == "beams") {
            r.chart = ToolRequest::PlotChart::Beams;
        } else if (args[1] == "envelope") {
            r.chart = ToolRequest::PlotChart::Envelope;
        } else if (args[1] == "polar") {
            r.chart = ToolRequest::PlotChart::Polar;
        } else {
            throw Refusal{"unknown chart '" + args[1] + "': expected beams, envelope or polar"};
        }
        // For plot the FILE follows the chart, at index 2; for snapshot it sits at index 1.
        r.file = fileArgument(args, 2, "plot");
        r.format = pictureFormat(r.file, true);
        return 3;
    }
    if (command == "snapshot") {
        r.command = Command::Snapshot;
        r.file = fileArgument(args, 1, "snapshot");
        r.format = pictureFormat(r.file, false);
        return 2;
    }
    if (command == "measure" || command == "scene") {
        r.command = command == "measure" ? Command::Measure : Command::Scene;
        return 1;
    }
    if (command == "lesson") return readLessonCommand(args, r);
    throw Refusal{"unknown command '" + command +
                  "': expected manual, scan, table, plot, snapshot, measure, scene or lesson"};
}

// The lesson's state under the command line's options: its set-up with the line's set-up options
// applied again over it, its view under the line's. What the tool cannot use of it is left
// unused, not refused: the measurements window, the charts' items in a table.
void startFromLesson(ToolRequest& r, const LessonOptions& options,
                     const std::vector<std::string>& args, const std::vector<std::size_t>& setupAt,
                     bool scanGiven) {
    // startLesson reports a failure through a non-empty error, which becomes a refusal for the
    // whole line.
    const LessonStart start = startLesson(options);
    if (!start.error.empty()) throw Refusal{start.error};
    // setupAt holds the positions of the line's set-up options, so setupUnderLine can apply them
    // again over the lesson's set-up, and the line's values win where both give one.
    r.setup = setupUnderLine(start.state.setup, args, setupAt);
    TeachingChoice view = start.state.view;
    // The lesson's measurements window is dropped without a word, while the same option on the
    // command line is refused in parse.
    view.measurements.reset();
    // The lesson's view is laid over the request's. parse later lays the line's teaching choices
    // over the result, so those come out on top.
    r.view = view.over(r.view);
    // The lesson's auto-adaptation is the tool's scan where the command runs either cycle.
    if (start.state.autoAdaptation && !scanGiven &&
        (r.command == Command::Plot || r.command == Command::Snapshot ||
         r.command == Command::Scene))
        r.scan = true;
}

// The readers are tried in a fixed order, lesson then set-up then teaching then the tool's own, so
// an option one reader takes never reaches a later one.
ToolRequest parse(const std::vector<std::string>& args) {
    ToolRequest r;
    std::size_t i = readCommand(args, r);
    bool cyclesGiven = false;
    bool scanGiven = false;
    TeachingChoice teaching;
    LessonOptions lessonOptions;
    // Where the set-up options stand, to lay them over a lesson's set-up once it is read.
    std::vector<std::size_t> setupAt;
    // Refuses an option that does not apply to the current command, naming both the option and the
    // command.
    const auto only = [&](const std::string& option, bool applies, const char* where) {
        if (!applies) {
            throw Refusal{option + " applies to " + where + ", not to " +
                          commandName(r.command, r.scan)};
        }
    };
    while (i < args.size()) {
        // taken counts the arguments consumed, the option and any separate value, so i jumps past
        // both.
        const SetupOption lesson = takeLessonOption(args, i, lessonOptions);
        if (!lesson.error.empty()) throw Refusal{lesson.error};
        if (lesson.taken > 0) {
            i += lesson.taken;
            continue;
        }
        const SetupOption setup = takeSetupOption(args, i, r.setup);
        if (!setup.error.empty()) throw Refusal{setup.error};
        if (setup.taken > 0) {
            // optionText strips any inline value, so "--snr=10" is checked under the name "--snr".
            const std::string name = optionText(args[i]).name;
            // Only the scene has a target, a jammer and noise as powers; the jammer's sets how
            // deep the adaptive pattern's null is drawn in a picture too.
            if (name == "--snr") only(name, r.command == Command::Scene, "scene");
            if (name == "--inr") {
                only(name,
                     r.command == Command::Scene || r.command == Command::Plot ||
                         r.command == Command::Snapshot,
                     "scene, plot and snapshot");
            }
            // The index is recorded before i advances, so it points at the option itself and not
            // at its value.
            setupAt.push_back(i);
            i += setup.taken;
            continue;
        }
        const SetupOption view = takeTeachingOption(args, i, teaching);
        if (!view.error.empty()) throw Refusal{view.error};
        if (view.taken > 0) {
            // A window of its own beside the console, which no picture of the console holds.
            if (teaching.measurements.has_value()) {
                throw Refusal{
                    "--measurements applies to the console (beamformer), not to "
                    "beamform; beamform measure and beamform scene print its numbers"};
            }
            // The message names the option just read, which is the one that chose chart items,
            // since an earlier one would already have been refused.
            if (teaching.chartItemsChosen()) {
                only(optionText(args[i]).name,
                     r.command == Command::Plot || r.command == Command::Snapshot,
                     "plot and snapshot");
            }
            // The adaptive pattern is drawn over the beams.
            if (teaching.adaptivePattern.value_or(false) && r.command == Command::Plot &&
                r.chart != ToolRequest::PlotChart::Beams) {
                throw Refusal{"--mvdr applies to the beams chart, not to envelope or polar"};
            }
            // The polar chart has no x axis in bins to put degrees beside.
            // Only when on: --degrees=off asks for nothing the chart lacks.
            if (teaching.degrees.value_or(false) && r.command == Command::Plot &&
                r.chart == ToolRequest::PlotChart::Polar) {
                throw Refusal{"--degrees applies to the beams and envelope charts, not to polar"};
            }
            // Rings and spokes need a plot whose x and y are one quantity.
            if (teaching.polarGrid.value_or(false) && r.command == Command::Plot &&
                r.chart != ToolRequest::PlotChart::Polar) {
                throw Refusal{"--polar-grid applies to the polar chart, not to beams or envelope"};
            }
            i += view.taken;
            continue;
        }
        // Splits "--opt=value" into its name and an inline value; a bare "--opt" leaves
        // inlineValue empty.
        const OptionText given = optionText(args[i]);
        const std::string& option = given.name;
        const std::optional<std::string>& inlineValue = given.inlineValue;
        // Takes the inline value, or else consumes the next argument. The pre-increment of i,
        // together with the ++i at the loop's end, steps past both.
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw Refusal{option + " needs a value"};
            return args[++i];
        };
        // Refuses an inline value on a flag, as in "--summary=yes".
        auto flag = [&]() {
            if (inlineValue) throw Refusal{option + " takes no value, got '" + *inlineValue + "'"};
        };
        if (option == "--summary") {
            flag();
            only(option, r.command == Command::Stream, "manual and scan");
            r.summary = true;
        } else if (option == "--scan") {
            // --scan=off: one "calcul" where a lesson's auto-adaptation would scan.
            const std::optional<bool> on = switchGiven(given);
            if (!on) throw Refusal{notOnOrOff(option, *inlineValue)};
            // Only --scan that is on gets this hint toward the scan command words. --scan=off on
            // manual or table is still refused by only below, with args[i] keeping "=off" in the
            // message.
            if (*on && (r.command == Command::Stream || r.command == Command::Table)) {
                throw Refusal{"--scan applies to plot, snapshot and scene; use 'beamform " +
                              std::string(r.command == Command::Table ? "table scan" : "scan") +
                              "'"};
            }
            // The lobes are the beams' own, whatever cycle runs.
            only(args[i],
                 r.command == Command::Plot || r.command == Command::Snapshot ||
                     r.command == Command::Scene,
                 "plot, snapshot and scene");
            // scanGiven records that the line chose, so a lesson's auto-adaptation cannot override
            // that choice later.
            r.scan = *on;
            scanGiven = true;
        } else if (option == "--bins") {
            only(option, r.command == Command::Table, "table");
            const std::string v = value();
            if (v != "shown" && v != "all") {
                throw Refusal{"bad value '" + v + "' for --bins: expected shown or all"};
            }
            // Only "all" changes the bins; "shown" keeps the default 32 bins.
            r.allBins = v == "all";
        } else if (option == "--size") {
            only(option, r.command == Command::Plot, "plot");
            readSize(r, value());
        } else if (option == "--scale") {
            only(option, r.command == Command::Snapshot, "snapshot");
            const std::string v = value();
            const auto scale = wholeNumber<double>(v);
            // The scale is read with wholeNumber<double>, and values outside 0.25..4 are refused;
            // both bounds are allowed.
            if (!scale || *scale < kSmallestScale || *scale > kLargestScale) {
                throw Refusal{"bad scale '" + v +
                              "' for --scale: expected a factor from 0.25 to 4"};
            }
            r.scale = *scale;
        } else if (option == "--theme") {
            only(option, r.command == Command::Plot || r.command == Command::Snapshot,
                 "plot and snapshot");
            const std::string v = value();
            if (v != "dark" && v != "light") {
                throw Refusal{"bad value '" + v + "' for --theme: expected dark or light"};
            }
            r.theme =
                v == "light" ? ToolRequest::PictureTheme::Light : ToolRequest::PictureTheme::Dark;
        } else if (option == "--lang") {
            only(option, r.command == Command::Plot || r.command == Command::Snapshot,
                 "plot and snapshot");
            const std::string v = value();
            if (v != "fr" && v != "en") {
                throw Refusal{"bad value '" + v + "' for --lang: expected fr or en"};
            }
            r.language = v == "en" ? ToolRequest::Language::English : ToolRequest::Language::French;
        } else if (option == "--beam") {
            only(option, r.command == Command::Measure, "measure");
            const std::string v = value();
            const auto beam = wholeNumber<long long>(v);
            // The refusal message says 16 literally while the check uses kShownBeams.
            if (!beam || *beam < 1 || *beam > kShownBeams) {
                throw Refusal{"bad beam number '" + v + "' for --beam: expected an integer 1..16"};
            }
            // Stored from zero: "--beam 3" gives r.beam = 2.
            r.beam = static_cast<int>(*beam - 1);
        } else if (option == "--cycles") {
            // Any command but measure takes --cycles; lesson commands never reach this loop.
            only(option, r.command != Command::Measure,
                 "manual, scan, table, plot, snapshot and scene");
            const std::string v = value();
            const auto cycles = wholeNumber<long long>(v);
            if (!cycles || *cycles < 1 || *cycles > 1'000'000) {
                throw Refusal{"bad cycle count '" + v +
                              "' for --cycles: expected an integer 1..1000000"};
            }
            r.cycles = static_cast<int>(*cycles);
            cyclesGiven = true;
        } else {
            // A stray positional argument, such as a second FILE, also ends up here as an unknown
            // option.
            throw Refusal{"unknown option '" + args[i] + "' (see --help)"};
        }
        // Steps past the option; value() has already stepped past a separate value.
        ++i;
    }
    // A lesson is started only after the loop, so every set-up option's position is known and can
    // be laid over it.
    if (lessonOptions.lesson || lessonOptions.step)
        startFromLesson(r, lessonOptions, args, setupAt, scanGiven);
    // The line's teaching choices go on top of the lesson's view, or on top of the defaults when
    // no lesson was given.
    r.view = teaching.over(r.view);
    // A picture after one "calcul" would silently ignore the count.
    if (cyclesGiven && !r.scan &&
        (r.command == Command::Plot || r.command == Command::Snapshot ||
         r.command == Command::Scene)) {
        throw Refusal{scanGiven ? std::string("--cycles counts scan ticks, and --scan=off asks for "
                                              "one \"calcul\"")
                                : "--cycles counts scan ticks: add --scan to " +
                                      std::string(commandName(r.command, r.scan))};
    }
    return r;
}

}  // namespace

// Help and version are checked before any parsing, so "beamform bogus --help" prints the help
// rather than an error. A line with both prints whichever comes first.
ParseOutcome parseCommandLine(const std::vector<std::string>& args) {
    // Asked for anywhere, as other tools do: "beamform scan --help" helps too.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") return {ParseOutcome::Kind::Help, {}, {}};
        if (a == "--version") return {ParseOutcome::Kind::Version, {}, {}};
    }
    try {
        // Any Refusal thrown in parse, its readers or the lesson start becomes the Error outcome
        // below.
        return {ParseOutcome::Kind::Run, parse(args), {}};
    } catch (const Refusal& refusal) {
        // printable is applied to the message, which may quote the user's arguments.
        return {ParseOutcome::Kind::Error, {}, "beamform: " + printable(refusal.message)};
    }
}

// The helpers' texts sit between the fixed head and tail, in the order the options are offered to
// their readers in parse.
std::string usageText() {
    return std::string(kUsageHead) + lessonOptionsHelp() + setupOptionsHelp() +
           teachingOptionsHelp() + kUsageTail;
}

// BEAMFORMING_VERSION must expand to a string literal, which joins the surrounding literals at
// compile time.
std::string versionText() {
    return "beamform " BEAMFORMING_VERSION "\n";
}
