// measure and scene: the engine's measurements as the tool prints them. What the numbers are is
// the engine's tests' business; here, that each reaches its own cell, and the notes.
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/jammer_scene.h"
#include "engine/lobe_measurements.h"
#include "io/text_output.h"
#include "tests/support/csv_cells.h"
#include "tools/beamform/measurement_tables.h"
#include "tools/beamform/tool_run.h"

namespace {

using Row = CsvRow;

// The value read back exactly, or an empty cell for none.
void expectCell(const std::string& cell, std::optional<double> value, const std::string& where) {
    // An absent measurement must print as an empty cell, never as a placeholder such as zero.
    if (!value) {
        EXPECT_EQ(cell, "") << where;
    } else {
        // A present one must parse back to exactly the same double, so the tool has to print
        // enough digits for the value to round-trip.
        EXPECT_EQ(number(cell), value) << where << ": '" << cell << "'";
    }
}

// Runs a request into an in-memory output and returns all it wrote; the status runRequest returns
// is not looked at.
std::string run(const ToolRequest& request) {
    StringOutput out;
    runRequest(request, out);
    return out.text();
}

// A measure request; beam, when given, is a 0-based index that cuts the table to that beam's row,
// so 8 yields the row labelled 9.
ToolRequest measure(bool windowOn, std::optional<int> beam = std::nullopt) {
    ToolRequest r;
    r.command = ToolRequest::Command::Measure;
    r.setup.settings.windowOn = windowOn;
    r.beam = beam;
    return r;
}

// The parameter is whether the window is on.
class LobeTable : public ::testing::TestWithParam<bool> {};

TEST_P(LobeTable, HoldsEachBeamsMeasurements) {
    const bool windowOn = GetParam();
    // A header, then one row per shown beam: 17 rows with 16 beams.
    const std::vector<Row> rows = readCsv(run(measure(windowOn)));
    ASSERT_EQ(rows.size(), 1u + kShownBeams);
    EXPECT_EQ(rows[0], (Row{"beam", "peak_deg", "hpbw_deg", "fnbw_deg", "first_sidelobe_db",
                            "max_sidelobe_db", "crossover_db", "coherent_gain_db"}));
    // g is 0-based; the label in the first cell is g + 1.
    for (int g = 0; g < kShownBeams; ++g) {
        const Row& row = rows[static_cast<std::size_t>(g + 1)];
        const std::string where = "beam " + std::to_string(g + 1);
        ASSERT_EQ(row.size(), 8u) << where;
        EXPECT_EQ(row[0], std::to_string(g + 1));
        // The same measurements computed straight from the engine with the same beam and window;
        // every cell must match its field.
        const LobeMeasurements m = measureLobes(g, windowOn);
        expectCell(row[1], m.peakDegrees, where + " peak_deg");
        expectCell(row[2], m.halfPowerWidthDegrees, where + " hpbw_deg");
        expectCell(row[3], m.firstNullWidthDegrees, where + " fnbw_deg");
        expectCell(row[4], m.firstSideLobeDb, where + " first_sidelobe_db");
        expectCell(row[5], m.highestSideLobeDb, where + " max_sidelobe_db");
        expectCell(row[6], m.crossoverDb, where + " crossover_db");
        expectCell(row[7], m.coherentGainDb, where + " coherent_gain_db");
    }
    // The crossover is taken with the next beam, so row 16, the last beam, has none and stays
    // empty, while row 15 crosses into beam 16.
    EXPECT_EQ(rows[16][6], "") << "beam 16 has no next beam to cross";
    EXPECT_NE(rows[15][6], "");
}

// Parameter names On and Off come from the window flag.
INSTANTIATE_TEST_SUITE_P(Window, LobeTable, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST(LobeTable, OneBeamIsItsRowOfTheWhole) {
    for (const bool windowOn : {false, true}) {
        const std::vector<Row> whole = readCsv(run(measure(windowOn)));
        // Beam 8 is 0-based, so its row is whole[9], the one labelled 9.
        const std::vector<Row> one = readCsv(run(measure(windowOn, 8)));
        ASSERT_EQ(one.size(), 2u) << windowOn;
        EXPECT_EQ(one[0], whole[0]);
        // The single-beam table is the header plus that one row, with the same cells as in the
        // full table.
        EXPECT_EQ(one[1], whole[9]) << windowOn;
    }
    // The window flag changes the single-beam output, so it does reach the measurement.
    EXPECT_NE(run(measure(true, 8)), run(measure(false, 8))) << "--window reaches the lobes";
}

// Receiver names in the order the scene table prints them: the single element, the 16 beams, then
// served, best, mvdr and ideal, 21 rows below the header.
const Row kReceivers = {"input",  "beam1",  "beam2",  "beam3",  "beam4",  "beam5",  "beam6",
                        "beam7",  "beam8",  "beam9",  "beam10", "beam11", "beam12", "beam13",
                        "beam14", "beam15", "beam16", "served", "best",   "mvdr",   "ideal"};

// Marks the given 0-based beams as computed: beams({5, 6, 7}) stands for beams 6 to 8.
BeamSet beams(std::initializer_list<int> shown) {
    BeamSet set;
    for (const int g : shown)
        set.set(static_cast<std::size_t>(g));
    return set;
}

// Every beam computed, as a manual cycle leaves them.
const BeamSet kAllBeams = BeamSet{}.set();

// One scene case: the request run through the tool, the scene and computed set the reference
// report is built from, and the notes expected on three rows.
struct SceneCase {
    const char* name;
    ToolRequest request;
    // Fields in the order target, jammer, SNR, INR, window: sceneRequest(30, 35) is {30, 35, 0,
    // 30, false}, so an unset SNR counts as 0 dB and an unset INR as 30 dB.
    Scene scene;         // what the request stands for
    // Must match what the request's cycle computes, or the reference report and the tool's differ.
    BeamSet computed;    // what its cycle leaves computed, 0-based
    // The other rows' notes are fixed: "one element", "no jammer", and "target lost" or nothing
    // for each beam.
    const char* served;  // the notes of served, best and mvdr
    const char* best;
    const char* mvdr;
};

void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.name;
}

// A scene request; a knob given as nullopt stays where it starts, which the cases take as 0
// degrees.
ToolRequest sceneRequest(std::optional<double> target, std::optional<double> jammer,
                         bool scan = false) {
    ToolRequest r;
    r.command = ToolRequest::Command::Scene;
    r.setup.target = target;
    r.setup.jammer = jammer;
    r.scan = scan;
    return r;
}

// Turns the window on and sets both powers in dB, for the cases with extreme powers.
ToolRequest windowed(ToolRequest r, double snrDb, double inrDb) {
    r.setup.settings.windowOn = true;
    r.setup.snrDb = snrDb;
    r.setup.inrDb = inrDb;
    return r;
}

// Interference analysis makes a scan compute every beam, as the case using it expects with
// kAllBeams.
ToolRequest analysing(ToolRequest r) {
    r.setup.settings.interferenceAnalysis = true;
    return r;
}

// Nearest selection moves the scan window onto the target: beams 8 to 10 for a target at 30
// degrees.
ToolRequest nearest(ToolRequest r) {
    r.view.selection = BeamSelection::Nearest;
    return r;
}

class SceneTable : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneTable, HoldsEachReceiversReportInOrder) {
    const SceneCase& c = GetParam();
    const std::vector<Row> rows = readCsv(run(c.request));
    // The reference report, built from the same scene and computed set without going through the
    // tool.
    const SceneReport report = analyseScene(c.scene, c.computed);
    // One row per receiver below the header.
    ASSERT_EQ(rows.size(), 1 + kReceivers.size());
    EXPECT_EQ(rows[0],
              (Row{"receiver", "sinr_db", "target_response_db", "jammer_response_db", "note"}));
    // Expected rows in printed order, each report paired with its note; input always carries "one
    // element".
    std::vector<std::pair<ReceiverReport, std::string>> wanted{{report.input, "one element"}};
    for (const ReceiverReport& beam : report.beams)
        wanted.emplace_back(beam, beam.targetLost ? "target lost" : "");
    wanted.emplace_back(report.servedReport, c.served);
    // The best row repeats the report of the beam that analyseScene named best.
    wanted.emplace_back(report.beams.at(static_cast<std::size_t>(report.best)), c.best);
    wanted.emplace_back(report.mvdr, c.mvdr);
    // The ideal receiver is the one without a jammer, hence its fixed note.
    wanted.emplace_back(report.ideal, "no jammer");
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Row& row = rows[i + 1];
        ASSERT_EQ(row.size(), 5u) << kReceivers[i];
        EXPECT_EQ(row[0], kReceivers[i]);
        const ReceiverReport& r = wanted[i].first;
        // SINR, target response and jammer response are each either empty or the exact double.
        expectCell(row[1], r.sinrDb, row[0] + " sinr_db");
        expectCell(row[2], r.targetResponseDb, row[0] + " target_response_db");
        expectCell(row[3], r.jammerResponseDb, row[0] + " jammer_response_db");
        EXPECT_EQ(row[4], wanted[i].second) << row[0];
    }
}

// Sector selection puts the target at 30 degrees in the window of beams 6..8, the jammer at 35
// degrees on beam 7; nearest gives the target 8..10 and the jammer beam 10. Unwindowed, every
// beam but 9 has an exact null at 30 degrees (sin 30 = 8/16), so a scan of 6..8 loses it.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneTable,
                         ::testing::Values(SceneCase{"calcul",
                                                     sceneRequest(30, 35),
                                                     {30, 35, 0, 30, false},
                                                     kAllBeams,
                                                     "beam 9",
                                                     "beam 9",
                                                     ""},
                                           SceneCase{"scan losing the target",
                                                     sceneRequest(30, std::nullopt, true),
                                                     {30, 0, 0, 30, false},
                                                     beams({5, 6, 7}),
                                                     "target lost",
                                                     "beam 9",
                                                     ""},
                                           SceneCase{"scan without its jammer's beam",
                                                     sceneRequest(30, 35, true),
                                                     {30, 35, 0, 30, false},
                                                     beams({5, 7}),
                                                     "target lost",
                                                     "beam 9",
                                                     ""},
                                           SceneCase{"scan with interference analysis: every beam",
                                                     analysing(sceneRequest(30, 35, true)),
                                                     {30, 35, 0, 30, false},
                                                     kAllBeams,
                                                     "beam 9",
                                                     "beam 9",
                                                     ""},
                                           SceneCase{"nearest selection's scan",
                                                     nearest(sceneRequest(30, 35, true)),
                                                     {30, 35, 0, 30, false},
                                                     beams({7, 8}),
                                                     "beam 9",
                                                     "beam 9",
                                                     ""},
                                           SceneCase{
                                               "the knobs at their start, the jammer on the target",
                                               sceneRequest(std::nullopt, std::nullopt),
                                               {0, 0, 0, 30, false},
                                               kAllBeams,
                                               "beam 1",
                                               "beam 1",
                                               "jammer at the target's angle"},
                                           SceneCase{"window and powers, the jammer on the target",
                                                     windowed(sceneRequest(20, 20), -50, 80),
                                                     {20, 20, -50, 80, true},
                                                     kAllBeams,
                                                     "beam 6",
                                                     "beam 6",
                                                     "jammer at the target's angle"},
                                           // At 90 degrees every beam has a null: none is best.
                                           // 89.9999999 degrees has 90's sine: one wave to the
                                           // array.
                                           SceneCase{"every beam losing the target",
                                                     sceneRequest(90, 89.9999999),
                                                     {90, 89.9999999, 0, 30, false},
                                                     kAllBeams,
                                                     "target lost",
                                                     "target lost",
                                                     "jammer at the target's angle"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// No cycle: nothing to serve the target.
TEST(SceneTable, NoComputedBeamServesNothing) {
    // A default report has no computed beam at all.
    const std::vector<Row> rows = readCsv(sceneTable(SceneReport{}));
    ASSERT_EQ(rows.size(), 1 + kReceivers.size());
    // Row 18 is served: no numbers, and a note saying why.
    EXPECT_EQ(rows[18], (Row{"served", "", "", "", "no beam computed"}));
}

// A number that reads as none is no number to print: the whole table is refused.
TEST(SceneTable, RefusesANumberThatIsNotFinite) {
    // Each of NaN, +inf and -inf, placed in a single cell, must make sceneTable throw rather than
    // print.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), kInfinity, -kInfinity}) {
        SceneReport report;
        report.mvdr.sinrDb = bad;
        try {
            (void)sceneTable(report);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << bad << " was printed";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // The message names the column and the receiver, "sinr_db of mvdr", so the bad cell
            // can be found.
            EXPECT_NE(message.find("sinr_db of mvdr"), std::string::npos) << message;
            // And it stays on one line.
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

// Over the whole range of powers, at the knobs' ends, and with the jammer on the target: every
// row whole, every number finite.
TEST(SceneTable, EveryCellIsANumberOrEmpty) {
    // Equal angles, both knob ends, crossed ends, the 30 and 35 used above, and two angles a tenth
    // of a degree apart.
    const std::pair<double, double> knobs[] = {{30, 30}, {0, 0},   {90, 90},  {0, 90},
                                               {90, 0},  {30, 35}, {45, 44.9}};
    // 3 SNRs × 2 INRs × 7 angle pairs × window on or off × scan on or off: 168 runs.
    for (const double snr : {-50.0, 0.0, 80.0}) {
        for (const double inr : {-50.0, 80.0}) {
            for (const auto& [target, jammer] : knobs) {
                for (const bool windowOn : {false, true}) {
                    for (const bool scan : {false, true}) {
                        ToolRequest r = sceneRequest(target, jammer, scan);
                        r.setup.snrDb = snr;
                        r.setup.inrDb = inr;
                        r.setup.settings.windowOn = windowOn;
                        const std::string text = run(r);
                        // Each failure carries the whole output it came from.
                        SCOPED_TRACE(text);
                        // The raw text may spell no nan or inf anywhere, whatever the CSV reader
                        // would make of it.
                        ASSERT_EQ(text.find("nan"), std::string::npos);
                        ASSERT_EQ(text.find("inf"), std::string::npos);
                        const std::vector<Row> rows = readCsv(text);
                        ASSERT_EQ(rows.size(), 1 + kReceivers.size());
                        for (std::size_t i = 1; i < rows.size(); ++i) {
                            ASSERT_EQ(rows[i].size(), 5u);
                            // Columns 1 to 3 hold numbers; column 4 is the free-text note and is
                            // not checked.
                            for (std::size_t k = 1; k < 4; ++k) {
                                const std::string& cell = rows[i][k];
                                // Empty, or text that parses as a number.
                                ASSERT_TRUE(cell.empty() || number(cell)) << cell;
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
