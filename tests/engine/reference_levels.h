#pragma once

// Beam levels worked out from the textbook element samples with the long-double DFT of
// reference_dft.h: the engine's levels are checked against these, never against themselves.
#include <cmath>
#include <vector>

#include "engine/beamforming_engine.h"
#include "engine/operator_settings.h"
#include "tests/engine/reference_dft.h"

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Level of beam `beam` at every bin, from a long-double DFT of the textbook element samples.
inline std::vector<double> referenceLevels(int beam, const OperatorSettings& s,
                                           const BeamformingEngine& e) {
    std::vector<LongComplex> samples(32);
    for (int h = 0; h < 32; ++h) {
        const long double w = s.windowOn ? e.apertureWindow()[h] : 1.0L;
        samples[h] = std::polar(w / 32, 2 * kPi * h * beam / 32);
    }
    const auto spectrum = referenceDft(samples, kBins);
    const long double a = beam < 16 ? -s.amplitudePosition[beam] / 100.0L : 1;
    const long double phi = beam < 16 ? s.phasePosition[beam] * 2 * kPi / 360 : kPi / 4;
    const long double c = beam < 16 ? std::cos(phi) : 1, sn = beam < 16 ? std::sin(phi) : 1;
    std::vector<double> levels(kBins);
    for (int bin = 0; bin < kBins; ++bin) {
        const long double re = spectrum[bin].real() * a * c, im = spectrum[bin].imag() * a * sn;
        const long double db = 10 * std::log10(re * re + im * im);
        levels[bin] = db <= -60 ? -80.0 : static_cast<double>(db);
    }
    return levels;
}
