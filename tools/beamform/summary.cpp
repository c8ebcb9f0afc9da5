/*
 * Builds a readable text summary of the last cycle. For each shown beam it finds the peak level by
 * a linear scan over the bins, then adds the range of the envelope.
 */
#include "tools/beamform/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/beamforming_engine.h"

namespace {

// snprintf cuts any line longer than 159 characters without an error.
std::string format(const char* pattern, auto... values) {
    char line[160];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

}  // namespace

std::string summarize(const BeamformingEngine& engine, const char* cycleName, int firstBeam,
                      int lastBeam) {
    // The range is clamped to 0..kShownBeams-1. If firstBeam is greater than lastBeam after that,
    // no beam rows are printed.
    firstBeam = std::max(firstBeam, 0);
    lastBeam = std::min(lastBeam, kShownBeams - 1);
    std::string out =
        format("%s cycle, beams %d..%d shown\n", cycleName, firstBeam + 1, lastBeam + 1);
    out += "beam  peak (dB)   bin  angle (deg)\n";
    const auto& levels = engine.beamLevelDb();
    for (int beam = firstBeam; beam <= lastBeam; ++beam) {
        int peakBin = 0;
        for (int bin = 1; bin < kShownBins; ++bin) {
            // The strict > keeps the lowest bin among equal maxima; for example, levels 2, 5, 5
            // give peakBin 1.
            if (levels[bin][beam] > levels[peakBin][beam]) peakBin = bin;
        }
        const double peak = levels[peakBin][beam];
        // A peak exactly at kFloorDb prints as floor, with dashes in place of a bin and an angle.
        if (peak == kFloorDb) {
            out += format("%4d  %9s  %4s  %11s\n", beam + 1, "floor", "-", "-");
            continue;
        }
        const double angle = binAngleDegrees(peakBin);
        out += format("%4d  %9.4f  %4d  %11.3f\n", beam + 1, peak, peakBin, angle);
    }
    const auto& env = engine.envelopeDb();
    // Only the first kShownBins entries count toward the envelope's range.
    const auto [lo, hi] = std::minmax_element(env.begin(), env.begin() + kShownBins);
    out += format("envelope over bins 0..511: %.4f .. %.4f dB\n", *lo, *hi);
    return out;
}
