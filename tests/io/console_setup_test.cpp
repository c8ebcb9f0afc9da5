// The measurements' power ratios and the two check boxes among the set-up options both programs
// read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "io/console_setup.h"

namespace {

using Args = std::vector<std::string>;

struct RatioCase {
    Args args;
    std::size_t taken;
    std::optional<double> snrDb, inrDb;
};

class PowerRatios : public ::testing::TestWithParam<RatioCase> {};

// The = form takes one argument and the spaced form two: {"--inr=80", "--snr"} takes only 1 and
// leaves "--snr" for the next call. 80 and -50 are accepted as the bounds, and "1e1" reads as 10.
TEST_P(PowerRatios, AreReadInEitherFormUpToTheSceneBounds) {
    const RatioCase& c = GetParam();
    ConsoleSetup setup;
    const SetupOption taken = takeSetupOption(c.args, 0, setup);
    EXPECT_EQ(taken.error, "");
    EXPECT_EQ(taken.taken, c.taken);
    EXPECT_EQ(setup.snrDb, c.snrDb);
    EXPECT_EQ(setup.inrDb, c.inrDb);
    // Nothing else of the set-up moves.
    setup.snrDb.reset();
    setup.inrDb.reset();
    EXPECT_EQ(setup, ConsoleSetup{});
}

INSTANTIATE_TEST_SUITE_P(Good, PowerRatios,
                         ::testing::Values(RatioCase{{"--snr", "3"}, 2, 3.0, std::nullopt},
                                           RatioCase{{"--snr=-12.5"}, 1, -12.5, std::nullopt},
                                           RatioCase{{"--inr", "-50"}, 2, std::nullopt, -50.0},
                                           RatioCase{{"--inr=80", "--snr"}, 1, std::nullopt, 80.0},
                                           RatioCase{{"--snr", "80"}, 2, 80.0, std::nullopt},
                                           RatioCase{{"--inr", "1e1"}, 2, std::nullopt, 10.0}));

// A refused reading: the arguments and a piece of text the error must contain. That piece is the
// quoted value with the option's name, or the missing-value wording.
struct RefusalCase {
    Args args;
    std::string mustName;
};

class RatioRefusals : public ::testing::TestWithParam<RefusalCase> {};

// A refusal is a single line of text, and the set-up must still equal a default one, so a bad
// value changes nothing.
TEST_P(RatioRefusals, NameTheBadValueAndLeaveTheSetupAlone) {
    const RefusalCase& c = GetParam();
    ConsoleSetup setup;
    const SetupOption taken = takeSetupOption(c.args, 0, setup);
    EXPECT_NE(taken.error.find(c.mustName), std::string::npos) << taken.error;
    EXPECT_EQ(taken.error.find('\n'), std::string::npos) << taken.error;
    EXPECT_EQ(setup, ConsoleSetup{});
}

// Together with the accepted cases, these set the bounds. For snr, 80 is in and 81 and -50.001 are
// out; for inr, -50 is in and -51 is out. nan, inf, units, the empty text and 1e400 are refused.
// With =, a check box takes only lower-case on or off, so "yes", "" and "On" are refused.
INSTANTIATE_TEST_SUITE_P(Bad, RatioRefusals,
                         ::testing::Values(RefusalCase{{"--snr", "81"}, "'81' for --snr"},
                                           RefusalCase{{"--snr", "-50.001"}, "'-50.001' for --snr"},
                                           RefusalCase{{"--inr", "-51"}, "'-51' for --inr"},
                                           RefusalCase{{"--inr=nan"}, "'nan' for --inr"},
                                           RefusalCase{{"--snr", "inf"}, "'inf' for --snr"},
                                           RefusalCase{{"--snr", "-inf"}, "'-inf' for --snr"},
                                           RefusalCase{{"--inr", "12dB"}, "'12dB' for --inr"},
                                           RefusalCase{{"--snr="}, "'' for --snr"},
                                           RefusalCase{{"--inr", ""}, "'' for --inr"},
                                           RefusalCase{{"--snr", "1e400"}, "'1e400' for --snr"},
                                           RefusalCase{{"--inr"}, "--inr needs a value"},
                                           RefusalCase{{"--window=yes"}, "'yes' for --window"},
                                           RefusalCase{{"--analysis="}, "'' for --analysis"},
                                           RefusalCase{{"--window=On"}, "'On' for --window"}));

// A check box set alone or as on|off: a lesson's "window = off" is --window=off, and a command
// line turns off what a lesson turned on.
TEST(CheckBoxes, AreSetOnOrOffAndTakeOneArgument) {
    // The two check boxes before the call, and what each must hold after it.
    struct Case {
        Args args;
        bool windowBefore, windowOn, analysisBefore, analysisOn;
    };
    // "--analysis=off" followed by "on" takes just 1 argument: a value after the = form is never
    // read. "--window=off" clears a box that was on and leaves analysis on. A bare "--analysis"
    // turns it on and leaves the window off.
    for (const Case& c : {Case{{"--window"}, false, true, false, false},
                          Case{{"--window=on"}, false, true, false, false},
                          Case{{"--window=off"}, true, false, true, true},
                          Case{{"--analysis"}, false, false, false, true},
                          Case{{"--analysis=off", "on"}, true, true, true, false}}) {
        ConsoleSetup setup;
        setup.settings.windowOn = c.windowBefore;
        setup.settings.interferenceAnalysis = c.analysisBefore;
        const SetupOption taken = takeSetupOption(c.args, 0, setup);
        EXPECT_EQ(taken.error, "") << c.args[0];
        EXPECT_EQ(taken.taken, 1u) << c.args[0];
        EXPECT_EQ(setup.settings.windowOn, c.windowOn) << c.args[0];
        EXPECT_EQ(setup.settings.interferenceAnalysis, c.analysisOn) << c.args[0];
    }
}

}  // namespace
