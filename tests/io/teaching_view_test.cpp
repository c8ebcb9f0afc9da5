// What the console remembers of its display menu after the operator's choice, and how the view's
// options read.
#include <gtest/gtest.h>

#include "io/teaching_view.h"

namespace {

constexpr auto Sector = BeamSelection::Sector;
constexpr auto Nearest = BeamSelection::Nearest;

struct ChoiceCase {
    const char* what;
    TeachingView remembered, before, after, wanted;
    bool originalView = false;  // "Vue d'origine" chosen, not one item
};

class RememberedAfterChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RememberedAfterChoice, KeepsWhatTheOperatorChangedOnly) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(rememberedAfterChoice(c.remembered, c.before, c.after, c.originalView), c.wanted)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RememberedAfterChoice,
    ::testing::Values(
        // --markers for this run, then a click on the degree scale: the markers stay unremembered.
        ChoiceCase{"one-run option",
                   {},
                   {true, false, Sector},
                   {true, true, Sector},
                   {false, true, Sector}},
        // --markers=off over remembered markers, then the selection: the markers stay remembered.
        ChoiceCase{"one-run off",
                   {true, false, Sector},
                   {false, false, Sector},
                   {false, false, Nearest},
                   {true, false, Nearest}},
        ChoiceCase{"an item off",
                   {true, true, Nearest},
                   {true, true, Nearest},
                   {true, false, Nearest},
                   {true, false, Nearest}},
        // "Vue d'origine": the next run starts as designed, whatever was remembered.
        ChoiceCase{"whole curves and the polar grid, one at a time",
                   {false, false, Sector, true, false},
                   {false, false, Sector, false, false},
                   {false, false, Sector, false, true},
                   {false, false, Sector, true, true}},
        ChoiceCase{"original view", {true, true, Nearest}, {false, true, Sector}, {}, {}, true},
        ChoiceCase{"original view over whole curves and the grid",
                   {false, false, Sector, true, true},
                   {false, false, Sector, true, true},
                   {},
                   {},
                   true},
        // A lesson hid the remembered whole curves; unticking the last of its items leaves the
        // view original, but the operator chose one item, not "Vue d'origine".
        ChoiceCase{"the last item a lesson showed, unticked",
                   {false, false, Sector, true, false},
                   {true, false, Sector, false, false},
                   {},
                   {false, false, Sector, true, false}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TeachingOption, EverySwitchHasItsOptionAndOnOff) {
    for (const TeachingSwitch& item : teachingSwitches()) {
        const std::string option = "--" + std::string(item.name);
        for (const auto& [given, wanted] :
             {std::pair{option, true}, {option + "=on", true}, {option + "=off", false}}) {
            TeachingChoice choice;
            const SetupOption read = takeTeachingOption({given}, 0, choice);
            EXPECT_EQ(read.error, "") << given;
            EXPECT_EQ(read.taken, 1u) << given;
            EXPECT_EQ(choice.*item.chosen, wanted) << given;
            EXPECT_EQ(choice.over({}).*item.shown, wanted) << given;
        }
        TeachingChoice choice;
        const SetupOption bad = takeTeachingOption({option + "=yes"}, 0, choice);
        EXPECT_EQ(bad.error, "bad value 'yes' for " + option + ": expected on or off");
    }
    // Each switch moves its own field only.
    std::vector<std::string> names;
    for (const TeachingSwitch& item : teachingSwitches()) {
        names.push_back(item.name);
        TeachingChoice choice;
        takeTeachingOption({"--" + std::string(item.name)}, 0, choice);
        TeachingView only;
        only.*item.shown = true;
        EXPECT_EQ(choice.over({}), only) << item.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"markers", "degrees", "full", "polar-grid",
                                               "measurements", "mvdr"}));
}

TEST(TeachingOption, ReadsFlagsValuesAndTheSelection) {
    const std::vector<std::string> args{"--markers",         "--degrees=off", "--selection",
                                        "nearest",           "--markers=off", "--window",
                                        "--selection=sector"};
    TeachingChoice choice;
    std::vector<std::size_t> taken;
    for (std::size_t i = 0; i < args.size();) {
        const SetupOption option = takeTeachingOption(args, i, choice);
        ASSERT_EQ(option.error, "") << args[i];
        taken.push_back(option.taken);
        i += option.taken == 0 ? 1 : option.taken;
    }
    EXPECT_EQ(taken, (std::vector<std::size_t>{1, 1, 2, 1, 0, 1}));
    EXPECT_EQ(choice.markers, false);
    EXPECT_EQ(choice.degrees, false);
    EXPECT_EQ(choice.selection, Sector);
}

}  // namespace
