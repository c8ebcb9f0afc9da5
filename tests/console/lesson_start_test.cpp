// A lesson prepared as a command line: the console starts with its controls as the options say,
// read by the tool's own parser, and the handlers ran as for an operator.
#include <QTimer>
#include <string>
#include <vector>

#include "console/console_options.h"
#include "engine/beamforming_engine.h"
#include "tests/support/form_fixture.h"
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

// One parser, one message: what the tool says of a bad value, the console says too.
TEST(LessonOptions, AreRefusedWithTheToolsMessages) {
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--target", "91"},
                                                {"--jammer=x"},
                                                {"--amplitude", "17=0"},
                                                {"--phase", "3=91"},
                                                {"--window=yes"},
                                                {"--target"}}) {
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
