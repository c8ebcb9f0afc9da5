// A lesson prepared as a command line: the console starts with its controls as the options say,
// read by the tool's own parser, and the handlers ran as for an operator.
#include <QTimer>
#include <fstream>
#include <string>
#include <vector>

#include "console/console_options.h"
#include "console/lesson_session.h"
#include "engine/beam_choice.h"
#include "engine/beamforming_engine.h"
#include "engine/sector_selection.h"
#include "tests/support/form_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tools/beamform/command_line.h"

namespace {

// The options as main gets them, taken out by the console's parser.
ConsoleOptions optionsOf(std::vector<std::string> args) {
    args.insert(args.begin(), "beamformer");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    return takeConsoleOptions(argc, argv.data());
}

using LessonStartTest = FormTest;

TEST_F(LessonStartTest, ControlsShowWhatTheOptionsSaid) {
    const ConsoleOptions options =
        optionsOf({"--target", "30", "--jammer=35", "--window", "--analysis", "--amplitude",
                   "3=-50", "--phase", "16=10", "--auto"});
    ASSERT_EQ(options.error, "");
    form.startAs(options);

    EXPECT_EQ(form.iKnob2->position(), 30.0);
    EXPECT_EQ(form.iKnob1->position(), 35.0);
    // The knobs' handlers ran: the lamps of sectors 5 and 6 are lit, the beams chosen.
    EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{5});
    EXPECT_EQ(litLamps(*form.iLedMatrix2), std::vector<int>{6});
    EXPECT_EQ(form.engine().selected, (BeamWindow{5, 7, 6}));
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_TRUE(form.CheckBox2->isChecked());
    EXPECT_EQ(bar(5)->value(), -50);  // beam 3's amplitude slider
    EXPECT_EQ(bar(32)->value(), 10);  // beam 16's phase slider
    // The switch is on and its handler started the scan timer; nothing was computed yet.
    EXPECT_TRUE(form.iSwitchRocker2->isActive());
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.iXYPlot1->channel(0).count(), 0);
}

TEST_F(LessonStartTest, CalculComputesOnceWithTheLessonsSettings) {
    const ConsoleOptions options = optionsOf({"--target", "30", "--window", "--calcul"});
    ASSERT_EQ(options.error, "");
    ChartFlushWatch drawn{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    form.startAs(options);
    ASSERT_TRUE(drawn.wait(10000));
    EXPECT_FALSE(form.iSwitchRocker2->isActive());
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(firstDifference(contentsOf(form), replay(freshCycle(form, CycleKind::Manual))), "");
}

TEST_F(LessonStartTest, WithoutOptionsTheConsoleStartsAsDesigned) {
    form.startAs(optionsOf({}));
    EXPECT_EQ(form.operatorSettings(), OperatorSettings{});
    EXPECT_EQ(form.iKnob2->position(), 0.0);
    EXPECT_FALSE(form.iSwitchRocker2->isActive());
    EXPECT_EQ(form.iXYPlot1->channel(0).count(), 0);
}

// A lesson file in a folder of the test's own.
struct LessonFile : ScratchFolder {
    explicit LessonFile(const std::string& text)
        : ScratchFolder("console_lesson_"), file((path / "class.lesson").string()) {
        std::ofstream(file) << text;
    }
    std::string file;
};

const char kLesson[] =
    "format = 1\n"
    "target = 30\n"
    "jammer = 35\n"
    "markers = on\n"
    "[step 1]\n"
    "window = on\n"
    "amplitude.3 = -50\n"
    "selection = nearest\n"
    "calcul = on\n"
    "[step 2]\n"
    "window = off\n"
    "auto = on\n";

TEST_F(LessonStartTest, ALessonsStepSetsTheControlsAsItsOptionsWould) {
    const LessonFile lesson(kLesson);
    const ConsoleOptions options = optionsOf({"--lesson", lesson.file, "--step", "1"});
    ASSERT_EQ(options.error, "");
    const ConsoleOptions same =
        optionsOf({"--target", "30", "--jammer", "35", "--markers", "--window", "--amplitude",
                   "3=-50", "--selection", "nearest", "--calcul"});
    EXPECT_EQ(options.setup, same.setup);
    EXPECT_EQ(options.teaching, same.teaching);
    EXPECT_EQ(options.calcul, same.calcul);
    EXPECT_EQ(options.autoAdaptation, same.autoAdaptation);
    ChartFlushWatch drawn{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    form.startAs(options);
    ASSERT_TRUE(drawn.wait(10000));
    EXPECT_EQ(form.iKnob2->position(), 30.0);
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_EQ(bar(5)->value(), -50);
    EXPECT_FALSE(form.iSwitchRocker2->isActive());
    // The console follows the lesson from that step on.
    ASSERT_NE(form.lessons().lesson(), nullptr);
    EXPECT_EQ(form.lessons().step(), 1);
    EXPECT_TRUE(form.etapeprecedente1->isEnabled());
}

// Started at a step, the console is where walking the lesson leaves it: step 1's calcul drawn
// with the settings now standing, the nearest beams chosen, the scan switched on.
TEST_F(LessonStartTest, ALaterStepStartsWithTheWalksCalculAndItsScan) {
    const LessonFile lesson(kLesson);
    const ConsoleOptions options = optionsOf({"--lesson", lesson.file, "--step", "2"});
    ASSERT_EQ(options.error, "");
    form.setTeachingView(options.startingView(TeachingView{}));  // as main does, first
    ChartFlushWatch drawn{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    form.startAs(options);
    ASSERT_TRUE(drawn.wait(10000));
    EXPECT_TRUE(form.iSwitchRocker2->isActive());
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.teachingView().selection, BeamSelection::Nearest);
    EXPECT_TRUE(form.teachingView().markers);

    BeamformingEngine nearest;
    NoLamps lamps;
    selectTarget(BeamSelection::Nearest, nearest, 30.0, lamps);
    selectJammer(BeamSelection::Nearest, nearest, 35.0, lamps);
    EXPECT_EQ(form.engine().selected, nearest.selected);
    EXPECT_EQ(firstDifference(contentsOf(form), replay(freshCycle(form, CycleKind::Manual))), "");
}

TEST(LessonOptions, TheLinesOptionsWinOverTheLessonsWhereverTheyStand) {
    const LessonFile lesson(kLesson);
    struct Case {
        std::vector<std::string> args;
        double target;
        bool window, calcul, autoAdaptation;
    };
    for (const Case& c : {
             // Step 1's calcul has run by step 2: started there, the console runs one.
             Case{{"--lesson", lesson.file, "--step", "2"}, 30, false, true, true},
             Case{{"--target", "12", "--lesson", lesson.file, "--step=2", "--auto=off"},
                  12,
                  false,
                  true,
                  false},
             Case{{"--lesson=" + lesson.file, "--step", "1", "--window=off", "--calcul=off"},
                  30,
                  false,
                  false,
                  false},
             Case{{"--step", "2", "--window", "--calcul", "--lesson", lesson.file},
                  30,
                  true,
                  true,
                  true},
         }) {
        const ConsoleOptions options = optionsOf(c.args);
        ASSERT_EQ(options.error, "") << c.args[0];
        EXPECT_EQ(options.setup.target, c.target) << c.args[0];
        EXPECT_EQ(options.setup.settings.windowOn, c.window) << c.args[0];
        EXPECT_EQ(options.calcul, c.calcul) << c.args[0];
        EXPECT_EQ(options.autoAdaptation, c.autoAdaptation) << c.args[0];
        // The step's beam 3 slider stays whatever the line changes beside it.
        EXPECT_EQ(options.setup.settings.amplitudePosition[2], -50) << c.args[0];
    }
}

// The lesson's text speaks of what it shows: the view the last run left must not add to it.
TEST(LessonOptions, StartFromTheOriginalViewNotTheRememberedOne) {
    const LessonFile lesson(kLesson);
    TeachingView remembered;
    remembered.degrees = true;
    remembered.wholeCurves = true;

    TeachingView lessons;
    lessons.markers = true;
    EXPECT_EQ(optionsOf({"--lesson", lesson.file}).startingView(remembered), lessons);
    lessons.polarGrid = true;
    EXPECT_EQ(optionsOf({"--lesson", lesson.file, "--polar-grid"}).startingView(remembered),
              lessons);

    TeachingView withoutLesson = remembered;
    withoutLesson.markers = true;
    EXPECT_EQ(optionsOf({"--markers"}).startingView(remembered), withoutLesson);
}

// A file manager passes the file alone: it opens as --lesson opens it, at the step asked.
TEST(LessonOptions, ABareFileIsTheLesson) {
    const LessonFile lesson(kLesson);
    const ConsoleOptions bare = optionsOf({lesson.file, "--step", "2"});
    const ConsoleOptions named = optionsOf({"--lesson", lesson.file, "--step", "2"});
    ASSERT_EQ(bare.error, "");
    ASSERT_TRUE(bare.lesson);
    EXPECT_EQ(*bare.lesson, *named.lesson);
    EXPECT_EQ(bare.lessonStep, 2);
    EXPECT_EQ(bare.setup, named.setup);
    EXPECT_EQ(bare.autoAdaptation, named.autoAdaptation);
}

// One parser, one message: what the tool says of a bad value, the console says too.
TEST(LessonOptions, AreRefusedWithTheToolsMessages) {
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--target", "91"},
                                                {"--jammer=x"},
                                                {"--amplitude", "17=0"},
                                                {"--phase", "3=91"},
                                                {"--window=yes"},
                                                {"--target"},
                                                {"--lesson", "no-such.lesson"},
                                                {"--step", "1"}}) {
        std::vector<std::string> toolArgs{"manual"};
        toolArgs.insert(toolArgs.end(), bad.begin(), bad.end());
        const ParseOutcome tool = parseCommandLine(toolArgs);
        ASSERT_EQ(tool.kind, ParseOutcome::Kind::Error) << bad[0];
        const ConsoleOptions console = optionsOf(bad);
        EXPECT_EQ(console.error,
                  "beamformer: " + tool.error.substr(std::string("beamform: ").size()));
    }
}

}  // namespace
