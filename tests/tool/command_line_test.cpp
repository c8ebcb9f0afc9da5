/*
 * Checks how parseCommandLine turns the beamform tool's arguments into a ParseOutcome whose kind
 * is Run, Help, Version or Error. A Run outcome carries a ToolRequest: the command, the console's
 * setup and display view, and settings that belong to one command only, such as the file, format,
 * size, chart, beam, cycles and powers. An Error outcome carries one line of text. Single tests
 * check one reading at a time. Parameterized tables walk plots, picture looks, the measure and
 * scene options, and a long list of refused lines. An option's value may follow as the next
 * argument or after '='. Each repeated option shown here keeps the last value given.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "tools/beamform/command_line.h"

namespace {

using Args = std::vector<std::string>;
using Kind = ParseOutcome::Kind;

// "scan" gives the Stream command with scan set, and every set-up option is read in either value
// form. An argument N=P names element N counting from 1. So 3=-50 is stored at index 2, and 16=90
// at index 15.
TEST(CommandLine, ReadsEverySetting) {
    const auto o =
        parseCommandLine({"scan", "--window", "--analysis", "--amplitude", "3=-50", "--phase=16=90",
                          "--target", "30.5", "--jammer=35", "--cycles", "4", "--summary"});
    ASSERT_EQ(o.kind, Kind::Run) << o.error;
    const ToolRequest& r = o.request;
    EXPECT_EQ(r.command, ToolRequest::Command::Stream);
    EXPECT_TRUE(r.scan);
    EXPECT_TRUE(r.setup.settings.windowOn);
    EXPECT_TRUE(r.setup.settings.interferenceAnalysis);
    // Elements the line does not touch keep their start positions: -100 for amplitude and 45 for
    // phase.
    EXPECT_EQ(r.setup.settings.amplitudePosition[2], -50);
    EXPECT_EQ(r.setup.settings.amplitudePosition[0], -100);
    EXPECT_EQ(r.setup.settings.phasePosition[15], 90);
    EXPECT_EQ(r.setup.settings.phasePosition[0], 45);
    // target and jammer are optionals compared against plain doubles, so each check also needs the
    // value to be present.
    EXPECT_EQ(r.setup.target, 30.5);
    EXPECT_EQ(r.setup.jammer, 35.0);
    EXPECT_EQ(r.cycles, 4);
    EXPECT_TRUE(r.summary);
}

// "manual" gives a stream with no scan, one cycle, no summary and no target. The whole setup must
// equal a default-built ConsoleSetup, so a default the parser fills in has to match the struct's
// own.
TEST(CommandLine, DefaultsAreTheConsoleStartState) {
    const auto o = parseCommandLine({"manual"});
    ASSERT_EQ(o.kind, Kind::Run);
    EXPECT_EQ(o.request.command, ToolRequest::Command::Stream);
    EXPECT_FALSE(o.request.scan);
    EXPECT_FALSE(o.request.setup.target.has_value());
    EXPECT_EQ(o.request.cycles, 1);
    EXPECT_FALSE(o.request.summary);
    EXPECT_EQ(o.request.setup, ConsoleSetup{});
}

// The file's extension picks the format whatever its case: out.PNG gives Png. A snapshot also
// takes --scan, --scale and --cycles, here in both value forms.
TEST(CommandLine, SnapshotTakesAFileScanAndScale) {
    const auto o = parseCommandLine(
        {"snapshot", "out.PNG", "--scan", "--target", "30", "--scale", "1.5", "--cycles=3"});
    ASSERT_EQ(o.kind, Kind::Run) << o.error;
    EXPECT_EQ(o.request.command, ToolRequest::Command::Snapshot);
    EXPECT_EQ(o.request.file, "out.PNG");
    EXPECT_EQ(o.request.format, ToolRequest::PictureFormat::Png);
    EXPECT_TRUE(o.request.scan);
    EXPECT_EQ(o.request.scale, 1.5);
    EXPECT_EQ(o.request.cycles, 3);
}

// The word after table picks the cycle: manual leaves scan off and scan sets it. allBins stays
// false unless --bins all is given. Set-up options such as --jammer still reach the setup of a
// table.
TEST(CommandLine, TableTakesItsCycleAndBins) {
    const auto shown = parseCommandLine({"table", "manual"});
    ASSERT_EQ(shown.kind, Kind::Run) << shown.error;
    EXPECT_EQ(shown.request.command, ToolRequest::Command::Table);
    EXPECT_FALSE(shown.request.scan);
    EXPECT_FALSE(shown.request.allBins);
    const auto all = parseCommandLine({"table", "scan", "--bins", "all", "--jammer", "35"});
    ASSERT_EQ(all.kind, Kind::Run) << all.error;
    EXPECT_TRUE(all.request.scan);
    EXPECT_TRUE(all.request.allBins);
    EXPECT_EQ(all.request.setup.jammer, 35.0);
}

// One plot command line and what it must give. In every row args[2] is the file, so the test
// compares it straight to request.file.
struct PlotCase {
    Args args;
    ToolRequest::PlotChart chart;
    ToolRequest::PictureFormat format;
    int width, height;
    bool scan;
};

class Plots : public ::testing::TestWithParam<PlotCase> {};

// Each row must parse to a Plot request whose file is the third argument as given. Its chart,
// format, size and scan must match the row.
TEST_P(Plots, ReadChartFileFormatAndSize) {
    const PlotCase& c = GetParam();
    const auto o = parseCommandLine(c.args);
    ASSERT_EQ(o.kind, Kind::Run) << o.error;
    EXPECT_EQ(o.request.command, ToolRequest::Command::Plot);
    EXPECT_EQ(o.request.chart, c.chart);
    // Names are compared byte for byte: caf\xe9.png is not valid UTF-8 and must come back
    // unchanged.
    EXPECT_EQ(o.request.file, c.args[2]);
    EXPECT_EQ(o.request.format, c.format);
    EXPECT_EQ(o.request.width, c.width);
    EXPECT_EQ(o.request.height, c.height);
    EXPECT_EQ(o.request.scan, c.scan);
}

using Chart = ToolRequest::PlotChart;
using Format = ToolRequest::PictureFormat;

// Without --size a plot is 1600 by 1000. --size takes WIDTHxHEIGHT in either value form. 64x8192
// is accepted here, while 63x100 and 100x8193 are refused further down, so these rows test both
// ends of the range. The extensions .SVG and .Pdf show that case does not matter.
INSTANTIATE_TEST_SUITE_P(
    Table, Plots,
    ::testing::Values(
        PlotCase{{"plot", "beams", "b.svg"}, Chart::Beams, Format::Svg, 1600, 1000, false},
        PlotCase{{"plot", "envelope", "dir.d/e.png", "--size", "800x600", "--scan"},
                 Chart::Envelope,
                 Format::Png,
                 800,
                 600,
                 true},
        PlotCase{{"plot", "polar", "P.SVG", "--size=64x8192"},
                 Chart::Polar,
                 Format::Svg,
                 64,
                 8192,
                 false},
        PlotCase{{"plot", "envelope", "e.Pdf"}, Chart::Envelope, Format::Pdf, 1600, 1000, false},
        // A name is taken as its bytes: not UTF-8 is no reason to refuse it.
        PlotCase{{"plot", "beams", "caf\xe9.png"}, Chart::Beams, Format::Png, 1600, 1000, false}));

using Theme = ToolRequest::PictureTheme;
using Language = ToolRequest::Language;

// One plot or snapshot line with the format, theme and language its picture must have.
struct LookCase {
    Args args;
    Format format;
    Theme theme;
    Language language;
};

class PictureLooks : public ::testing::TestWithParam<LookCase> {};

// The pictures' theme and language, each as given wherever it stands, the last one winning;
// dark and French unless asked.
TEST_P(PictureLooks, ReadThemeLanguageAndFormat) {
    const LookCase& c = GetParam();
    const auto o = parseCommandLine(c.args);
    ASSERT_EQ(o.kind, Kind::Run) << o.error;
    EXPECT_EQ(o.request.format, c.format);
    EXPECT_EQ(o.request.theme, c.theme);
    EXPECT_EQ(o.request.language, c.language);
}

// Without --theme and --lang a picture is dark and French. In the fourth row --lang is given
// twice, en and then fr, and fr wins. In the fifth row a --scale between two --theme options does
// not stop the later dark from replacing light.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureLooks,
    ::testing::Values(
        LookCase{{"plot", "beams", "b.png"}, Format::Png, Theme::Dark, Language::French},
        LookCase{{"plot", "beams", "b.pdf", "--theme", "light"},
                 Format::Pdf,
                 Theme::Light,
                 Language::French},
        LookCase{{"plot", "polar", "p.svg", "--lang=en", "--theme=dark"},
                 Format::Svg,
                 Theme::Dark,
                 Language::English},
        LookCase{{"snapshot", "w.PDF", "--lang", "en", "--theme", "light", "--lang", "fr"},
                 Format::Pdf,
                 Theme::Light,
                 Language::French},
        LookCase{{"snapshot", "w.png", "--theme", "light", "--scale", "2", "--theme", "dark"},
                 Format::Png,
                 Theme::Dark,
                 Language::French}));

// -h and --help give Help even after --bogus, which alone would be refused. --version also wins
// after valid plot options. The usage text must name the amplitude syntax, the measure and scene
// commands, their options, and the column names crossover_db and jammer_response_db.
TEST(CommandLine, HelpAndVersionWinAnywhere) {
    EXPECT_EQ(parseCommandLine({"--help"}).kind, Kind::Help);
    EXPECT_EQ(parseCommandLine({"manual", "--bogus", "-h"}).kind, Kind::Help);
    EXPECT_EQ(parseCommandLine({"--version"}).kind, Kind::Version);
    EXPECT_EQ(parseCommandLine({"plot", "--size", "1x1", "--version"}).kind, Kind::Version);
    EXPECT_NE(std::string(usageText()).find("--amplitude N=P"), std::string::npos);
    for (const char* named : {"beamform measure", "beamform scene", "--beam N", "--snr DB",
                              "--inr DB", "crossover_db", "jammer_response_db"})
        EXPECT_NE(usageText().find(named), std::string::npos) << named;
}

// The display options: --selection for every command, the marks for pictures; each as named.
TEST(CommandLine, TakesTheDisplayOptions) {
    // Reads only the display view from a parse. Every line given to it below is one that runs.
    const auto view = [](const Args& args) { return parseCommandLine(args).request.view; };
    // With no display option the view equals a default TeachingView, whose selection is Sector, as
    // the last view check shows.
    EXPECT_EQ(view({"table", "scan"}), TeachingView{});
    EXPECT_EQ(view({"table", "scan", "--selection", "nearest"}).selection, BeamSelection::Nearest);
    // The two value forms of --selection may be mixed, and the later sector replaces nearest.
    EXPECT_EQ(view({"scan", "--selection=nearest", "--selection", "sector"}).selection,
              BeamSelection::Sector);
    // --selection may stand among the picture marks. Its value here, Nearest, is checked after the
    // other display options.
    const TeachingView marked =
        view({"plot", "beams", "a.png", "--markers", "--degrees", "--selection=nearest"});
    EXPECT_TRUE(marked.markers);
    EXPECT_TRUE(marked.degrees);
    const TeachingView whole = view({"plot", "polar", "p.png", "--full", "--polar-grid"});
    EXPECT_TRUE(whole.wholeCurves);
    EXPECT_TRUE(whole.polarGrid);
    // --full=on sets wholeCurves on a snapshot, beside --polar-grid.
    EXPECT_TRUE(view({"snapshot", "a.png", "--polar-grid", "--full=on"}).wholeCurves);
    // Off asks for nothing a chart lacks: a script may say it of every chart.
    EXPECT_FALSE(view({"plot", "beams", "b.png", "--polar-grid=off"}).polarGrid);
    EXPECT_FALSE(view({"plot", "polar", "p.png", "--degrees=off"}).degrees);
    // --mvdr sets adaptivePattern, alone or as --mvdr=on. --mvdr=off clears it even on the polar
    // chart, where an "on" is refused in the refusal table.
    EXPECT_TRUE(view({"plot", "beams", "a.png", "--mvdr"}).adaptivePattern);
    EXPECT_TRUE(view({"snapshot", "a.png", "--mvdr=on"}).adaptivePattern);
    EXPECT_FALSE(view({"plot", "polar", "p.png", "--mvdr=off"}).adaptivePattern);
    // The jammer's power shapes the adaptive pattern's null in a picture.
    EXPECT_EQ(
        parseCommandLine({"plot", "beams", "a.png", "--mvdr", "--inr", "50"}).request.setup.inrDb,
        50.0);
    EXPECT_EQ(marked.selection, BeamSelection::Nearest);
    // The later --markers=off undoes --markers. The view then differs from the default only by
    // degrees being on.
    EXPECT_EQ(view({"snapshot", "a.png", "--markers", "--markers=off", "--degrees=on"}),
              (TeachingView{false, true, BeamSelection::Sector}));
    // They take their place among the others: a value is never read as a file or a command.
    EXPECT_EQ(parseCommandLine({"plot", "beams", "a.png", "--markers", "--target", "30"})
                  .request.setup.target,
              30.0);
}

// One measure or scene line and the request fields it must give. The line numbers beams from 1,
// while the request holds 0..15.
struct MeasuresCase {
    Args args;
    ToolRequest::Command command;
    std::optional<int> beam;  // 0..15
    bool scan;
    int cycles;
    std::optional<double> snrDb, inrDb;
    bool windowOn;
};

class Measures : public ::testing::TestWithParam<MeasuresCase> {};

// The powers and the window are read from the setup. Beam, scan and cycles are read from the
// request itself.
TEST_P(Measures, ReadTheirOwnOptionsAndTheSetup) {
    const MeasuresCase& c = GetParam();
    const auto o = parseCommandLine(c.args);
    ASSERT_EQ(o.kind, Kind::Run) << o.error;
    const ToolRequest& r = o.request;
    EXPECT_EQ(r.command, c.command);
    EXPECT_EQ(r.beam, c.beam);
    EXPECT_EQ(r.scan, c.scan);
    EXPECT_EQ(r.cycles, c.cycles);
    EXPECT_EQ(r.setup.snrDb, c.snrDb);
    EXPECT_EQ(r.setup.inrDb, c.inrDb);
    EXPECT_EQ(r.setup.settings.windowOn, c.windowOn);
}

using Command = ToolRequest::Command;
// A short name for std::nullopt, so the rows below can write the optional fields they leave empty.
constexpr std::nullopt_t unset = std::nullopt;

// --beam 9 is stored as 8. --beam=16 followed by --beam 1 keeps the last and stores 0. The scene
// takes --snr and --inr values of -50, 80, 12.5 and 0, and takes --cycles beside --scan. A measure
// keeps one cycle, no scan and unset powers, even with set-up options on the line.
INSTANTIATE_TEST_SUITE_P(
    Table, Measures,
    ::testing::Values(
        MeasuresCase{{"measure"}, Command::Measure, unset, false, 1, unset, unset, false},
        MeasuresCase{{"measure", "--beam", "9", "--window"},
                     Command::Measure,
                     8,
                     false,
                     1,
                     unset,
                     unset,
                     true},
        MeasuresCase{{"measure", "--beam=16", "--beam", "1"},
                     Command::Measure,
                     0,
                     false,
                     1,
                     unset,
                     unset,
                     false},
        // The set-up options are taken as everywhere, though only the window shapes a lobe.
        MeasuresCase{{"measure", "--target", "30", "--jammer=35", "--analysis", "--selection",
                      "nearest", "--amplitude", "3=-50"},
                     Command::Measure,
                     unset,
                     false,
                     1,
                     unset,
                     unset,
                     false},
        MeasuresCase{{"scene"}, Command::Scene, unset, false, 1, unset, unset, false},
        MeasuresCase{{"scene", "--snr", "-50", "--inr=80", "--window", "--target", "30"},
                     Command::Scene,
                     unset,
                     false,
                     1,
                     -50.0,
                     80.0,
                     true},
        MeasuresCase{{"scene", "--scan", "--cycles", "4", "--snr=12.5"},
                     Command::Scene,
                     unset,
                     true,
                     4,
                     12.5,
                     unset,
                     false},
        MeasuresCase{{"scene", "--cycles=2", "--scan", "--inr", "0"},
                     Command::Scene,
                     unset,
                     true,
                     2,
                     unset,
                     0.0,
                     false}));

// Target positions from 0 to 90 are accepted, fractions such as 56.5 and 5.625 included. "-0" is
// taken as zero and not refused as a negative value.
TEST(CommandLine, KnobBoundsAreAccepted) {
    for (const char* deg : {"0", "90", "56.5", "5.625", "-0"}) {
        EXPECT_EQ(parseCommandLine({"scan", "--target", deg}).kind, Kind::Run) << deg;
    }
}

// A refused command line and the text its error must contain. For a bad value this is usually the
// value in single quotes, sometimes followed by the option it was given for.
struct RefusalCase {
    Args args;
    std::string mustName;  // the bad argument, quoted in the message
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// Every refusal is an Error whose text starts with "beamform: ", contains the row's text and holds
// no newline.
TEST_P(Refusals, NameTheBadArgumentOnOneLine) {
    const auto o = parseCommandLine(GetParam().args);
    // ASSERT stops a line that unexpectedly runs before its empty error text is searched.
    ASSERT_EQ(o.kind, Kind::Error);
    // rfind from position 0 can only match at the start, so this checks the prefix alone.
    EXPECT_EQ(o.error.rfind("beamform: ", 0), 0u) << o.error;
    EXPECT_NE(o.error.find(GetParam().mustName), std::string::npos) << o.error;
    EXPECT_EQ(o.error.find('\n'), std::string::npos) << o.error;
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, Refusals,
    ::testing::Values(
        RefusalCase{{}, "missing command"}, RefusalCase{{"sideways"}, "'sideways'"},
        RefusalCase{{"manual", "--bogus"}, "'--bogus'"},
        RefusalCase{{"manual", "--bo\ngus\x7f"}, "'--bo\\x0agus\\x7f'"},
        RefusalCase{{"sc\nan"}, "'sc\\x0aan'"}, RefusalCase{{"manual", "extra"}, "'extra'"},
        RefusalCase{{"manual", "--amplitude", "0=-50"}, "'0'"},
        RefusalCase{{"manual", "--amplitude", "17=-50"}, "'17'"},
        RefusalCase{{"manual", "--amplitude", "x=-50"}, "'x'"},
        RefusalCase{{"manual", "--amplitude", "3=-101"}, "'-101'"},
        RefusalCase{{"manual", "--amplitude", "3=1"}, "'1'"},
        RefusalCase{{"manual", "--amplitude", "3=-5.5"}, "'-5.5'"},
        RefusalCase{{"manual", "--amplitude", "3"}, "'3'"},
        RefusalCase{{"manual", "--amplitude", "3="}, "''"},
        RefusalCase{{"manual", "--phase", "3=91"}, "'91'"},
        RefusalCase{{"manual", "--phase", "3=-1"}, "'-1'"},
        RefusalCase{{"manual", "--phase", "3=99999999999999999999"}, "'99999999999999999999'"},
        RefusalCase{{"manual", "--phase"}, "--phase needs a value"},
        RefusalCase{{"scan", "--target", "90.0001"}, "'90.0001'"},
        RefusalCase{{"scan", "--target", "-1"}, "'-1'"},
        RefusalCase{{"scan", "--jammer", "nan"}, "'nan'"},
        RefusalCase{{"scan", "--jammer", "inf"}, "'inf'"},
        RefusalCase{{"scan", "--jammer", "30deg"}, "'30deg'"},
        RefusalCase{{"scan", "--target"}, "--target needs a value"},
        RefusalCase{{"scan", "--cycles", "0"}, "'0'"},
        RefusalCase{{"scan", "--cycles", "-3"}, "'-3'"},
        RefusalCase{{"scan", "--cycles", "two"}, "'two'"},
        RefusalCase{{"scan", "--window=yes"}, "'yes'"}, RefusalCase{{"scan", "--scan"}, "--scan"},
        RefusalCase{{"scene", "--scan=yes"}, "'yes' for --scan"},
        RefusalCase{{"table", "manual", "--scan=off"}, "--scan=off applies to plot, snapshot"},
        RefusalCase{{"measure", "--scan=off"}, "--scan=off applies to plot, snapshot"},
        RefusalCase{{"scene", "--scan=off", "--cycles", "3"}, "--scan=off asks for one"},
        RefusalCase{{"snapshot"}, "FILE"}, RefusalCase{{"snapshot", "--window"}, "FILE"},
        RefusalCase{{"snapshot", "a.png", "--summary"}, "--summary"},
        // A picture is never written in another format than its name says.
        RefusalCase{{"snapshot", "x.jpg"}, "'x.jpg'"},
        RefusalCase{{"snapshot", "x.svg"}, "'x.svg'"}, RefusalCase{{"snapshot", "png"}, "'png'"},
        RefusalCase{{"snapshot", "a.png/x"}, "'a.png/x'"},
        RefusalCase{{"snapshot", "a.png", "--scale", "0.2"}, "'0.2'"},
        RefusalCase{{"snapshot", "a.png", "--scale", "4.5"}, "'4.5'"},
        RefusalCase{{"snapshot", "a.png", "--scale", "nan"}, "'nan'"},
        RefusalCase{{"snapshot", "a.png", "--size", "100x100"}, "--size"},
        RefusalCase{{"plot"}, "beams, envelope or polar"},
        RefusalCase{{"plot", "radar", "a.png"}, "'radar'"}, RefusalCase{{"plot", "beams"}, "FILE"},
        RefusalCase{{"plot", "beams", "a.jpeg"}, "'a.jpeg'"},
        RefusalCase{{"plot", "beams", "a.png", "--size", "63x100"}, "'63x100'"},
        RefusalCase{{"plot", "beams", "a.png", "--size", "100x8193"}, "'100x8193'"},
        RefusalCase{{"plot", "beams", "a.png", "--size", "100"}, "'100'"},
        RefusalCase{{"plot", "beams", "a.png", "--size", "100x"}, "'100x'"},
        RefusalCase{{"plot", "beams", "a.png", "--size", "1e3x500"}, "'1e3x500'"},
        RefusalCase{{"plot", "beams", "a.png", "--scale", "2"}, "--scale"},
        RefusalCase{{"plot", "beams", "a.png", "--bins", "all"}, "--bins"},
        RefusalCase{{"table"}, "manual or scan"}, RefusalCase{{"table", "both"}, "'both'"},
        RefusalCase{{"table", "scan", "--bins", "some"}, "'some'"},
        RefusalCase{{"table", "scan", "--summary"}, "--summary"},
        RefusalCase{{"table", "scan", "--scan"}, "table scan"},
        RefusalCase{{"manual", "--bins", "all"}, "--bins"},
        // measure and scene: --beam a shown beam's number, the powers in range and for the
        // scene alone, and no cycle for a measurement, which runs none.
        RefusalCase{{"measure", "--beam", "0"}, "'0' for --beam"},
        RefusalCase{{"measure", "--beam", "17"}, "'17' for --beam"},
        RefusalCase{{"measure", "--beam", "x"}, "'x' for --beam"},
        RefusalCase{{"measure", "--beam=8.5"}, "'8.5' for --beam"},
        RefusalCase{{"measure", "--beam"}, "--beam needs a value"},
        RefusalCase{{"manual", "--beam", "3"}, "--beam applies to measure, not to manual"},
        RefusalCase{{"scene", "--beam", "3"}, "--beam applies to measure, not to scene"},
        RefusalCase{{"measure", "--scan"}, "--scan applies to plot, snapshot and scene"},
        RefusalCase{{"measure", "--cycles", "2"}, "--cycles applies to"},
        RefusalCase{{"scene", "--snr", "81"}, "'81' for --snr"},
        RefusalCase{{"scene", "--inr", "-51"}, "'-51' for --inr"},
        RefusalCase{{"scene", "--snr", "nan"}, "'nan' for --snr"},
        RefusalCase{{"scene", "--inr=12dB"}, "'12dB' for --inr"},
        RefusalCase{{"scene", "--snr"}, "--snr needs a value"},
        RefusalCase{{"manual", "--snr", "3"}, "--snr applies to scene, not to manual"},
        RefusalCase{{"table", "scan", "--inr=3"},
                    "--inr applies to scene, plot and snapshot, not to table"},
        RefusalCase{{"measure", "--snr", "3"}, "--snr applies to scene, not to measure"},
        RefusalCase{{"plot", "beams", "a.png", "--snr", "3"}, "--snr applies to scene"},
        // The measurements window is the console's; the adaptive pattern lies over the beams.
        RefusalCase{{"snapshot", "a.png", "--measurements"},
                    "--measurements applies to the console"},
        RefusalCase{{"scene", "--measurements=on"}, "--measurements applies to the console"},
        RefusalCase{{"manual", "--measurements=off"}, "--measurements applies to the console"},
        RefusalCase{{"plot", "envelope", "a.png", "--mvdr"}, "--mvdr applies to the beams chart"},
        RefusalCase{{"plot", "polar", "a.png", "--mvdr=on"}, "--mvdr applies to the beams chart"},
        RefusalCase{{"manual", "--mvdr"}, "--mvdr applies to plot and snapshot"},
        RefusalCase{{"plot", "beams", "a.png", "--mvdr=maybe"}, "'maybe' for --mvdr"},
        RefusalCase{{"scene", "--cycles", "3"}, "add --scan to scene"},
        RefusalCase{{"scene", "--summary"}, "--summary applies to manual and scan"},
        RefusalCase{{"measure", "--markers"}, "--markers applies to plot and snapshot"},
        // The display options: values they do not know, and marks where nothing is drawn.
        RefusalCase{{"table", "scan", "--selection", "diagonal"}, "'diagonal' for --selection"},
        RefusalCase{{"scan", "--selection=Nearest"}, "'Nearest' for --selection"},
        RefusalCase{{"scan", "--selection"}, "--selection needs a value"},
        RefusalCase{{"plot", "beams", "a.png", "--markers=yes"}, "'yes' for --markers"},
        RefusalCase{{"snapshot", "a.png", "--degrees=1"}, "'1' for --degrees"},
        RefusalCase{{"table", "scan", "--markers"}, "--markers applies to plot and snapshot"},
        RefusalCase{{"manual", "--degrees=off"}, "--degrees applies to plot and snapshot"},
        RefusalCase{{"plot", "polar", "p.png", "--degrees"}, "not to polar"},
        RefusalCase{{"table", "manual", "--full"}, "--full applies to plot and snapshot"},
        RefusalCase{{"scan", "--polar-grid"}, "--polar-grid applies to plot and snapshot"},
        RefusalCase{{"plot", "beams", "b.png", "--polar-grid"}, "not to beams or envelope"},
        RefusalCase{{"snapshot", "a.png", "--full=2"}, "'2' for --full"},
        // The pictures' looks: values they do not know, commands that draw nothing, formats a
        // picture is not written in.
        RefusalCase{{"plot", "beams", "a.pdf", "--theme", "blue"}, "'blue' for --theme"},
        RefusalCase{{"snapshot", "a.png", "--theme=Light"}, "'Light' for --theme"},
        RefusalCase{{"snapshot", "a.png", "--theme"}, "--theme needs a value"},
        RefusalCase{{"plot", "beams", "a.png", "--lang", "de"}, "'de' for --lang"},
        RefusalCase{{"snapshot", "a.pdf", "--lang="}, "'' for --lang"},
        RefusalCase{{"manual", "--theme", "light"}, "--theme applies to plot and snapshot"},
        RefusalCase{{"table", "scan", "--lang", "en"}, "--lang applies to plot and snapshot"},
        RefusalCase{{"plot", "beams", "a.ps"}, "'a.ps'"},
        RefusalCase{{"snapshot", "a.svg", "--theme", "light"}, "'a.svg'"},
        // Right-to-left override: unescaped, "gnp.exe" would display as "exe.png".
        RefusalCase{{"manual", "--x\u202egnp.exe"}, "'--x\\u202egnp.exe'"}));

}  // namespace
