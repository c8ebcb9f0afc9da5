#pragma once

#include <array>
#include <optional>

#include "engine/beamforming_engine.h"

// The shape of one beam's pattern over directions -90..90 degrees, from its element weights
// (array_response.h) with the aperture window on or off; the operator's amplitude and phase
// weights are not part of it. Angles in degrees, levels in dB relative to the beam's peak (so
// side lobes are negative). A value whose crossing or minimum falls beyond +-90 degrees is
// empty. Measured on the model itself, not on the bins: peaks, crossings and minima are solved
// for to rounding.
struct LobeMeasurements {
    // The direction in which the beam responds most: where sin(angle) = beam / 16, window or
    // not, since every element adds in phase there.
    double peakDegrees = 0.0;
    // The angle between the two directions, one on each side of the peak, where the response
    // first falls 3 dB below the peak.
    std::optional<double> halfPowerWidthDegrees;
    // The angle between the first local minimum of the response on each side of the peak: the
    // main lobe's full width. A minimum at 90 degrees exactly counts (beam 16 without the
    // window has its null there). With the window the minima are not exact zeros (about
    // -71 dB): the shifted taper is symmetric about no point of the array.
    std::optional<double> firstNullWidthDegrees;
    // The higher of the two lobes just outside the main lobe (the maxima between the first and
    // the second minimum on each side; one side alone where the other lies beyond +-90). A lobe
    // cut by +-90 counts with what of it lies within: its peak, or its level at the edge when
    // it is still rising there.
    std::optional<double> firstSideLobeDb;
    // The highest response anywhere outside the main lobe, within -90..90 degrees, the edges
    // included. A wave from -90 degrees meets the elements as one from +90 does, so a main lobe
    // reaching past 90 degrees shows again at -90: with the window, beam 16's reads -5.64 dB.
    std::optional<double> highestSideLobeDb;
    // The level at which this beam's and the next beam's patterns cross between their peaks;
    // empty for the last shown beam, which has no next.
    std::optional<double> crossoverDb;
    // How much the window lowers a beam's peak: 20 log10 of the mean of the aperture weights
    // (0 dB without the window; with it, why every peak on the charts reads 6.29 dB lower).
    double coherentGainDb = 0.0;

    bool operator==(const LobeMeasurements&) const = default;
};

// Shown beam `beam` (0..15) with the window on or off; throws std::out_of_range for another
// beam.
LobeMeasurements measureLobes(int beam, bool windowOn);

// The window's coherent gain alone, as every beam's coherentGainDb.
double coherentGainDb(bool windowOn);

// All 16 shown beams.
std::array<LobeMeasurements, kShownBeams> measureAllLobes(bool windowOn);
