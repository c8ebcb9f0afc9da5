// The console's own command line: --zoom, --lang, --help, the window's geometry; Qt's options
// pass through untouched, anything else is refused before any display is opened.
#include "console/console_options.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// argv as main gets it: the program's name first, a null pointer last.
struct Argv {
    explicit Argv(std::vector<std::string> args) : strings(std::move(args)) {
        strings.insert(strings.begin(), "beamformer");
        for (std::string& s : strings)
            pointers.push_back(s.data());
        pointers.push_back(nullptr);
        argc = static_cast<int>(strings.size());
    }
    std::vector<std::string> left() const {
        return std::vector<std::string>(pointers.begin() + 1, pointers.begin() + argc);
    }
    std::vector<std::string> strings;
    std::vector<char*> pointers;
    int argc = 0;
};

struct AcceptedCase {
    std::vector<std::string> args;
    std::optional<double> zoom;  // nothing: --zoom not given
    ConsoleOptions::Language language;
    std::vector<std::string> leftForQt;
    bool zoomToFit = false;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
    for (const std::string& a : c.args)
        *os << a << ' ';
}

class ConsoleOptionsAccepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(ConsoleOptionsAccepted, TakeTheirOwnAndLeaveQtsInOrder) {
    const AcceptedCase& c = GetParam();
    Argv argv(c.args);
    const ConsoleOptions o = takeConsoleOptions(argv.argc, argv.pointers.data());
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.zoom, c.zoom);
    EXPECT_EQ(o.zoomToFit, c.zoomToFit);
    EXPECT_EQ(o.language, c.language);
    EXPECT_EQ(argv.left(), c.leftForQt);
    EXPECT_EQ(argv.pointers[static_cast<std::size_t>(argv.argc)], nullptr);
}

using Lang = ConsoleOptions::Language;

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleOptionsAccepted,
    ::testing::Values(
        AcceptedCase{{}, std::nullopt, Lang::French, {}},
        AcceptedCase{{"--zoom", "1.5"}, 1.5, Lang::French, {}},
        AcceptedCase{{"--zoom=2"}, 2.0, Lang::French, {}},
        AcceptedCase{{"--zoom", "1"}, 1.0, Lang::French, {}},
        AcceptedCase{{"--zoom", "3"}, 3.0, Lang::French, {}},
        AcceptedCase{{"--zoom", "fit"}, std::nullopt, Lang::French, {}, true},
        AcceptedCase{{"--zoom=fit", "-platform", "offscreen"},
                     std::nullopt,
                     Lang::French,
                     {"-platform", "offscreen"},
                     true},
        // The last --zoom holds, fit or factor.
        AcceptedCase{{"--zoom", "fit", "--zoom", "2"}, 2.0, Lang::French, {}},
        AcceptedCase{{"--zoom", "2", "--zoom", "fit"}, std::nullopt, Lang::French, {}, true},
        AcceptedCase{{"--lang", "en"}, std::nullopt, Lang::English, {}},
        AcceptedCase{{"--lang=fr"}, std::nullopt, Lang::French, {}},
        AcceptedCase{{"-platform", "offscreen", "--zoom", "1.25", "-display", ":0"},
                     1.25,
                     Lang::French,
                     {"-platform", "offscreen", "-display", ":0"}},
        // A lesson's options are the console's own too.
        AcceptedCase{{"-platform", "offscreen", "--target", "30", "--auto", "-display", ":0",
                      "--calcul", "--amplitude=3=-50"},
                     std::nullopt,
                     Lang::French,
                     {"-platform", "offscreen", "-display", ":0"}},
        // The last one given holds, as with most tools.
        AcceptedCase{{"--lang", "en", "--lang", "fr", "--zoom", "2", "--zoom", "1.5"},
                     1.5,
                     Lang::French,
                     {}},
        // Qt's own, with one dash or two, with their values even where those look
        // like options; Qt takes them all while the application object is made.
        AcceptedCase{{"--platform", "offscreen", "-style=fusion", "--stylesheet", "a.qss",
                      "-reverse", "-qwindowtitle", "--zoom", "-nograb", "-qmljsdebugger=port:1234",
                      "-session", "s_1", "--widgetcount"},
                     std::nullopt,
                     Lang::French,
                     {"--platform", "offscreen", "-style=fusion", "--stylesheet", "a.qss",
                      "-reverse", "-qwindowtitle", "--zoom", "-nograb", "-qmljsdebugger=port:1234",
                      "-session", "s_1", "--widgetcount"}},
        // The window's geometry is the console's: Qt never sees it.
        AcceptedCase{
            {"-qwindowgeometry", "99999x99999", "-platform", "xcb", "--geometry", "800x600+0+0"},
            std::nullopt,
            Lang::French,
            {"-platform", "xcb"}}));

// Whoever mistypes the new word learns that it exists.
TEST(ConsoleOptions, ZoomRefusalsSayFitIsAccepted) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--zoom", "fits"}, {"--zoom=0.5"}, {"--zoom"}}) {
        Argv argv(args);
        const std::string error = takeConsoleOptions(argv.argc, argv.pointers.data()).error;
        EXPECT_NE(error.find("fit or a factor from 1 to 3"), std::string::npos) << error;
    }
}

TEST(ConsoleOptions, TakeTheWindowsGeometry) {
    Argv argv({"-qwindowgeometry", "99999x99999", "-geometry", "640x480-10+20"});
    const ConsoleOptions o = takeConsoleOptions(argv.argc, argv.pointers.data());
    ASSERT_EQ(o.error, "");
    // The last one given holds.
    EXPECT_EQ(o.geometry, (WindowGeometry{640, 480, WindowGeometry::Offset{10, true},
                                          WindowGeometry::Offset{20, false}}));
}

struct RefusedCase {
    std::vector<std::string> args;
    std::string named;  // what the message must quote
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    for (const std::string& a : c.args)
        *os << a << ' ';
}

class ConsoleOptionsRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ConsoleOptionsRefused, WithOneLineNamingTheBadValue) {
    Argv argv(GetParam().args);
    const ConsoleOptions o = takeConsoleOptions(argv.argc, argv.pointers.data());
    EXPECT_NE(o.error.find(GetParam().named), std::string::npos) << o.error;
    EXPECT_EQ(o.error.find('\n'), std::string::npos) << o.error;
    EXPECT_EQ(o.error.rfind("beamformer: ", 0), 0u) << o.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleOptionsRefused,
    ::testing::Values(
        RefusedCase{{"--zoom", "0.5"}, "'0.5'"}, RefusedCase{{"--zoom", "3.01"}, "'3.01'"},
        RefusedCase{{"--zoom", "1,5"}, "'1,5'"}, RefusedCase{{"--zoom", "nan"}, "'nan'"},
        RefusedCase{{"--zoom", "inf"}, "'inf'"}, RefusedCase{{"--zoom", "2x"}, "'2x'"},
        RefusedCase{{"--zoom="}, "''"}, RefusedCase{{"--zoom"}, "--zoom needs"},
        RefusedCase{{"--zoom", "fits"}, "'fits'"}, RefusedCase{{"--zoom", "FIT"}, "'FIT'"},
        RefusedCase{{"--zoom=fit "}, "'fit '"}, RefusedCase{{"--zoom", "fit\n"}, "'fit\\x0a'"},
        RefusedCase{{"--lang", "de"}, "'de'"}, RefusedCase{{"--lang", "EN"}, "'EN'"},
        RefusedCase{{"--lang"}, "--lang needs"}, RefusedCase{{"--lang", "e\nn"}, "'e\\x0an'"},
        RefusedCase{{"--calcul=1"}, "bad value '1' for --calcul: expected on or off"},
        RefusedCase{{"--auto=yes"}, "bad value 'yes' for --auto"},
        RefusedCase{{"--step", "2"}, "--step needs --lesson"},
        RefusedCase{{"--lesson"}, "--lesson needs a value"},
        RefusedCase{{"--lesson", "no-such-lesson"}, "no-such-lesson: No such file or directory"},
        RefusedCase{{"--lesson", "fft-beams", "--step", "99"}, "no step 99"},
        // Neither ours nor Qt's: Qt takes no "=" but in -style=, -stylesheet= and
        // -qmljsdebugger=, and no three dashes.
        RefusedCase{{"--calculate"}, "unknown option '--calculate'"},
        RefusedCase{{"--platform=offscreen"}, "'--platform=offscreen'"},
        RefusedCase{{"---reverse"}, "'---reverse'"}, RefusedCase{{"-"}, "'-'"},
        // A bare argument is a lesson file, as a file manager passes it: one at a time.
        RefusedCase{{"a.lesson", "b.lesson"}, "one lesson at a time: 'a.lesson' and 'b.lesson'"},
        RefusedCase{{"a.lesson", "--lesson", "fft-beams"},
                    "one lesson at a time: 'fft-beams' and 'a.lesson'"},
        RefusedCase{{"-qwindowgeometry=800x600"}, "'-qwindowgeometry=800x600'"},
        // Qt's, with the value missing.
        RefusedCase{{"-platform"}, "-platform needs a value"},
        RefusedCase{{"--zoom", "2", "-style"}, "-style needs a value"},
        RefusedCase{{"-qwindowgeometry"}, "-qwindowgeometry needs a geometry"},
        RefusedCase{{"--geometry", "12xq"}, "--geometry takes a geometry"},
        RefusedCase{{"-qwindowgeometry", "12xq"}, "'12xq'"},
        RefusedCase{{"-geometry", "1\x1b[2J"}, "'1\\x1b[2J'"},
        // The display options refuse what they do not know, naming it.
        RefusedCase{{"--selection", "closest"}, "'closest' for --selection"},
        RefusedCase{{"--selection"}, "--selection needs a value"},
        RefusedCase{{"--markers=true"}, "'true' for --markers"},
        RefusedCase{{"--degrees=of"}, "'of' for --degrees"}));

// A file given alone is a lesson file, never a built-in lesson, as a file manager passes it; one
// that does not read is not refused on a terminal no one sees: the console starts and says why in
// a box.
TEST(ConsoleOptions, ABareFileThatDoesNotReadIsSaidInTheWindow) {
    for (const auto& [arg, file] :
         {std::pair{"lesson.txt", "./lesson.txt"}, std::pair{"fft-beams", "./fft-beams"},
          std::pair{"/no/such.lesson", "/no/such.lesson"}}) {
        Argv argv({arg, "--target", "20"});
        const ConsoleOptions o = takeConsoleOptions(argv.argc, argv.pointers.data());
        EXPECT_EQ(o.error, "") << arg;
        EXPECT_FALSE(o.lesson) << arg;
        EXPECT_EQ(o.refusedLessonFile, file);
        EXPECT_EQ(o.lessonRefusal, std::string(file) + ": No such file or directory");
        EXPECT_EQ(o.setup.target, 20.0);  // the rest of the line still holds
        EXPECT_TRUE(argv.left().empty());
    }
    // Said on one line that reads in order, whatever the file's name holds.
    Argv argv({"evil\x1b[2J.lesson"});
    const ConsoleOptions o = takeConsoleOptions(argv.argc, argv.pointers.data());
    EXPECT_EQ(o.lessonRefusal, "evil\\x1b[2J.lesson: No such file or directory");
}

// --help and --version are printed whatever else the line holds, as the tool prints them.
TEST(ConsoleOptions, HelpIsPrintedWhateverElseTheLineHolds) {
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{"--lesson", "no-such.lesson", "--help"},
          {"--help", "--step", "0"},
          {"--zoom", "9", "-h"},
          {"--bogus", "--version"}}) {
        Argv argv(line);
        const ConsoleOptions o = takeConsoleOptions(argv.argc, argv.pointers.data());
        EXPECT_EQ(o.error, "") << line[0];
        EXPECT_TRUE(o.help || o.version) << line[0];
    }
}

// Only what the command line names changes the view the console remembers.
TEST(ConsoleOptions, TakeTheDisplayOptionsOverTheRememberedView) {
    Argv argv({"--markers=off", "--selection", "nearest", "-platform", "offscreen"});
    const ConsoleOptions o = takeConsoleOptions(argv.argc, argv.pointers.data());
    ASSERT_EQ(o.error, "");
    EXPECT_EQ(argv.left(), (std::vector<std::string>{"-platform", "offscreen"}));
    const TeachingView remembered{true, true, BeamSelection::Sector};
    EXPECT_EQ(o.teaching.over(remembered), (TeachingView{false, true, BeamSelection::Nearest}));
    Argv none({});
    EXPECT_EQ(takeConsoleOptions(none.argc, none.pointers.data()).teaching.over(remembered),
              remembered);
}

// The whole program: what a desktop shortcut or a script line meets.
struct RunCase {
    std::vector<std::string> args;
    int exitCode;
    const char* onStdout;  // must appear there; nothing at all when null
    const char* onStderr;  // must appear there; Qt's own chatter may, whatever the case
};

void PrintTo(const RunCase& c, std::ostream* os) {
    for (const std::string& a : c.args)
        *os << a << ' ';
}

class ConsoleProgram : public ::testing::TestWithParam<RunCase> {};

TEST_P(ConsoleProgram, StartsOrRefusesAsItsOptionsSay) {
    const RunCase& c = GetParam();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    QStringList args;
    for (const std::string& a : c.args)
        args << QString::fromStdString(a);
    process.start(QStringLiteral(BEAMFORMER_EXECUTABLE), args);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    const std::string out = process.readAllStandardOutput().toStdString();
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), c.exitCode) << err;
    if (c.onStdout) {
        EXPECT_NE(out.find(c.onStdout), std::string::npos) << out;
    } else {
        EXPECT_EQ(out, "");
    }
    if (c.onStderr) {
        EXPECT_NE(err.find(c.onStderr), std::string::npos) << err;
    }
    // A refusal is one line of ours, before any window opens (Qt may have said its own).
    if (c.exitCode == 2) {
        int ours = 0;
        for (std::size_t at = 0; (at = err.find("beamformer:", at)) != std::string::npos; ++at)
            ++ours;
        EXPECT_EQ(ours, 1) << err;
        EXPECT_EQ(err.back(), '\n');
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleProgram,
    ::testing::Values(RunCase{{"--zoom", "2", "--first-paint"}, 0, "first paint: ", nullptr},
                      RunCase{{"--lang", "en", "--first-paint"}, 0, "first paint: ", nullptr},
                      RunCase{{"--help"}, 0, "--zoom F", nullptr},
                      RunCase{{"--help"}, 0, "--target DEG", nullptr},
                      RunCase{{"--help"}, 0, "--auto", nullptr},
                      RunCase{{"--version"}, 0, "beamformer " BEAMFORMING_VERSION "\n", nullptr},
                      RunCase{{"--lang", "en", "--version"}, 0, "beamformer ", nullptr},
                      RunCase{{"--target", "30", "--jammer", "35", "--window", "--amplitude",
                               "3=-50", "--calcul", "--auto", "--first-paint"},
                              0,
                              "first paint: ",
                              nullptr},
                      RunCase{{"--target", "30", "--jammer", "35", "--markers", "--degrees",
                               "--selection", "nearest", "--calcul", "--first-paint"},
                              0,
                              "first paint: ",
                              nullptr},
                      RunCase{{"--selection", "diagonal"}, 2, nullptr, "'diagonal'"},
                      RunCase{{"--markers=yes", "--first-paint"}, 2, nullptr, "'yes'"},
                      RunCase{{"--zoom", "4"}, 2, nullptr, "'4'"},
                      RunCase{{"--zoom", "fits"}, 2, nullptr, "'fits'"},
                      RunCase{{"--help"}, 0, "--zoom fit", nullptr},
                      RunCase{{"--target", "30", "--jammer", "91"}, 2, nullptr, "'91'"},
                      RunCase{{"--first-paint", "--colour"}, 2, nullptr, "'--colour'"},
                      RunCase{{"--cycles", "3"}, 2, nullptr, "'--cycles'"}));

}  // namespace
