// The stages of a cycle: element signals, beam levels, envelope, polar trace. A file of their
// own because the build gives this one its own flags (-fno-math-errno -fno-trapping-math, see
// CMakeLists.txt), which the level pass needs to vectorize.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/beamforming_engine.h"

void BeamformingEngine::computeElementSignals(bool windowOn) {
    for (int m = 0; m < kElements; ++m) {
        for (int g = 0; g < kElements; ++g)
            columnIn_[g] = beamExcitation_[g][m];
        transforms_.elementSamples(columnIn_.data(), columnOut_.data());
        for (int h = 0; h < kElements; ++h)
            elementSignals_[h][m] = columnOut_[h];
    }
    if (!windowOn) return;
    for (int h = 0; h < kElements; ++h) {
        for (Complex& z : elementSignals_[h]) {
            z.re = z.re * apertureWindow_[h];
            z.im = z.im * apertureWindow_[h];
        }
    }
}

void BeamformingEngine::computeBeamLevels(int beam, const OperatorSettings& settings,
                                          bool nullJammer) {
    if (beam < 0 || beam >= kElements) {
        throw std::out_of_range("computeBeamLevels: beam " + std::to_string(beam) +
                                " is outside 0..31");
    }
    if (nullJammer && beam == active.jammer) {
        // Suppression overwrites whatever the beam would have shown.
        for (auto& row : beamLevelDb_)
            row[beam] = kFloorDb;
        return;
    }
    for (int h = 0; h < kElements; ++h)
        columnIn_[h] = elementSignals_[h][beam];
    transforms_.beamSpectrum(columnIn_.data(), beamSpectrum_.data());

    // Source beams 16..31 have no sliders; weights of one leave their samples as they are.
    double amplitude = 1.0;
    double cosPhase = 1.0;
    double sinPhase = 1.0;
    if (beam < kShownBeams) {
        amplitude = -static_cast<double>(settings.amplitudePosition[beam]) * 0.01;
        const double phase =
            settings.phasePosition[beam] * (1.0 / 360.0) * (2.0 * std::numbers::pi);
        cosPhase = std::cos(phase);
        sinPhase = std::sin(phase);
    }
    // Magnitudes and levels in passes the compiler can vectorize, with only the logarithms
    // called one by one between them: the same operations in the same order, the same bits.
    for (int bin = 0; bin < kBins; ++bin) {
        Complex z = beamSpectrum_[bin];
        // Real and imaginary parts are scaled separately: cos on one, sin on the other.
        // This is the weighting the console has always applied, not a rotation.
        z.re = z.re * amplitude;
        z.im = z.im * amplitude;
        z.re = z.re * cosPhase;
        z.im = z.im * sinPhase;
        z.re = z.re == 0.0 ? 0.0001 : z.re;  // the guard looks at the real part only
        scratch_[bin] = std::sqrt(std::pow(z.re, 2) + std::pow(z.im, 2));
    }
    for (double& x : scratch_)
        x = std::log(x);
    const double ln10 = std::log(10.0);
    for (int bin = 0; bin < kBins; ++bin)
        beamLevelDb_[bin][beam] = floorLevel(20.0 * scratch_[bin] / ln10);
}

void BeamformingEngine::computeEnvelope() {
    for (int bin = 0; bin < kBins; ++bin) {
        const auto& levels = beamLevelDb_[bin];
        for (int j = 0; j + 1 < kShownBeams; ++j) {
            const double a = levels[j];
            const double b = levels[j + 1];
            if (a < b) {
                if (b > runningMax_) runningMax_ = b;
            } else if (a > runningMax_) {
                runningMax_ = a;
            }
        }
        envelopeDb_[bin] = runningMax_;
        envelopeLinear_[bin] = std::pow(10.0, 0.05 * runningMax_);
        // Only bin 0 starts from the cycle's -60; every later bin starts from the floor.
        runningMax_ = kFloorDb;
    }
}

void BeamformingEngine::emitPolarTrace(int step, ChartPort& port) const {
    if (step < 1) {
        throw std::invalid_argument("emitPolarTrace: step " + std::to_string(step) +
                                    " must be at least 1");
    }
    for (int i = 0; i < kShownBins; i += step) {
        const double theta = binAngle(i);
        const double a = envelopeLinear_[i];
        port.addPoint(Chart::PolarTrace, 0, std::cos(theta) * a, std::sin(theta) * a);
    }
}
