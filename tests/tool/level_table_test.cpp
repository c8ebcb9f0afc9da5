// The table subcommand: one row per bin, the levels the charts get, read back by a CSV reader.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>

#include "engine/beamforming_engine.h"
#include "engine/recording_port.h"
#include "engine/sector_selection.h"
#include "io/text_output.h"
#include "tests/support/csv_cells.h"
#include "tools/beamform/level_table.h"
#include "tools/beamform/tool_run.h"

namespace {

using Row = CsvRow;

// One case of the parameterised test: which cycle runs, whether every bin or only the shown ones
// are printed, whether interference analysis is on, how many data rows follow the header, and
// which beams carry levels.
struct TableCase {
    const char* name;
    bool scan;
    bool allBins;
    bool analysis;
    std::size_t rows;
    // Both bounds are 0-based and inclusive: 5 and 7 are the columns of beams 6, 7 and 8.
    int computedFirst, computedLast;  // the beams with levels; the others' cells are empty
};

// Lets gtest name a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelTable : public ::testing::TestWithParam<TableCase> {};

// The knobs at 30 and 35 degrees: beams 6..8 in the scan window, beam 7 the jammer's.
TEST_P(LevelTable, HoldsTheChartsLevelsOneRowPerBin) {
    const TableCase& c = GetParam();
    ToolRequest request;
    request.command = ToolRequest::Command::Table;
    request.scan = c.scan;
    request.allBins = c.allBins;
    request.setup.target = 30;
    request.setup.jammer = 35;
    request.setup.settings.interferenceAnalysis = c.analysis;
    StringOutput out;
    // The tool writes its CSV into out; readCsv splits it back into rows, the header first.
    runRequest(request, out);
    const std::vector<Row> rows = readCsv(out.text());

    // An engine of our own, its chart calls recorded: what the console's charts would show.
    auto engine = std::make_unique<BeamformingEngine>();
    // The engine gets the same knobs as the request, target 30 and jammer 35, so its arrays hold
    // what the tool should have printed.
    NoLamps lamps;
    selectTarget(*engine, 30, lamps);
    selectJammer(*engine, 35, lamps);
    RecordingPort charts;
    // The same cycle as the request's, since the scan computes only its window: a manual cycle
    // here would fill beams the scan table leaves empty.
    if (c.scan) {
        engine->scanCycle(request.setup.settings, charts);
    } else {
        engine->manualCycle(request.setup.settings, charts);
    }

    // One header row plus c.rows data rows; on failure the first 400 characters of the output are
    // shown.
    ASSERT_EQ(rows.size(), c.rows + 1) << out.text().substr(0, 400);
    // Bin, angle, one column per shown beam, then the envelope: with 16 beams, the 19 cells
    // checked below.
    Row header{"bin", "angle_deg"};
    for (int beam = 0; beam < kShownBeams; ++beam)
        header.push_back(beamColumnTitle(beam));
    header.push_back("envelope");
    EXPECT_EQ(rows[0], header);
    // Shown bins come every kPlotStep bins, 16 here: 32 rows, with row 11 holding bin 160.
    const int step = c.allBins ? 1 : kPlotStep;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        ASSERT_EQ(row.size(), 19u) << "row " << r;
        const int bin = static_cast<int>(r - 1) * step;
        ASSERT_EQ(number(row[0]), bin);
        // The angle is asin(bin/512) in degrees, compared exactly: bin 256 gives asin(0.5), that
        // is 30 degrees.
        EXPECT_EQ(number(row[1]), std::asin(bin / 512.0) * 180.0 / std::numbers::pi) << row[1];
        for (int beam = 0; beam < kShownBeams; ++beam) {
            const std::string& cell = row[static_cast<std::size_t>(2 + beam)];
            // A beam the cycle did not compute prints an empty cell, not a level.
            if (beam < c.computedFirst || beam > c.computedLast) {
                EXPECT_EQ(cell, "") << "bin " << bin << " beam " << beam + 1;
                continue;
            }
            // Levels are compared as exact doubles, so the printed text must read back to the
            // engine's very value.
            EXPECT_EQ(number(cell), engine->beamLevelDb()[static_cast<std::size_t>(bin)]
                                                         [static_cast<std::size_t>(beam)])
                << "bin " << bin << " beam " << beam + 1 << ": " << cell;
        }
        // Column 18 is the envelope at the same bin.
        EXPECT_EQ(number(row[18]), engine->envelopeDb()[static_cast<std::size_t>(bin)]);
    }
    // Row for row, the shown bins carry the very points the beam chart receives.
    for (const ChartCall& call : charts.calls) {
        // Only Add calls to the beam chart are plotted points; other charts and operations are
        // skipped.
        if (call.op != ChartCall::Op::Add || call.chart != Chart::BeamPatterns) continue;
        // x is the bin: bin 160 with step 16 lands in row 11, the +1 stepping over the header.
        const auto r = static_cast<std::size_t>(call.x) / static_cast<std::size_t>(step) + 1;
        // The channel is the 0-based beam, two columns after bin and angle.
        EXPECT_EQ(number(rows[r][static_cast<std::size_t>(2 + call.channel)]), call.y);
    }
}

// Names are Case0 to Case4 by index, since gtest accepts only letters, digits and underscores in a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Cycles, LevelTable,
    ::testing::Values(TableCase{"manual, shown bins", false, false, false, 32, 0, 15},
                      TableCase{"manual, all bins", false, true, false, 512, 0, 15},
                      TableCase{"scan, shown bins", true, false, false, 32, 5, 7},
                      TableCase{"scan, all bins", true, true, false, 512, 5, 7},
                      TableCase{"scan with interference analysis", true, false, true, 32, 0, 15}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(LevelTable, ScanFlattensTheJammersBeamAndLeavesTheOthersEmpty) {
    ToolRequest request;
    request.command = ToolRequest::Command::Table;
    request.scan = true;
    request.setup.target = 30;
    request.setup.jammer = 35;
    StringOutput out;
    runRequest(request, out);
    const std::vector<Row> rows = readCsv(out.text());
    // Header and 32 shown bins, under the default sector selection.
    ASSERT_EQ(rows.size(), 33u);
    // Column 8 is beam 7, the jammer's.
    EXPECT_EQ(rows[0][8], "faisceau7");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // The jammer's beam is flat at -80 in every bin.
        EXPECT_EQ(rows[r][8], "-80") << "bin " << rows[r][0];
        EXPECT_EQ(rows[r][2], "") << "beam 1 lies outside the window";
    }
    // Beam 6 peaks at bin 160, where the envelope follows it.
    EXPECT_EQ(rows[11][0], "160");
    // Row 11 is bin 160 and column 7 is beam 6; its level and the envelope agree to every printed
    // digit, -3.0103 being 10·log10(1/2).
    EXPECT_EQ(rows[11][7], "-3.010299956639811");
    EXPECT_EQ(rows[11][18], "-3.010299956639811");
}

// With the nearest selection the target at 30 degrees is served by beam 9, which peaks there
// (bin 256), between beams 8 and 10; the jammer at 35 degrees flattens beam 10.
TEST(LevelTable, NearestSelectionCentresTheWindowOnTheTarget) {
    ToolRequest request;
    request.command = ToolRequest::Command::Table;
    request.scan = true;
    request.setup.target = 30;
    request.setup.jammer = 35;
    request.view.selection = BeamSelection::Nearest;
    StringOutput out;
    runRequest(request, out);
    const std::vector<Row> rows = readCsv(out.text());
    ASSERT_EQ(rows.size(), 33u);
    // Column 9 is beam 8 and column 11 is beam 10: the window now spans 8 to 10.
    EXPECT_EQ(rows[0][9], "faisceau8");
    EXPECT_EQ(rows[0][11], "faisceau10");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r][11], "-80") << "bin " << rows[r][0];
        EXPECT_EQ(rows[r][8], "") << "beam 7 lies outside the window";
        EXPECT_NE(rows[r][9], "") << "beam 8 is computed";
    }
    // Row 17 holds bin (17 - 1) × 16 = 256, and 256/512 is sin 30, the target's angle.
    EXPECT_EQ(rows[17][0], "256");
    // Column 10 is beam 9.
    EXPECT_EQ(rows[17][10], "-3.010299956639811");
    EXPECT_EQ(rows[17][18], "-3.010299956639811");
}

}  // namespace
