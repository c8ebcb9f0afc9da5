// How the console starts, as a user meets it: the program run as a child process, with the
// environment and the arguments a desktop, a script or a terminal gives it. Where it cannot
// start, one line says why and the exit status tells which: 2 for the command line, 1 for the
// display; never an abort, never a hang.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

// Long enough for a loaded machine; a start that takes this long is a hang.
constexpr int kHangMilliseconds = 60000;

// An environment variable the case sets, or removes when it has no value.
struct Variable {
    const char* name;
    const char* value;
};

struct ChildRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the console on the offscreen platform unless `variables` say otherwise; killed if it
// hangs.
ChildRun runConsole(const std::vector<std::string>& args, const std::vector<Variable>& variables) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    for (const Variable& v : variables) {
        if (v.value == nullptr) {
            env.remove(QString::fromUtf8(v.name));
        } else {
            env.insert(QString::fromUtf8(v.name), QString::fromUtf8(v.value));
        }
    }
    QStringList arguments;
    for (const std::string& a : args)
        arguments << QString::fromStdString(a);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BEAMFORMER_EXECUTABLE), arguments);
    ChildRun run;
    run.finished = process.waitForFinished(kHangMilliseconds);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

int linesOf(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// What --first-paint says it painted: the window's frame and its screen's available area, in
// device-independent pixels, and the scale.
struct FirstPaint {
    QRect window;
    QRect screen;
    double scale = 0;
};

std::optional<FirstPaint> firstPaintOf(const std::string& out) {
    int w = 0, h = 0, x = 0, y = 0, sw = 0, sh = 0, sx = 0, sy = 0;
    double scale = 0;
    if (std::sscanf(out.c_str(),
                    "first paint: window %dx%d at %d,%d; screen %dx%d at %d,%d; scale %lf", &w, &h,
                    &x, &y, &sw, &sh, &sx, &sy, &scale) != 9) {
        return std::nullopt;
    }
    return FirstPaint{QRect(x, y, w, h), QRect(sx, sy, sw, sh), scale};
}

// ---- Refused or failed: one line, the status that says which.

struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<Variable> variables;
    int exitCode;
    std::vector<std::string> said;  // each must be in the one line
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ConsoleStartFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ConsoleStartFailure, SaysWhyInOneLine) {
    const FailureCase& c = GetParam();
    const ChildRun run = runConsole(c.args, c.variables);
    ASSERT_TRUE(run.finished) << "still running after " << kHangMilliseconds << " ms";
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.err;
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(linesOf(run.err), 1) << run.err;
    EXPECT_EQ(run.err.rfind("beamformer: ", 0), 0u) << run.err;
    for (const std::string& s : c.said)
        EXPECT_NE(run.err.find(s), std::string::npos) << "no " << s << " in: " << run.err;
    EXPECT_EQ(run.out, "");
}

// No display at all: no X, no Wayland, no platform asked for.
const std::vector<Variable> kNoDisplay = {{"QT_QPA_PLATFORM", nullptr},
                                          {"DISPLAY", nullptr},
                                          {"WAYLAND_DISPLAY", nullptr},
                                          {"XDG_SESSION_TYPE", nullptr}};

std::vector<Variable> noDisplayAnd(std::vector<Variable> more) {
    std::vector<Variable> all = kNoDisplay;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleStartFailure,
    ::testing::Values(
        // The command line is checked before any display is needed.
        FailureCase{
            "unknown option without a display", {"--calculate"}, kNoDisplay, 2, {"'--calculate'"}},
        FailureCase{"bad geometry without a display",
                    {"-qwindowgeometry", "12xq"},
                    kNoDisplay,
                    2,
                    {"-qwindowgeometry", "'12xq'"}},
        FailureCase{"no display",
                    {},
                    kNoDisplay,
                    1,
                    {"no display", "DISPLAY not set", "beamform snapshot"}},
        FailureCase{"dead display",
                    {},
                    noDisplayAnd({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1999"}}),
                    1,
                    {"no display", "':1999'", "beamform snapshot"}},
        FailureCase{"nonsense display",
                    {},
                    noDisplayAnd({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", "no such display"}}),
                    1,
                    {"no display", "'no such display'", "beamform snapshot"}},
        FailureCase{"display asked on the command line",
                    {"-platform", "xcb", "-display", ":1999"},
                    kNoDisplay,
                    1,
                    {"no display", "':1999'", "beamform snapshot"}},
        FailureCase{"wayland",
                    {},
                    noDisplayAnd({{"QT_QPA_PLATFORM", "wayland"}}),
                    1,
                    {"no display", "wayland", "beamform snapshot"}}));

// Qt's own way to choose a platform still works where there is no display.
TEST(ConsoleStart, TakesQtsPlatformOption) {
    const ChildRun run = runConsole({"-platform", "offscreen", "--first-paint"}, kNoDisplay);
    ASSERT_TRUE(run.finished) << "no window after " << kHangMilliseconds << " ms";
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(firstPaintOf(run.out)) << run.out;
}

// ---- QT_SCALE_FACTOR: what Qt cannot draw the console at is ignored, --zoom wins.

struct ScaleCase {
    const char* inherited;  // QT_SCALE_FACTOR; unset when null
    std::vector<std::string> args;
    double scale;  // the window is drawn at
    bool ignoredLine;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "QT_SCALE_FACTOR=" << (c.inherited ? c.inherited : "(unset)");
    for (const std::string& a : c.args)
        *os << ' ' << a;
}

class ConsoleStartScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ConsoleStartScale, OpensTheWindowAtAScaleItCanBeDrawnAt) {
    const ScaleCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back("--first-paint");
    const ChildRun run = runConsole(args, {{"QT_SCALE_FACTOR", c.inherited}});
    ASSERT_TRUE(run.finished) << "no window after " << kHangMilliseconds << " ms";
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::optional<FirstPaint> painted = firstPaintOf(run.out);
    ASSERT_TRUE(painted) << run.out;
    EXPECT_DOUBLE_EQ(painted->scale, c.scale);
    // Qt may say its own; ours is one line naming the value, or nothing.
    int ours = 0;
    for (std::size_t at = 0; (at = run.err.find("QT_SCALE_FACTOR", at)) != std::string::npos; ++at)
        ++ours;
    if (c.ignoredLine) {
        EXPECT_EQ(ours, 1) << run.err;
        EXPECT_NE(run.err.find("QT_SCALE_FACTOR '" + std::string(c.inherited) + "' ignored"),
                  std::string::npos)
            << run.err;
    } else {
        EXPECT_EQ(ours, 0) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleStartScale,
    ::testing::Values(ScaleCase{"0", {}, 1.0, true}, ScaleCase{"-1", {}, 1.0, true},
                      ScaleCase{"nan", {}, 1.0, true}, ScaleCase{"1e6", {}, 1.0, true},
                      ScaleCase{"0.0001", {}, 1.0, true}, ScaleCase{"0.5", {}, 1.0, true},
                      ScaleCase{"4", {}, 1.0, true}, ScaleCase{"large", {}, 1.0, true},
                      ScaleCase{"1.5", {}, 1.5, false}, ScaleCase{"", {}, 1.0, false},
                      ScaleCase{nullptr, {"--zoom", "2"}, 2.0, false},
                      // Given, --zoom wins, even at 1; the environment is not even read.
                      ScaleCase{"2", {"--zoom", "1"}, 1.0, false},
                      ScaleCase{"1.5", {"--zoom", "2"}, 2.0, false},
                      ScaleCase{"0", {"--zoom", "1.5"}, 1.5, false}));

// ---- -qwindowgeometry: the size and place asked, never past the screen.

struct GeometryCase {
    std::vector<std::string> args;
    std::optional<QPoint> at;  // where the frame must be, when the case places it
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    for (const std::string& a : c.args)
        *os << a << ' ';
}

class ConsoleStartGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(ConsoleStartGeometry, OpensTheWindowOnTheScreen) {
    std::vector<std::string> args = GetParam().args;
    args.push_back("--first-paint");
    const ChildRun run = runConsole(args, {});
    ASSERT_TRUE(run.finished) << "no window after " << kHangMilliseconds << " ms";
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::optional<FirstPaint> painted = firstPaintOf(run.out);
    ASSERT_TRUE(painted) << run.out;
    EXPECT_TRUE(painted->screen.contains(painted->window))
        << "window " << painted->window.width() << 'x' << painted->window.height() << " at "
        << painted->window.x() << ',' << painted->window.y();
    if (GetParam().at) {
        EXPECT_EQ(painted->window.topLeft(), *GetParam().at);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleStartGeometry,
    ::testing::Values(GeometryCase{{"-qwindowgeometry", "99999x99999"}, std::nullopt},
                      GeometryCase{{"-geometry", "99999x99999"}, std::nullopt},
                      GeometryCase{{"--qwindowgeometry", "300x200+50+40"}, QPoint(50, 40)},
                      GeometryCase{{"-qwindowgeometry", "+99999+99999"}, std::nullopt},
                      GeometryCase{{"-qwindowgeometry", "300x200-99999-99999"}, QPoint(0, 0)}));

// ---- --zoom fit: measured on the screen, then started again at the zoom found.

struct FitStartCase {
    const char* name;
    int width;  // the offscreen platform's one screen
    int height;
    std::vector<std::string> args;  // besides --zoom fit
    const char* inherited;          // QT_SCALE_FACTOR; unset when null
    double scale;
    bool fitted = true;  // false: a later --zoom holds, and may cut the window
};

void PrintTo(const FitStartCase& c, std::ostream* os) {
    *os << c.name;
}

// The offscreen platform with one screen of that size, as Qt's platform option. Its windows have
// no frame, so that the window's size is its client area's at any zoom.
std::string oneScreen(const ScratchFolder& folder, int width, int height) {
    const std::filesystem::path screens = folder.path / "screens.json";
    std::ofstream(screens) << "{\"windowFrameMargins\": false, \"screens\": [{\"name\": "
                              "\"projector\", \"x\": 0, \"y\": 0, "
                           << "\"width\": " << width << ", \"height\": " << height
                           << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    return "offscreen:configfile=" + screens.string();
}

class ConsoleStartFit : public ::testing::TestWithParam<FitStartCase> {
protected:
    // The window at zoom 1 on a screen that holds it whole: the size a fitted zoom must keep.
    static QSize wholeWindow() {
        static const std::optional<QSize> whole = [] {
            const ScratchFolder folder("console_start_whole_");
            const ChildRun run = runConsole(
                {"-platform", oneScreen(folder, 3840, 2160), "--zoom", "1", "--first-paint"}, {});
            const std::optional<FirstPaint> painted = firstPaintOf(run.out);
            return painted ? std::optional(painted->window.size()) : std::nullopt;
        }();
        return whole.value_or(QSize());
    }
};

TEST_P(ConsoleStartFit, OpensTheWholeWindowAtTheLargestZoomItsScreenShows) {
    const FitStartCase& c = GetParam();
    const ScratchFolder folder("console_start_fit_");
    std::vector<std::string> args = {"-platform", oneScreen(folder, c.width, c.height), "--zoom",
                                     "fit"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("--first-paint");
    const ChildRun run = runConsole(args, {{"QT_SCALE_FACTOR", c.inherited}});
    ASSERT_TRUE(run.finished) << "no window after " << kHangMilliseconds << " ms";
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("beamformer:"), std::string::npos) << run.err;
    const std::optional<FirstPaint> painted = firstPaintOf(run.out);
    ASSERT_TRUE(painted) << run.out;
    // The line gives the scale to six digits.
    EXPECT_NEAR(painted->scale, c.scale, 1e-4);
    // One first paint: the run that measured showed nothing.
    EXPECT_EQ(run.out.find("first paint", run.out.find("first paint") + 1), std::string::npos)
        << run.out;
    EXPECT_TRUE(painted->screen.contains(painted->window))
        << "window " << painted->window.width() << 'x' << painted->window.height() << " at "
        << painted->window.x() << ',' << painted->window.y();
    // Fitted, the window keeps the design's whole size: it was not cut to the screen, which
    // would bring scroll bars.
    if (c.fitted) {
        const QSize whole = wholeWindow();
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_GE(painted->window.width(), whole.width());
        EXPECT_GE(painted->window.height(), whole.height());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleStartFit,
    ::testing::Values(FitStartCase{"projector 1920x1080", 1920, 1080, {}, nullptr, 1.35},
                      FitStartCase{"4K screen", 3840, 2160, {}, nullptr, 2.75},
                      // Too small at 1: 1, and the window is cut to the screen, as always.
                      FitStartCase{"1024x768 stays at 1", 1024, 768, {}, nullptr, 1.0, false},
                      // fit wins over the environment, as a factor does.
                      FitStartCase{"inherited factor", 1920, 1080, {}, "2", 1.35},
                      FitStartCase{"inherited bad factor", 1920, 1080, {}, "0.5", 1.35},
                      // A lesson's options and Qt's pass on to the run at the zoom found.
                      FitStartCase{"with a lesson",
                                   1920,
                                   1080,
                                   {"--target", "30", "--lang", "en", "-qwindowgeometry", "+0+0"},
                                   nullptr,
                                   1.35},
                      // The last --zoom holds.
                      FitStartCase{
                          "a factor after it", 1920, 1080, {"--zoom", "2"}, nullptr, 2.0, false}));

}  // namespace
