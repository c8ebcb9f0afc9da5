/*
 * Writes the engine's per-bin levels from its last cycle as CSV, with the console's beam titles as
 * column names. The rows step by kPlotStep, or cover every bin when allBins is set. Writing stops
 * early once the output has failed.
 */
#include "tools/beamform/level_table.h"

#include "engine/beamforming_engine.h"
#include "io/text_output.h"
#include "tools/beamform/csv_port.h"

std::string beamColumnTitle(int beam) {
    // The design capitalises the first title only.
    return (beam == 0 ? "Faisceau" : "faisceau") + std::to_string(beam + 1);
}

void writeLevelTable(const BeamformingEngine& engine, int computedFirst, int computedLast,
                     bool allBins, TextOutput& out) {
    std::string line = "bin,angle_deg";
    for (int beam = 0; beam < kShownBeams; ++beam)
        line += ',' + beamColumnTitle(beam);
    line += ",envelope\n";
    out.write(line);

    const auto& levels = engine.beamLevelDb();
    const auto& envelope = engine.envelopeDb();
    char number[32];
    // Checking out.failed() ends the loop at the first failed write instead of formatting the rows
    // that remain.
    for (int bin = 0; bin < kShownBins && !out.failed(); bin += allBins ? 1 : kPlotStep) {
        line = std::to_string(bin);
        line += ',';
        line += shortestText(binAngleDegrees(bin), number);
        for (int beam = 0; beam < kShownBeams; ++beam) {
            line += ',';
            // A beam outside computedFirst..computedLast still gets its comma, so its cell is
            // empty and the later columns stay in place.
            if (beam >= computedFirst && beam <= computedLast) {
                line += shortestText(
                    levels[static_cast<std::size_t>(bin)][static_cast<std::size_t>(beam)], number);
            }
        }
        line += ',';
        // The envelope is written for every row, whichever beams were computed.
        line += shortestText(envelope[static_cast<std::size_t>(bin)], number);
        line += '\n';
        out.write(line);
    }
}
