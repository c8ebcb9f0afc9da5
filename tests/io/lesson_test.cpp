// Lessons read whole or refused whole with the file, the line and the fault; their state step by
// step; the files, built-in names and command-line options that bring them in.
#include "io/lesson.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

// Readable failures: what differs, not a dump of bytes.
static void PrintTo(const LessonSetting& s, std::ostream* out) {
    *out << s.line << ": " << s.key << " = " << s.value;
}
// Shows the readout by its lesson name, with value ± tolerance, so a failing comparison names what
// was expected.
static void PrintTo(const LessonExpectation& e, std::ostream* out) {
    *out << e.line << ": " << readoutName(e.readout) << " " << e.value << " +- " << e.tolerance;
}
// Prints the check boxes and both beam-position arrays in full. An optional field appears only
// when it is set, so two states that differ show where they differ.
static void PrintTo(const LessonState& s, std::ostream* out) {
    // Writes name=value only when the optional holds a value; unset fields are left out entirely.
    const auto opt = [out](const char* name, const auto& value) {
        if (value) *out << name << "=" << *value << " ";
    };
    *out << "window=" << s.setup.settings.windowOn
         << " analysis=" << s.setup.settings.interferenceAnalysis << " amplitude=";
    for (int p : s.setup.settings.amplitudePosition)
        *out << p << ",";
    *out << " phase=";
    for (int p : s.setup.settings.phasePosition)
        *out << p << ",";
    *out << " ";
    opt("target", s.setup.target);
    opt("jammer", s.setup.jammer);
    opt("snr", s.setup.snrDb);
    opt("inr", s.setup.inrDb);
    // teachingSwitches pairs each name with a pointer to a member of the view. s.view.*item.chosen
    // reads that member, so every switch in the list is printed without being named here.
    for (const TeachingSwitch& item : teachingSwitches())
        opt(item.name, s.view.*item.chosen);
    // selection is printed by its name through selectionName, not as the enum's number.
    if (s.view.selection) *out << "selection=" << selectionName(*s.view.selection) << " ";
    *out << "auto=" << s.autoAdaptation << " calcul ran=" << s.calculRan;
}

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A lesson as a teacher writes one: comments, both languages, a text in two paragraphs, an
// opening that asks for a calcul, a step that turns the window on and one that turns it off.
constexpr std::string_view kHann = R"(# Why a taper: lower side lobes for a wider main lobe.
format = 1
title = Fenêtre de Hann
title[en] = Hann window
text = Les lobes secondaires
  descendent,

	le lobe principal s'élargit.
text[en] = Side lobes fall.
target = 30
jammer = 35.5
amplitude.3 = -50
markers = on
calcul = on

[step 1]
title = Fenêtre
window = on
phase.16 = 90
selection = nearest
auto = on
expect = measure.beam9.hpbw_deg 7.2 ± 0.1
expect = scene.served.sinr_db -3 +- 0.5
# the design's window again
[step 2]
window = off
snr = 10
inr = -5
degrees = off
analysis = on
calcul = on
)";

// Turns each '\n' into "\r\n", so "a\nb" becomes "a\r\nb". Every other character is copied as it
// is.
std::string withCrLf(std::string_view text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? "\r\n"s : std::string(1, c);
    return out;
}

// Expects the text to parse without error. On a refusal it returns a default Lesson, so the test
// goes on and fails at its own comparisons rather than here.
Lesson parsed(std::string_view text, const std::string& source = "t.lesson") {
    LessonReading reading = parseLesson(text, source);
    EXPECT_EQ(reading.error, "");
    return reading.lesson.value_or(Lesson{});
}

// A lesson of `steps` empty steps.
std::string withSteps(int steps) {
    // withSteps(2) gives "format = 1\n[step 1]\n[step 2]\n". The steps are numbered from 1, in the
    // order the parser requires.
    std::string text = "format = 1\n";
    for (int s = 1; s <= steps; ++s)
        text += "[step " + std::to_string(s) + "]\n";
    return text;
}

// Checks each section's header line, its words in both languages, its settings as written, its
// calcul flag and its expectations.
TEST(ParseLesson, ReadsEverySectionAsWritten) {
    const Lesson lesson = parsed(kHann, "hann.lesson");
    EXPECT_EQ(lesson.source, "hann.lesson");

    const LessonSection& opening = lesson.opening;
    EXPECT_EQ(opening.line, 1);
    EXPECT_EQ(opening.french.title, "Fenêtre de Hann");
    // The lines of a paragraph run on, for the window to wrap; a blank line parts paragraphs.
    EXPECT_EQ(opening.french.text,
              "Les lobes secondaires descendent,\n\nle lobe principal s'élargit.");
    EXPECT_EQ(opening.english.title, "Hann window");
    EXPECT_EQ(opening.english.text, "Side lobes fall.");
    // Settings are kept in the order written, each with its line, key and raw value. calcul, title
    // and text are held apart from them, and values are interpreted only by stateAt.
    EXPECT_EQ(opening.settings, (std::vector<LessonSetting>{{10, "target", "30"},
                                                            {11, "jammer", "35.5"},
                                                            {12, "amplitude.3", "-50"},
                                                            {13, "markers", "on"}}));
    EXPECT_TRUE(opening.calcul);
    EXPECT_TRUE(opening.expectations.empty());

    ASSERT_EQ(lesson.steps.size(), 2u);
    const LessonSection& first = lesson.steps[0];
    // A step's line is the one holding its header. [step 1] is on the 16th line of kHann, counting
    // the leading comment as the first.
    EXPECT_EQ(first.line, 16);
    // A title with no text gives an empty text. A section without English words gets default
    // LessonWords.
    EXPECT_EQ(first.french, (LessonWords{"Fenêtre", ""}));
    EXPECT_EQ(first.english, LessonWords{});
    EXPECT_EQ(first.settings, (std::vector<LessonSetting>{{18, "window", "on"},
                                                          {19, "phase.16", "90"},
                                                          {20, "selection", "nearest"},
                                                          {21, "auto", "on"}}));
    // Only the opening and step 2 write calcul = on. Step 1's own flag is false, even though
    // stateAt(1) reports the opening's calcul as run.
    EXPECT_FALSE(first.calcul);
    // measure.beam9.hpbw_deg: shown beam 8, the second column; scene.served: the row after
    // input and the 16 beams.
    EXPECT_EQ(first.expectations,
              (std::vector<LessonExpectation>{{22, {Readout::Table::Measure, 8, 0, 1}, 7.2, 0.1},
                                              {23, {Readout::Table::Scene, 0, 17, 0}, -3, 0.5}}));

    const LessonSection& second = lesson.steps[1];
    EXPECT_EQ(second.line, 25);
    EXPECT_EQ(second.french, LessonWords{});
    // degrees = off stays a raw setting here; stateAt turns it into view.degrees = false.
    EXPECT_EQ(second.settings, (std::vector<LessonSetting>{{26, "window", "off"},
                                                           {27, "snr", "10"},
                                                           {28, "inr", "-5"},
                                                           {29, "degrees", "off"},
                                                           {30, "analysis", "on"}}));
    EXPECT_TRUE(second.calcul);
    EXPECT_TRUE(second.expectations.empty());
}

// The prefix and CRLF endings must give a Lesson equal to the plain one, with every line the same.
// So both must be stripped before lines are counted and values are kept.
TEST(ParseLesson, ReadsCrLfAndAByteOrderMarkAsPlainLines) {
    const Lesson plain = parsed(kHann);
    EXPECT_EQ(parsed("\xef\xbb\xbf" + withCrLf(kHann)), plain);
    // The last line without its newline.
    std::string cut(kHann);
    cut.pop_back();
    EXPECT_EQ(parsed(cut), plain);
}

// stateAt(n) applies the opening and then steps 1..n in order, so each expected state is built
// from the one before it.
TEST(ParseLesson, StatesAccumulateStepByStep) {
    const Lesson lesson = parsed(kHann);

    // Starts from a default LessonState. amplitude.3 names beam 3, which lands at index 2 of the
    // zero-based array.
    LessonState opening;
    opening.setup.target = 30;
    opening.setup.jammer = 35.5;
    opening.setup.settings.amplitudePosition[2] = -50;
    opening.view.markers = true;  // and nothing else of the view: the rest is the program's own
    opening.calculRan = true;
    EXPECT_EQ(lesson.stateAt(0), opening);

    LessonState first = opening;
    first.setup.settings.windowOn = true;
    // phase.16, the last beam, lands at index 15.
    first.setup.settings.phasePosition[15] = 90;
    first.view.selection = BeamSelection::Nearest;
    first.autoAdaptation = true;
    first.calculRan = true;  // the opening's calcul has run: a program started here runs one
    EXPECT_EQ(lesson.stateAt(1), first);

    LessonState second = first;
    second.setup.settings.windowOn = false;
    second.setup.settings.interferenceAnalysis = true;
    second.setup.snrDb = 10;
    second.setup.inrDb = -5;
    second.view.degrees = false;  // named off: the program's remembered scale is turned off
    EXPECT_EQ(lesson.stateAt(2), second);
}

// A receiver that lost the target has no number to expect: its cells are empty.
TEST(ParseLesson, ReadsAnExpectedEmptyCell) {
    // The spaces around "empty" are accepted. An empty-cell expectation carries no value or
    // tolerance to compare.
    const Lesson lesson = parsed("format = 1\nexpect = scene.served.sinr_db   empty \n");
    ASSERT_EQ(lesson.opening.expectations.size(), 1u);
    const LessonExpectation& expectation = lesson.opening.expectations[0];
    EXPECT_TRUE(expectation.emptyCell);
    EXPECT_EQ(readoutName(expectation.readout), "scene.served.sinr_db");
    // A number with a tolerance leaves emptyCell false.
    EXPECT_FALSE(parsed("format = 1\nexpect = scene.served.sinr_db 0 ± 1\n")
                     .opening.expectations.at(0)
                     .emptyCell);
}

TEST(ParseLesson, KeepsTheLimitsThemselves) {
    // Expectations may repeat where no other key may; one key may stand in every section.
    const Lesson repeated = parsed(
        "format = 1\ntarget = 1\n[step 1]\ntarget = 2\n"
        "expect = scene.mvdr.sinr_db 1 ± 0\nexpect = scene.mvdr.sinr_db 2 ± 0\n");
    // Both identical expectations are kept. The target written in step 1 replaces the opening's 1,
    // so stateAt(1) holds 2.
    EXPECT_EQ(repeated.steps.at(0).expectations.size(), 2u);
    EXPECT_EQ(repeated.stateAt(1).setup.target, 2.0);

    // Exactly kMostLessonSteps steps are accepted; the Step101 case below refuses one more.
    EXPECT_EQ(parsed(withSteps(kMostLessonSteps)).steps.size(),
              static_cast<std::size_t>(kMostLessonSteps));

    // A format line and then one comment line of 'x', padded to exactly kLargestLessonBytes bytes,
    // is accepted. The OverOneMegabyte case, which is larger, is refused.
    std::string full = "format = 1\n#";
    full.resize(kLargestLessonBytes, 'x');
    EXPECT_TRUE(parseLesson(full, "t").lesson);
}

// A broken lesson, the line the refusal names (0: the whole file, no line) and what it says.
struct Broken {
    const char* name;
    std::string text;
    int line;
    std::string fault;
};

// Only the case's name is printed, so a failing parameter is shown by name and not by its text.
void PrintTo(const Broken& b, std::ostream* out) {
    *out << b.name;
}

class LessonRefusals : public ::testing::TestWithParam<Broken> {};

// The error starts with "t.lesson:N: ", or "t.lesson: " when the case's line is 0. It contains the
// fault somewhere, holds no newline, and no lesson comes back.
TEST_P(LessonRefusals, NameTheFileTheLineAndTheFault) {
    const Broken& c = GetParam();
    const LessonReading reading = parseLesson(c.text, "t.lesson");
    EXPECT_FALSE(reading.lesson.has_value());
    const std::string where =
        c.line > 0 ? "t.lesson:" + std::to_string(c.line) + ": " : "t.lesson: ";
    EXPECT_TRUE(reading.error.starts_with(where)) << reading.error;
    EXPECT_NE(reading.error.find(c.fault), std::string::npos) << reading.error;
    EXPECT_EQ(reading.error.find('\n'), std::string::npos) << reading.error;
}

const std::string F = "format = 1\n";

// The format line must come before any key or section. A file with no format is refused at the
// last line reached: 1 for the empty text and 2 for "# a\n\n".
const std::vector<Broken> kBroken = {
    // The format line.
    {"Empty", "", 1, "a lesson starts with format = 1"},
    {"NoFormat", "title = x\ntext = y\n", 1, "a lesson starts with format = 1"},
    {"OnlyComments", "# a\n\n", 2, "a lesson starts with format = 1"},
    {"FormatAfterAKey", "# a\ntitle = x\nformat = 1\n", 2, "a lesson starts with format = 1"},
    {"StepBeforeFormat", "[step 1]\nformat = 1\n", 1, "a lesson starts with format = 1"},
    {"OtherFormat", "format = 2\n", 1, "format '2' is not one this program reads"},
    {"FormatTwice", F + "format = 1\n", 2, "format = 1 comes once, first"},
    {"FormatInAStep", F + "[step 1]\nformat = 1\n", 3, "format = 1 comes once, first"},
    // Keys.
    {"UnknownKey", F + "colour = red\n", 2, "unknown key 'colour'"},
    {"KeyInCapitals", F + "Target = 30\n", 2, "unknown key 'Target'"},
    {"UnknownKeyWithABeam", F + "target.3 = 30\n", 2, "unknown key 'target.3'"},
    // amplitude.03 would set beam 3 a second time under another name.
    {"BeamWrittenWithAZero", F + "amplitude.3 = -50\namplitude.03 = -20\n", 3,
     "unknown key 'amplitude.03'"},
    {"UnknownLanguage", F + "title[de] = x\n", 2, "unknown key 'title[de]'"},
    {"NoEquals", F + "target 30\n", 2, "expected key = value, not 'target 30'"},
    {"RepeatedInOpening", F + "target = 1\ntarget = 2\n", 3,
     "'target' is given twice in the opening"},
    {"RepeatedTextInAStep", F + "[step 1]\ntext = a\ntext = b\n", 4,
     "'text' is given twice in [step 1]"},
    {"RepeatedCalcul", F + "[step 1]\n[step 2]\ncalcul = on\ncalcul = off\n", 5,
     "'calcul' is given twice in [step 2]"},
    // Each setting's values, in the lesson's words.
    {"Target91", F + "target = 91\n", 2, "bad knob position '91' for target"},
    {"JammerNotANumber", F + "jammer = 3O\n", 2, "bad knob position '3O' for jammer"},
    {"WindowYes", F + "window = yes\n", 2, "bad value 'yes' for window: expected on or off"},
    {"WindowEmpty", F + "window =\n", 2, "bad value '' for window"},
    {"Amplitude17", F + "amplitude.17 = -50\n", 2,
     "bad beam number '17' in amplitude.17 = -50: expected an integer 1..16"},
    {"AmplitudeBeam0", F + "amplitude.0 = -50\n", 2, "bad beam number '0'"},
    {"AmplitudeWithoutBeam", F + "amplitude = -50\n", 2,
     "amplitude needs its beam: amplitude.N = P"},
    {"AmplitudeAbove0", F + "amplitude.1 = 1\n", 2,
     "bad amplitude '1' in amplitude.1 = 1: expected an integer -100..0"},
    {"Phase91", F + "phase.3 = 91\n", 2,
     "bad phase '91' in phase.3 = 91: expected an integer 0..90"},
    {"PhaseWithoutBeam", F + "phase = 3\n", 2, "phase needs its beam"},
    {"SelectionFar", F + "selection = far\n", 2,
     "bad value 'far' for selection: expected sector or nearest"},
    {"Snr81", F + "snr = 81\n", 2, "bad power ratio '81' for snr"},
    {"InrNan", F + "inr = nan\n", 2, "bad power ratio 'nan' for inr"},
    {"MarkersMaybe", F + "markers = maybe\n", 2, "bad value 'maybe' for markers"},
    {"Auto2", F + "auto = 2\n", 2, "bad value '2' for auto: expected on or off"},
    {"CalculYes", F + "calcul = yes\n", 2, "bad value 'yes' for calcul: expected on or off"},
    {"BadValueInAStep", F + "[step 1]\ntitle = t\nmvdr = 1\n", 4, "bad value '1' for mvdr"},
    // Texts.
    {"ContinuationAfterFormat", F + "  more\n", 2, "no text comes before it"},
    {"ContinuationAfterTitle", F + "title = a\n\tmore\n", 3, "no text comes before it"},
    {"ContinuationAfterAStep", F + "text = a\n[step 1]\n  more\n", 4, "no text comes before it"},
    {"ContinuationAfterASetting", F + "text = a\ntarget = 3\n  more\n", 4,
     "no text comes before it"},
    // Sections.
    {"SectionStage", F + "[stage 1]\n", 2, "unknown section '[stage 1]': expected [step 1]"},
    {"SectionWithoutNumber", F + "[step]\n", 2, "unknown section '[step]'"},
    {"SectionUnclosed", F + "[step 1\n", 2, "unknown section '[step 1'"},
    {"SectionGlued", F + "[step1]\n", 2, "unknown section '[step1]'"},
    {"SectionCommented", F + "[step 1] # first\n", 2, "unknown section"},
    {"StepTwoFirst", F + "[step 2]\n", 2, "expected [step 1], not '[step 2]'"},
    {"StepSkipped", F + "[step 1]\n[step 3]\n", 3, "expected [step 2], not '[step 3]'"},
    {"StepRepeated", F + "[step 1]\n[step 1]\n", 3, "expected [step 2], not '[step 1]'"},
    {"StepZero", F + "[step 0]\n", 2, "expected [step 1], not '[step 0]'"},
    {"Step101", withSteps(kMostLessonSteps) + "[step 101]\n", kMostLessonSteps + 2,
     "more than 100 steps in a lesson"},
    // Expectations.
    {"ExpectUnknownReadout", F + "expect = measure.beam17.peak_deg 3 ± 1\n", 2,
     "unknown readout 'measure.beam17.peak_deg'"},
    {"ExpectWithoutTolerance", F + "expect = scene.mvdr.sinr_db 3 1\n", 2,
     "expected expect = NAME VALUE ± TOLERANCE or NAME empty, not 'scene.mvdr.sinr_db 3 1'"},
    {"ExpectEmptyOfAnUnknownReadout", F + "expect = scene.lost.sinr_db empty\n", 2,
     "unknown readout 'scene.lost.sinr_db'"},
    {"ExpectEmptyWithATolerance", F + "expect = scene.mvdr.sinr_db empty ± 1\n", 2,
     "bad value 'empty' expected of scene.mvdr.sinr_db"},
    {"ExpectNameAlone", F + "expect = scene.mvdr.sinr_db\n", 2,
     "expected expect = NAME VALUE ± TOLERANCE"},
    {"ExpectBadValue", F + "expect = scene.mvdr.sinr_db three ± 1\n", 2,
     "bad value 'three' expected of scene.mvdr.sinr_db: expected a number"},
    {"ExpectNoValue", F + "expect = scene.mvdr.sinr_db ± 1\n", 2, "bad value '' expected of"},
    {"ExpectNegativeTolerance", F + "expect = scene.mvdr.sinr_db 3 +- -1\n", 2,
     "bad tolerance '-1' for scene.mvdr.sinr_db: expected a number, 0 or more"},
    {"ExpectInfiniteTolerance", F + "expect = scene.mvdr.sinr_db 3 ± inf\n", 2,
     "bad tolerance 'inf'"},
    // Characters, in any line, comments included.
    {"Escape", F + "title = a\x1b[31m\n", 2, "a control character (0x1b)"},
    {"Nul", F + "title = a\0b\n"s, 2, "a control character (0x00)"},
    {"LoneCarriageReturn", F + "title = a\rb\n", 2, "a control character (0x0d)"},
    {"Delete", F + "# \x7f\n", 2, "a control character (0x7f)"},
    {"NextLine",
     F + "title = a\xc2\x85"
         "b\n",
     2, "a control character (U+0085)"},
    {"Csi",
     F + "text = a\xc2\x9b"
         "31m\n",
     2, "a control character (U+009B)"},
    // What breaks a line or turns the text around where the lesson shows none.
    {"LineSeparator",
     F + "text = a\xe2\x80\xa8"
         "b\n",
     2, "a line separator, an invisible or a bidirectional character (U+2028)"},
    {"ParagraphSeparator",
     F + "title = a\xe2\x80\xa9"
         "b\n",
     2, "(U+2029)"},
    {"RightToLeftOverride",
     F + "# \xe2\x80\xae"
         "txet\n",
     2, "(U+202E)"},
    {"IsolateAtTheEnd", F + "title = a\xe2\x81\xa9\n", 2, "(U+2069)"},
    {"RightToLeftMark",
     F + "title = abc\xe2\x80\x8f"
         "123\n",
     2, "(U+200F)"},
    {"ArabicLetterMark", F + "title = a\xd8\x9c\n", 2, "(U+061C)"},
    {"Overlong", F + "title = \xc0\xaf\n", 2, "not UTF-8 text"},
    {"OverlongThreeBytes", F + "title = \xe0\x80\xaf\n", 2, "not UTF-8 text"},
    {"Surrogate", F + "title = \xed\xa0\x80\n", 2, "not UTF-8 text"},
    {"PastTheLastCodePoint", F + "title = \xf4\x90\x80\x80\n", 2, "not UTF-8 text"},
    {"TruncatedBeforeNewline", F + "title = \xc3\n", 2, "not UTF-8 text"},
    {"TruncatedAtTheEnd", F + "title = \xe2\x82", 2, "not UTF-8 text"},
    {"LoneContinuation", F + "# \x80\n", 2, "not UTF-8 text"},
    {"Latin1", "format = 1\ntitle = Fen\xeatre\n", 2, "not UTF-8 text"},
    // The whole file.
    {"OverOneMegabyte", F + "#" + std::string(kLargestLessonBytes, 'x') + "\n", 0,
     "larger than 1 MB"},
};

// Each test is named after its case. This needs the names in kBroken to be unique and made only of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Broken, LessonRefusals, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// Every setting's refusal says what the lesson says, not what the command line would; the
// value quoted is the one written, whatever it holds.
TEST(SettingRefusals, SpeakTheLessonsWords) {
    // Keys with a beam quote the whole "key = bad" line; the others quote 'bad' for the key. No
    // error may contain "--", so command-line wording never reaches a lesson's reader.
    const char* const keys[] = {"target",  "jammer",     "snr",          "inr",
                                "window",  "analysis",   "markers",      "full",
                                "degrees", "polar-grid", "measurements", "mvdr",
                                "auto",    "selection",  "amplitude.3",  "phase.3"};
    // Each key is copied into a std::string so that it can be joined with + to F and the rest.
    for (const std::string key : keys) {
        const std::string error = parseLesson(F + key + " = bad\n", "t").error;
        const std::string named =
            key.find('.') == std::string::npos ? "'bad' for " + key + ":" : "in " + key + " = bad:";
        EXPECT_NE(error.find(named), std::string::npos) << error;
        EXPECT_EQ(error.find("--"), std::string::npos) << error;
    }
    // A value that itself starts with "--" is quoted as it was written, not taken for an option.
    EXPECT_NE(parseLesson(F + "target = --target\n", "t").error.find("'--target' for target:"),
              std::string::npos);
    EXPECT_NE(parseLesson(F + "markers = --markers\n", "t").error.find("'--markers' for markers:"),
              std::string::npos);
}

// write opens the file in binary mode, so CRLF and other bytes reach the disk untranslated. It
// returns the full path it wrote.
struct Folder : ScratchFolder {
    Folder() : ScratchFolder("lesson_test_") {}
    fs::path write(const std::string& name, std::string_view text) const {
        std::ofstream(path / name, std::ios::binary) << text;
        return path / name;
    }
};

// Working in another folder for one test: bare names are looked up there.
struct InFolder {
    // Changes the process's working directory and restores it in the destructor, so later tests in
    // the same process start from where they began.
    explicit InFolder(const fs::path& folder) : before(fs::current_path()) {
        fs::current_path(folder);
    }
    ~InFolder() { fs::current_path(before); }
    fs::path before;
};

// Joins the built-in names with ", ", in the order builtinLessons gives them, as the error texts
// below expect.
std::string builtinNames() {
    std::string names;
    for (const BuiltinLesson& builtin : builtinLessons())
        names += (names.empty() ? "" : ", ") + std::string(builtin.name);
    return names;
}

// The lesson's source is the path exactly as it was passed to readLesson.
TEST(ReadLesson, ReadsAFileUnderItsName) {
    Folder folder;
    const std::string file = folder.write("hann.lesson", kHann).string();
    const LessonReading reading = readLesson(file);
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.lesson, parsed(kHann, file));
}

// Shows the size limit in both directions: kLargestLessonBytes + 1 bytes is refused, and the same
// file one byte shorter reads without error. Folders and /dev/zero are refused by their kind. A
// parse fault is reported as path:line.
TEST(ReadLesson, RefusesWhatIsNoLessonFile) {
    Folder folder;
    const fs::path missing = folder.path / "absent.lesson";
    std::string error = readLesson(missing.string()).error;
    EXPECT_EQ(error, missing.string() + ": No such file or directory");

    const fs::path large = folder.path / "large.lesson";
    std::string bytes = "format = 1\n#";
    bytes.resize(kLargestLessonBytes + 1, 'x');
    folder.write("large.lesson", bytes);
    EXPECT_EQ(readLesson(large.string()).error,
              large.string() + ": larger than 1 MB: not a lesson");
    bytes.pop_back();
    folder.write("large.lesson", bytes);
    EXPECT_EQ(readLesson(large.string()).error, "");

    EXPECT_EQ(readLesson(folder.path.string()).error,
              folder.path.string() + ": a folder, not a lesson file");
    EXPECT_EQ(readLesson("/dev/zero").error, "/dev/zero: not a regular file");

    const std::string broken = folder.write("broken.lesson", "format = 1\ntarget = 91\n");
    EXPECT_TRUE(readLesson(broken).error.starts_with(broken + ":2: bad knob position"));
}

// Opening a FIFO for reading blocks until a writer opens it, so the reading runs in its own task
// with a 30-second wait.
TEST(ReadLesson, RefusesAFifoWithoutWaitingForAWriter) {
    Folder folder;
    const fs::path fifo = folder.path / "fifo.lesson";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    auto reading = std::async(std::launch::async, [&] { return readLesson(fifo.string()); });
    if (reading.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // A writer that says nothing and leaves lets the reading end, and the test with it.
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        ::close(fd);
        // The future from std::async waits for its task when it is destroyed, so the writer opened
        // above must first let the reading end.
        FAIL() << "readLesson waited for a writer on a FIFO";
    }
    EXPECT_EQ(reading.get().error, fifo.string() + ": not a regular file");
}

// Every built-in lesson must parse, carry its name as source, and build a state for each step from
// 0 through the last. Those states are built but not compared.
TEST(ReadLesson, ReadsEveryBuiltinLesson) {
    ASSERT_FALSE(builtinLessons().empty());
    for (const BuiltinLesson& builtin : builtinLessons()) {
        const LessonReading reading = readLesson(builtin.name);
        EXPECT_EQ(reading.error, "") << builtin.name;
        ASSERT_TRUE(reading.lesson) << builtin.name;
        EXPECT_EQ(reading.lesson->source, builtin.name);
        for (int step = 0; step <= static_cast<int>(reading.lesson->steps.size()); ++step)
            reading.lesson->stateAt(step);
    }
}

// The files are written under the built-in's own name and with .lesson added. That shows the bare
// name still picks the built-in, while "./" or the .lesson suffix picks the file.
TEST(ReadLesson, TakesABareNameForABuiltinLessonFirstThenForAFile) {
    Folder folder;
    const std::string builtin = builtinLessons()[0].name;
    const std::string own = "format = 1\ntitle = the class's own\n";
    folder.write(builtin, own);
    folder.write(builtin + ".lesson", own);
    folder.write("mine", own);
    // Set after the files are written, so bare names resolve inside the scratch folder.
    InFolder here(folder.path);

    EXPECT_EQ(readLesson(builtin).lesson, parsed(builtinLessons()[0].text, builtin));
    // A path or a .lesson file is never a built-in lesson, whatever its name.
    EXPECT_EQ(readLesson("./" + builtin).lesson, parsed(own, "./" + builtin));
    EXPECT_EQ(readLesson(builtin + ".lesson").lesson, parsed(own, builtin + ".lesson"));
    EXPECT_EQ(readLesson("mine").lesson, parsed(own, "mine"));

    // A bare name that is neither says which built-in lessons there are; a file's name does not.
    EXPECT_EQ(readLesson("absent").error,
              "absent: No such file or directory (and no built-in "
              "lesson of that name: " +
                  builtinNames() + ")");
    EXPECT_EQ(readLesson("absent.lesson").error, "absent.lesson: No such file or directory");
    // An empty name is neither a file nor a built-in, and gets its own wording.
    EXPECT_EQ(readLesson("").error, "no lesson named '': expected a built-in lesson (" +
                                        builtinNames() + ") or a .lesson file");
}

// at is the index of the option in args. A taken of 0 with no error means the argument is not a
// lesson option.
struct OptionCase {
    std::vector<std::string> args;
    std::size_t at;
    std::size_t taken;
    const char* lesson;  // none: nullptr
    int step;            // none: 0
    std::string error;   // what the refusal starts with
};

// Out-of-range and malformed steps still report how many arguments they took, just as good ones
// do. "--steps" is not "--step" and takes nothing.
TEST(LessonOptions, AreReadInEitherFormAndInRange) {
    const OptionCase cases[] = {
        {{"--lesson=fft-beams"}, 0, 1, "fft-beams", 0, ""},
        {{"--target", "3", "--lesson", "a.lesson"}, 2, 2, "a.lesson", 0, ""},
        {{"--lesson"}, 0, 1, nullptr, 0, "--lesson needs a value"},
        {{"--step", "1"}, 0, 2, nullptr, 1, ""},
        {{"--step=100"}, 0, 1, nullptr, 100, ""},
        {{"--step", "0"}, 0, 2, nullptr, 0, "bad step '0' for --step: expected an integer 1..100"},
        {{"--step=101"}, 0, 1, nullptr, 0, "bad step '101' for --step: expected an integer 1..100"},
        {{"--step", "x"}, 0, 2, nullptr, 0, "bad step 'x' for --step"},
        {{"--step", "2.0"}, 0, 2, nullptr, 0, "bad step '2.0' for --step"},
        {{"--step", "99999999999999999999"}, 0, 2, nullptr, 0, "bad step '99999999999999999999'"},
        {{"--step="}, 0, 1, nullptr, 0, "bad step '' for --step"},
        {{"--step"}, 0, 1, nullptr, 0, "--step needs a value"},
        {{"--steps", "1"}, 0, 0, nullptr, 0, ""},
        {{"--target", "3"}, 0, 0, nullptr, 0, ""},
    };
    for (const OptionCase& c : cases) {
        // Names the argument under test, so a failure inside the loop shows which case it came
        // from.
        SCOPED_TRACE(c.args[c.at]);
        LessonOptions options;
        const SetupOption taken = takeLessonOption(c.args, c.at, options);
        EXPECT_EQ(taken.taken, c.taken);
        if (c.error.empty()) {
            EXPECT_EQ(taken.error, "");
        } else {
            EXPECT_TRUE(taken.error.starts_with(c.error)) << taken.error;
        }
        // A nullptr lesson and a step of 0 in the case both mean the option must stay unset.
        EXPECT_EQ(options.lesson, c.lesson ? std::optional<std::string>(c.lesson) : std::nullopt);
        EXPECT_EQ(options.step, c.step ? std::optional<int>(c.step) : std::nullopt);
    }
}

// With no options, startLesson gives no lesson and a default state; with a lesson and no step, it
// gives stateAt(0). A step past the last one, a step with no lesson, or a broken file is refused
// with no lesson and a default state.
TEST(StartLesson, GivesTheStateAtTheStepOrSaysWhyNot) {
    Folder folder;
    const std::string hann = folder.write("hann.lesson", kHann).string();
    const std::string one = folder.write("one.lesson", F + "[step 1]\n").string();
    const Lesson lesson = parsed(kHann, hann);

    const LessonStart none = startLesson({});
    EXPECT_EQ(none.error, "");
    EXPECT_FALSE(none.lesson);
    EXPECT_EQ(none.state, LessonState{});

    const LessonStart opening = startLesson({hann, std::nullopt});
    EXPECT_EQ(opening.error, "");
    EXPECT_EQ(opening.lesson, lesson);
    EXPECT_EQ(opening.state, lesson.stateAt(0));

    const LessonStart second = startLesson({hann, 2});
    EXPECT_EQ(second.error, "");
    EXPECT_EQ(second.state, lesson.stateAt(2));

    EXPECT_EQ(startLesson({hann, 3}).error, hann + " has 2 steps: no step 3");
    // The count reads "1 step" for one and "2 steps" otherwise.
    EXPECT_EQ(startLesson({one, 2}).error, one + " has 1 step: no step 2");
    EXPECT_EQ(startLesson({std::nullopt, 1}).error, "--step needs --lesson: which lesson's step?");

    const std::string broken = folder.write("broken.lesson", "format = 1\nwindow = yes\n");
    const LessonStart refused = startLesson({broken, 1});
    EXPECT_EQ(refused.error, broken + ":2: bad value 'yes' for window: expected on or off");
    EXPECT_FALSE(refused.lesson);
    EXPECT_EQ(refused.state, LessonState{});
}

}  // namespace
