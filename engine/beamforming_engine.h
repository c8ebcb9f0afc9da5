#pragma once

#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/beam_lanes.h"
#include "engine/chart_port.h"
#include "engine/complex.h"
#include "engine/operator_settings.h"
#include "engine/transform_set.h"

constexpr int kElements = 32;          // array elements, and source beams
constexpr int kBins = 1024;            // bins of a beam spectrum; 0..511 span 0..90 degrees
constexpr int kShownBins = kBins / 2;  // the half-space in front of the array
constexpr int kPlotStep = 16;          // the beam and envelope charts show every 16th bin
constexpr int kNoJammer = 16;          // a jammer beam that matches no shown beam
constexpr double kFloorDb = -80.0;     // stands for any level at or below kThresholdDb
constexpr double kThresholdDb = -60.0;

// The direction of a bin, in radians from broadside: sin(angle) = bin / 512. (The polar trace
// reads its cos and sin from kPolarCosSin, made with this formula.)
inline double binAngle(int bin) {
    return std::asin(bin / 512.0);
}

// The same in degrees, for people and files; NaN past bin 512.
inline double binAngleDegrees(double bin) {
    return std::asin(bin / 512.0) * 180.0 / std::numbers::pi;
}

// Any level at or below the threshold stands as the floor value.
constexpr double floorLevel(double levelDb) {
    return levelDb <= kThresholdDb ? kFloorDb : levelDb;
}

// How many of the shown bins a cycle sends to the charts. Sampled is the design's: every 16th bin
// of the beams and the envelope, every 8th (manual) or 16th (scan) of the polar trace. Whole is
// every bin 0..511 of all three, so that lobes, their -3 dB crossings and nulls are drawn as
// they are computed.
enum class TraceDetail { Sampled, Whole };

// The beams a scan cycle computes, first..last inclusive, and the beam it flattens to the
// floor (kNoJammer: none).
struct BeamWindow {
    int first = 0;
    int last = 2;
    int jammer = 0;
    bool operator==(const BeamWindow&) const = default;
};

// Shown beams as a set: bit g for beam g.
using BeamSet = std::bitset<kShownBeams>;

// All numerical state of the demonstrator and its two computation cycles. Every array is a
// fixed-size member: a cycle allocates nothing. Beams are numbered 0..31 (the console shows
// 0..15 as 1..16); bins 0..1023, with sin(angle) = bin / 512 for bins 0..511.
class BeamformingEngine {
public:
    explicit BeamformingEngine(TransformSet& transforms = fastTransforms());

    // All beams, no suppression: 16 x 32 beam points, 32 envelope points, 64 polar points
    // (512 of each with TraceDetail::Whole).
    void manualCycle(const OperatorSettings& settings, ChartPort& port);
    // Beams active.first..active.last only, active.jammer flattened to the floor; 32 polar
    // points (512 with TraceDetail::Whole).
    void scanCycle(const OperatorSettings& settings, ChartPort& port);

    // Sends the last cycle's results again, as that cycle sent them but at the trace detail now
    // set, without computing anything or reading any setting; nothing before the first cycle.
    // For a change of detail to show at once, with the levels already shown.
    void resendLastCycle(ChartPort& port) const;
    // The shown beams the last cycle computed and did not flatten: all 16 after "calcul" or a
    // scan with interference analysis, the scan's window less its jammer beam otherwise; none
    // before the first cycle.
    BeamSet lastCycleBeams() const;
    // Whether the charts show a "calcul" (not a scan tick, not nothing).
    bool lastCycleManual() const { return lastCycle_ == LastCycle::Manual; }
    // Back to before the first cycle: the charts cleared, nothing left to send again.
    void forgetLastCycle(ChartPort& port);

    // The stages a cycle is made of, in the order the cycles run them.
    void computeElementSignals(bool windowOn);
    // Beams first..last, on the lanes the engine is set to, the jammer flattened when asked.
    void computeLevelsOfBeams(int first, int last, const OperatorSettings& settings,
                              bool nullJammer);
    // One beam through the engine's TransformSet: the portable path, and the only one for a
    // stand-in set of transforms that does not batch its beams.
    void computeBeamLevels(int beam, const OperatorSettings& settings, bool nullJammer);
    void computeEnvelope();
    void emitPolarTrace(int step, ChartPort& port) const;

    // The knobs write both windows; each scan cycle copies selected into active (or, with
    // interference analysis on, takes all shown beams and suppresses none).
    BeamWindow active;
    BeamWindow selected;
    // What the next cycles send; the computation is the same either way.
    TraceDetail traceDetail = TraceDetail::Sampled;
    // How the levels are computed: the fastest lanes this processor has for the engine's own
    // transforms and for a stand-in set that batches its beams, one beam at a time through any
    // other. Every choice gives the same bits for the same transforms.
    BeamLanes lanes;

    using Matrix = std::array<std::array<Complex, kElements>, kElements>;
    using LevelTable = std::array<std::array<double, kElements>, kBins>;  // [bin][beam]
    using Trace = std::array<double, kBins>;

    const Matrix& beamExcitation() const { return beamExcitation_; }  // [row g][column m]
    const std::array<double, kElements>& apertureWindow() const { return apertureWindow_; }
    const LevelTable& beamLevelDb() const { return beamLevelDb_; }
    const Trace& envelopeDb() const { return envelopeDb_; }
    const Trace& envelopeLinear() const { return envelopeLinear_; }

private:
    void makeElementSignals();
    void setBeamWeights(const OperatorSettings& settings);
    // One beam's levels with the weights already set; the jammer flattened when asked.
    void levelsOfOneBeam(int beam, bool nullJammer);
    void flattenBeam(int beam);
    void clearCharts(ChartPort& port) const;
    void emitTraces(int firstBeam, int lastBeam, ChartPort& port) const;
    // The bins a trace takes: the design's step, or 1 for whole curves.
    int traceStep(int sampledStep) const;

    // What the last cycle sent, for resendLastCycle.
    enum class LastCycle { None, Manual, Scan };
    LastCycle lastCycle_ = LastCycle::None;
    int lastFirst_ = 0, lastLast_ = kShownBeams - 1;
    int lastJammer_ = kNoJammer;

    TransformSet& transforms_;
    Matrix beamExcitation_{};
    // The element signals depend on the window alone: made once for each state of it, and
    // chosen by computeElementSignals. [window on][h * 32 + m], split into real and imaginary
    // parts as the lanes read them.
    alignas(64) std::array<std::array<double, kElements * kElements>, 2> signalRe_{};
    alignas(64) std::array<std::array<double, kElements * kElements>, 2> signalIm_{};
    int window_ = 0;
    // Each beam's weights for the cycle running: amplitude, and the cos and sin of its phase.
    alignas(64) std::array<double, kElements> amplitude_{};
    alignas(64) std::array<double, kElements> cosPhase_{};
    alignas(64) std::array<double, kElements> sinPhase_{};
    alignas(64) std::array<std::int64_t, kElements> laneWritten_{};
    alignas(64) std::array<double, kLaneScratchDoubles> laneScratch_{};
    std::array<double, kElements> apertureWindow_{};
    LevelTable beamLevelDb_{};
    Trace envelopeDb_{};
    Trace envelopeLinear_{};
    double runningMax_ = kThresholdDb;
    std::array<Complex, kElements> columnIn_{};              // one beam's element samples
    alignas(64) std::array<Complex, kBins> beamSpectrum_{};  // aligned for vector loads
    alignas(64) std::array<double, kBins> scratch_{};        // one beam's magnitudes, then logs
};
