// The tables' numbers by the names beamform measure and beamform scene give them: every name
// read back to its readout, nothing else taken for one, and each name reading its own cell.
#include "io/readouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lists every cell of both tables: measure cells vary the beam field with row 0, scene cells vary
// the row with beam 0. It then checks that readoutNamed(readoutName(x)) gives back x for each of
// them.
TEST(Readouts, EveryCellsNameReadsBackToIt) {
    std::vector<Readout> all;
    for (int beam = 0; beam < kShownBeams; ++beam)
        for (int column = 0; column < static_cast<int>(lobeColumns().size()); ++column)
            all.push_back({Readout::Table::Measure, beam, 0, column});
    for (int row = 0; row < kSceneRows; ++row)
        for (int column = 0; column < static_cast<int>(sceneColumns().size()); ++column)
            all.push_back({Readout::Table::Scene, 0, row, column});
    for (const Readout& readout : all) {
        const std::string name = readoutName(readout);
        EXPECT_EQ(readoutNamed(name), readout) << name;
    }
    // Beams counted from 1, as the tables print them.
    EXPECT_EQ(readoutName({Readout::Table::Measure, 0, 0, 0}), "measure.beam1.peak_deg");
    // In the scene table the row, not the beam field, picks the line: row 16 reads as beam16.
    EXPECT_EQ(readoutName({Readout::Table::Scene, 0, 16, 0}), "scene.beam16.sinr_db");
}

// Near misses that must all be refused: missing parts, beams outside 1 to 16, leading zeros,
// signs, exponents, a column from the other table, a wrong case, extra dots and a trailing space.
TEST(Readouts, NoOtherTextIsAReadout) {
    const char* const names[] = {
        "",
        "measure",
        "measure.beam1",
        "scene.beam9",
        "measure.beam0.peak_deg",
        "measure.beam17.peak_deg",
        "measure.beam07.peak_deg",
        "measure.beam+7.peak_deg",
        "measure.beam.peak_deg",
        "measure.beam1e1.peak_deg",
        "measure.beam1.x",
        "measure.beam9.sinr_db",
        "measure.input.peak_deg",
        "scene.foo.sinr_db",
        "scene.beam0.sinr_db",
        "scene.beam17.sinr_db",
        "scene.beam9.peak_deg",
        "scene.beam 9.sinr_db",
        "Measure.beam1.peak_deg",
        "measure.beam9.peak_deg.",
        "measure.beam9..peak_deg",
        ".measure.beam9.peak_deg",
        "scene..sinr_db",
        "scene.mvdr.sinr_db.",
        "scene.mvdr.sinr_db ",
        "measure..",
        "..",
    };
    // The name is quoted in the message so that an empty name or a trailing space stays visible.
    for (const char* name : names)
        EXPECT_EQ(readoutNamed(name), std::nullopt) << "'" << name << "'";
}

TEST(Readouts, AMeasureNameReadsItsBeamsLobes) {
    // Each column's name beside the measurement it stands for, written apart from the table.
    using Field = std::optional<double> (*)(const LobeMeasurements&);
    const std::pair<const char*, Field> columns[] = {
        {"peak_deg", [](const LobeMeasurements& m) { return std::optional(m.peakDegrees); }},
        {"hpbw_deg", [](const LobeMeasurements& m) { return m.halfPowerWidthDegrees; }},
        {"fnbw_deg", [](const LobeMeasurements& m) { return m.firstNullWidthDegrees; }},
        {"first_sidelobe_db", [](const LobeMeasurements& m) { return m.firstSideLobeDb; }},
        {"max_sidelobe_db", [](const LobeMeasurements& m) { return m.highestSideLobeDb; }},
        {"crossover_db", [](const LobeMeasurements& m) { return m.crossoverDb; }},
        {"coherent_gain_db",
         [](const LobeMeasurements& m) { return std::optional(m.coherentGainDb); }},
    };
    // If a column is added to the table without a line here, the test fails instead of leaving it
    // unchecked.
    ASSERT_EQ(std::size(columns), lobeColumns().size());
    for (const bool windowOn : {false, true}) {
        // The first beam, a middle one and the last. Names count beams from 1 and measureLobes
        // from 0, hence beam - 1.
        for (const int beam : {1, 9, 16}) {
            const LobeMeasurements m = measureLobes(beam - 1, windowOn);
            for (const auto& [column, field] : columns) {
                const std::string name = "measure.beam" + std::to_string(beam) + "." + column;
                const std::optional<Readout> readout = readoutNamed(name);
                ASSERT_TRUE(readout) << name;
                // An empty SceneReport is passed because a measure readout must come from the beam
                // and the window alone.
                EXPECT_EQ(readoutValue(*readout, windowOn, SceneReport{}), field(m))
                    << name << (windowOn ? " with the window" : "");
            }
        }
    }
    // The last beam has no next to cross: an empty cell.
    EXPECT_EQ(readoutValue(*readoutNamed("measure.beam16.crossover_db"), false, {}), std::nullopt);
}

// A scene whose every number says where it stands: row * 10 plus the column (1, 2, 3).
ReceiverReport numbered(int row) {
    // Fields in order: sinr 10r+1, target response 10r+2, jammer response 10r+3, and targetLost
    // false.
    return {row * 10 + 1.0, row * 10 + 2.0, row * 10 + 3.0, false};
}

TEST(Readouts, ASceneNameReadsItsRowsCell) {
    SceneReport report;
    report.input = numbered(0);
    for (int beam = 0; beam < kShownBeams; ++beam)
        report.beams[static_cast<std::size_t>(beam)] = numbered(beam + 1);
    // served is 4, yet the served row must read servedReport (numbered(90)), not beams[4].
    report.served = 4;
    report.servedReport = numbered(90);
    // best counts from 0 into beams, so 6 picks beams[6], filled with numbered(7): the row named
    // best reads 71, 72, 73.
    report.best = 6;
    report.mvdr = numbered(91);
    report.ideal = numbered(92);

    const std::pair<std::string, ReceiverReport> rows[] = {
        {"input", numbered(0)},   {"beam1", numbered(1)},  {"beam16", numbered(16)},
        {"served", numbered(90)}, {"best", numbered(7)},  // beam 7 is report.beams[6]
        {"mvdr", numbered(91)},   {"ideal", numbered(92)},
    };
    // Pointers to members pick one optional field out of each expected ReceiverReport.
    const std::pair<const char*, std::optional<double> ReceiverReport::*> columns[] = {
        {"sinr_db", &ReceiverReport::sinrDb},
        {"target_response_db", &ReceiverReport::targetResponseDb},
        {"jammer_response_db", &ReceiverReport::jammerResponseDb},
    };
    for (const auto& [row, wanted] : rows) {
        for (const auto& [column, field] : columns) {
            const std::string name = "scene." + row + "." + column;
            const std::optional<Readout> readout = readoutNamed(name);
            ASSERT_TRUE(readout) << name;
            // The window is the measure table's: it changes nothing of the scene's.
            EXPECT_EQ(readoutValue(*readout, true, report), wanted.*field) << name;
        }
    }
}

TEST(Readouts, TheServedRowWithoutAServedBeamIsEmpty) {
    // The row index comes from the name, so the test does not depend on where the served row sits.
    const int served = readoutNamed("scene.served.sinr_db")->row;
    for (const bool lost : {false, true}) {
        SceneReport report;
        report.input = numbered(0);
        // With no served beam, servedLost only tells apart a lost target from nothing computed.
        report.served.reset();
        report.servedLost = lost;
        ReceiverReport wanted;
        wanted.targetLost = lost;
        // The row is an empty report that carries only the lost flag.
        EXPECT_EQ(sceneRowReport(report, served), wanted) << (lost ? "lost" : "none computed");
        for (int column = 0; column < static_cast<int>(sceneColumns().size()); ++column) {
            // Every cell of that row reads empty, whether or not the target was lost.
            EXPECT_EQ(readoutValue({Readout::Table::Scene, 0, served, column}, false, report),
                      std::nullopt)
                << sceneColumns()[static_cast<std::size_t>(column)].name;
        }
    }
}

}  // namespace
