#include "io/lesson_writing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct WrittenCase {
    const char* name;
    std::function<void(LessonState&)> set;
};

// Each state is written, read back as a lesson, and must come back whole: what a teacher saves is
// what the next class opens.
class LessonWritingRoundTrip : public testing::TestWithParam<WrittenCase> {};

TEST_P(LessonWritingRoundTrip, ReadsBackAsTheSameState) {
    LessonState state;
    GetParam().set(state);
    const std::string text = lessonText(state);
    const LessonReading reading = parseLesson(text, "saved.lesson");
    ASSERT_TRUE(reading.lesson) << reading.error << "\n" << text;
    EXPECT_TRUE(reading.lesson->steps.empty());
    EXPECT_EQ(reading.lesson->stateAt(0), state) << text;
}

const WrittenCase kWrittenCases[] = {
    {"DesignStart", [](LessonState&) {}},
    {"KnobsAtTheirEnds",
     [](LessonState& s) {
         s.setup.target = 90.0;
         s.setup.jammer = 0.0;
     }},
    // A knob stepped by tenths lands on numbers that only their shortest exact text gives back.
    {"KnobBetweenTenths", [](LessonState& s) { s.setup.target = 0.1 + 0.2; }},
    {"TinyKnobPosition", [](LessonState& s) { s.setup.jammer = 5e-324; }},
    {"BoxesTicked",
     [](LessonState& s) {
         s.setup.settings.windowOn = true;
         s.setup.settings.interferenceAnalysis = true;
     }},
    {"EverySliderAtAnEnd",
     [](LessonState& s) {
         for (int g = 0; g < kShownBeams; ++g) {
             const auto b = static_cast<std::size_t>(g);
             s.setup.settings.amplitudePosition[b] = g % 2 == 0 ? 0 : -99;
             s.setup.settings.phasePosition[b] = g % 2 == 0 ? 0 : 90;
         }
     }},
    {"LastBeamOnly", [](LessonState& s) { s.setup.settings.amplitudePosition[15] = -50; }},
    {"ScenePowers",
     [](LessonState& s) {
         s.setup.snrDb = -12.5;
         s.setup.inrDb = 80.0;
     }},
    {"ScenePowersAtTheirOwnValues",
     [](LessonState& s) {
         s.setup.snrDb = 0.0;
         s.setup.inrDb = 30.0;
     }},
    {"EveryDisplayItemOn",
     [](LessonState& s) {
         for (const TeachingSwitch& item : teachingSwitches())
             s.view.*item.chosen = true;
         s.view.selection = BeamSelection::Nearest;
     }},
    // An item named off is written off: laid over a remembered view, it still turns it off.
    {"DisplayItemsNamedOff",
     [](LessonState& s) {
         for (const TeachingSwitch& item : teachingSwitches())
             s.view.*item.chosen = false;
         s.view.selection = BeamSelection::Sector;
     }},
    {"AutoAdaptationAndCalcul",
     [](LessonState& s) {
         s.autoAdaptation = true;
         s.calculRan = true;
     }},
};

INSTANTIATE_TEST_SUITE_P(States, LessonWritingRoundTrip, testing::ValuesIn(kWrittenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a person finds in a saved file: the settings a teacher changed, one per line, under the
// format line, and nothing for what stands at its start value.
TEST(LessonWriting, WritesOnlyWhatDiffersFromTheStart) {
    EXPECT_EQ(lessonText(LessonState{}), "format = 1\n");
    LessonState state;
    state.setup.target = 30.0;
    state.setup.settings.windowOn = true;
    state.setup.settings.amplitudePosition[2] = -40;
    state.setup.settings.phasePosition[2] = 45;  // its start value
    state.view.markers = true;
    state.calculRan = true;
    EXPECT_EQ(lessonText(state),
              "format = 1\n"
              "target = 30\n"
              "window = on\n"
              "amplitude.3 = -40\n"
              "markers = on\n"
              "calcul = on\n");
}

}  // namespace
