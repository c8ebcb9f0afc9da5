// The stages of a cycle: element signals, beam levels, envelope, polar trace. A file of their
// own because the build gives this one its own flags (-fno-math-errno -fno-trapping-math, see
// CMakeLists.txt), which the level pass needs to vectorize. No value a cycle sends comes from
// the C library: cos, sin and asin from constant_tables.h, ln and 10^y from own_math.h.
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/beamforming_engine.h"
#include "engine/constant_tables.h"
#include "engine/own_math.h"

void BeamformingEngine::makeElementSignals() {
    // Each column of the excitation, through the 32-point inverse transform, gives the element
    // samples of one source beam; the Hann window then tapers them element by element.
    std::array<Complex, kElements> samples{};
    for (int m = 0; m < kElements; ++m) {
        for (int g = 0; g < kElements; ++g)
            columnIn_[g] = beamExcitation_[g][m];
        transforms_.elementSamples(columnIn_.data(), samples.data());
        for (int h = 0; h < kElements; ++h) {
            const int at = h * kElements + m;
            signalRe_[0][at] = samples[h].re;
            signalIm_[0][at] = samples[h].im;
            signalRe_[1][at] = samples[h].re * apertureWindow_[h];
            signalIm_[1][at] = samples[h].im * apertureWindow_[h];
        }
    }
}

void BeamformingEngine::computeElementSignals(bool windowOn) {
    window_ = windowOn ? 1 : 0;
}

void BeamformingEngine::setBeamWeights(const OperatorSettings& settings) {
    // Source beams 16..31 have no sliders; weights of one leave their samples as they are.
    amplitude_.fill(1.0);
    cosPhase_.fill(1.0);
    sinPhase_.fill(1.0);
    for (int beam = 0; beam < kShownBeams; ++beam) {
        // The sliders hold 0..90 degrees; a position beyond is the same direction a turn away.
        const int phase = ((settings.phasePosition[beam] % 360) + 360) % 360;
        amplitude_[beam] = -static_cast<double>(settings.amplitudePosition[beam]) * 0.01;
        cosPhase_[beam] = kPhaseCosSin[phase].re;
        sinPhase_[beam] = kPhaseCosSin[phase].im;
    }
}

void BeamformingEngine::computeLevelsOfBeams(int first, int last, const OperatorSettings& settings,
                                             bool nullJammer) {
    if (first < 0 || last >= kElements) {
        throw std::out_of_range("computeLevelsOfBeams: beams " + std::to_string(first) + ".." +
                                std::to_string(last) + " reach outside 0..31");
    }
    setBeamWeights(settings);
    // The engine's own transforms run inside the lanes; a batching stand-in's spectra come whole;
    // any other set goes one beam at a time.
    const bool ownTransforms = &transforms_ == &fastTransforms();
    BeamSpectra spectra;
    if (lanes != BeamLanes::OneBeamAtATime && !ownTransforms)
        spectra = transforms_.allBeamSpectra(signalRe_[window_].data(), signalIm_[window_].data());
    if (lanes == BeamLanes::OneBeamAtATime || (!ownTransforms && spectra.re == nullptr)) {
        for (int beam = first; beam <= last; ++beam)
            levelsOfOneBeam(beam, nullJammer);
        return;
    }
    for (int beam = 0; beam < kElements; ++beam) {
        const bool shown = beam >= first && beam <= last;
        const bool suppressed = nullJammer && beam == active.jammer;
        laneWritten_[beam] = shown && !suppressed ? -1 : 0;
        if (shown && suppressed) flattenBeam(beam);
    }
    const int width = beamsPerGroup(lanes);
    LaneGroupWork work{signalRe_[window_].data(), signalIm_[window_].data(),
                       amplitude_.data(),         cosPhase_.data(),
                       sinPhase_.data(),          laneWritten_.data(),
                       kTwiddles.data(),          laneScratch_.data(),
                       &beamLevelDb_[0][0],       0};
    for (int group = first / width * width; group <= last; group += width) {
        work.firstBeam = group;
        if (ownTransforms)
            levelsOfLaneGroup(lanes, work);
        else
            levelsOfSpectra(lanes, spectra, work);
    }
}

void BeamformingEngine::computeBeamLevels(int beam, const OperatorSettings& settings,
                                          bool nullJammer) {
    if (beam < 0 || beam >= kElements) {
        throw std::out_of_range("computeBeamLevels: beam " + std::to_string(beam) +
                                " is outside 0..31");
    }
    setBeamWeights(settings);
    levelsOfOneBeam(beam, nullJammer);
}

void BeamformingEngine::flattenBeam(int beam) {
    // Suppression overwrites whatever the beam would have shown.
    for (auto& row : beamLevelDb_)
        row[beam] = kFloorDb;
}

void BeamformingEngine::levelsOfOneBeam(int beam, bool nullJammer) {
    if (nullJammer && beam == active.jammer) {
        flattenBeam(beam);
        return;
    }
    for (int h = 0; h < kElements; ++h)
        columnIn_[h] = {signalRe_[window_][h * kElements + beam],
                        signalIm_[window_][h * kElements + beam]};
    transforms_.beamSpectrum(columnIn_.data(), beamSpectrum_.data());

    const double amplitude = amplitude_[beam];
    const double cosPhase = cosPhase_[beam];
    const double sinPhase = sinPhase_[beam];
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
        scratch_[bin] = std::sqrt(z.re * z.re + z.im * z.im);
    }
    for (double& x : scratch_)
        x = naturalLog(x);
    // The level of a bin in dB: L = 20 ln(sqrt(re^2 + im^2)) / ln 10, floored.
    for (int bin = 0; bin < kBins; ++bin)
        beamLevelDb_[bin][beam] = floorLevel(20.0 * scratch_[bin] / kLn10);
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
        // Only bin 0 starts from the cycle's -60; every later bin starts from the floor.
        runningMax_ = kFloorDb;
    }
    // The envelope's linear value: 10^(L / 20), the amplitude the polar trace draws.
    if (lanes == BeamLanes::OneBeamAtATime) {
        for (int bin = 0; bin < kBins; ++bin)
            envelopeLinear_[bin] = powerOfTen(0.05 * envelopeDb_[bin]);
    } else {
        linearOfLevels(lanes, envelopeDb_.data(), envelopeLinear_.data(), kBins);
    }
}

void BeamformingEngine::emitPolarTrace(int step, ChartPort& port) const {
    if (step < 1) {
        throw std::invalid_argument("emitPolarTrace: step " + std::to_string(step) +
                                    " must be at least 1");
    }
    for (int i = 0; i < kShownBins; i += step) {
        const Complex direction = kPolarCosSin[i];  // cos and sin of binAngle(i)
        const double a = envelopeLinear_[i];
        port.addPoint(Chart::PolarTrace, 0, direction.re * a, direction.im * a);
    }
}
