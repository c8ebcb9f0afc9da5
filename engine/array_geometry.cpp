/*
 * Turns knob angles into chart bins, polar steps and shown beams, working in sines: beam g peaks
 * where the sine is g/16.
 */
#include "engine/array_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/beamforming_engine.h"

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

double directionBin(double degrees) {
    // 30 degrees has sine 0.5, so its bin is half of kShownBins.
    return kShownBins * std::sin(radians(degrees));
}

PolarStep polarStep(double degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

double beamPeakDegrees(int beam) {
    return std::asin(beam / 16.0) * 180.0 / std::numbers::pi;
}

std::optional<int> nearestBeamOfSine(double sine) {
    if (std::isnan(sine)) return std::nullopt;
    // Rounding half down: ceil(x - 0.5) is x's nearest integer, the lower one at a tie.
    const double nearest = std::ceil(16.0 * std::clamp(sine, -1.0, 1.0) - 0.5);
    return std::clamp(static_cast<int>(nearest), 0, kShownBeams - 1);
}

std::optional<int> nearestBeamOf(double degrees) {
    // Written as a negated test so that NaN is refused too.
    if (!(degrees <= 90.0)) return std::nullopt;
    // Negative angles are raised to 0, which gives beam 0.
    return nearestBeamOfSine(std::sin(radians(std::max(degrees, 0.0))));
}
