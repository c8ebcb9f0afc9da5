/*
 * Runs the two computation cycles and sends their results through a ChartPort. Each cycle resets
 * the running maximum and clears every chart. It then computes the element signals, the beam
 * levels and the envelope, in that order. Before emitting the polar, beam and envelope traces, it
 * records its kind, its beam range and its jammer. resendLastCycle and lastCycleBeams read only
 * that record, and forgetLastCycle clears it.
 */
#include "engine/beamforming_engine.h"

#include <algorithm>

#include "engine/array_response.h"

namespace {
constexpr int kManualPolarStep = 8;
constexpr int kScanPolarStep = 16;
}  // namespace

// The engine's own transforms, or a set that batches its beams, get the fastest lanes; any other
// set runs one beam at a time. beamExcitation_ starts as the identity, with {1, 0} at row g,
// column g.
BeamformingEngine::BeamformingEngine(TransformSet& transforms)
    : lanes(&transforms == &fastTransforms() || transforms.batchesBeams()
                ? fastestBeamLanes()
                : BeamLanes::OneBeamAtATime),
      transforms_(transforms) {
    for (int g = 0; g < kElements; ++g)
        beamExcitation_[g][g] = {1.0, 0.0};
    apertureWindow_ = hannAperture();
    makeElementSignals();
}

void BeamformingEngine::manualCycle(const OperatorSettings& settings, ChartPort& port) {
    runningMax_ = kThresholdDb;
    clearCharts(port);
    computeElementSignals(settings.windowOn);
    // All 32 source beams are computed, though only the shown ones are sent, and no jammer is
    // flattened.
    computeLevelsOfBeams(0, kElements - 1, settings, false);
    computeEnvelope();
    lastCycle_ = LastCycle::Manual;
    lastFirst_ = 0;
    lastLast_ = kShownBeams - 1;
    lastJammer_ = kNoJammer;
    emitPolarTrace(traceStep(kManualPolarStep), port);
    emitTraces(0, kShownBeams - 1, port);
}

void BeamformingEngine::scanCycle(const OperatorSettings& settings, ChartPort& port) {
    runningMax_ = kThresholdDb;
    clearCharts(port);
    // Beams outside the window are not computed, so they are set to the floor first rather than
    // keeping the previous cycle's levels.
    for (auto& row : beamLevelDb_)
        row.fill(kFloorDb);
    computeElementSignals(settings.windowOn);
    // Interference analysis takes every shown beam and, with kNoJammer, flattens none.
    active = settings.interferenceAnalysis ? BeamWindow{0, kShownBeams - 1, kNoJammer} : selected;
    // The windows are public; one reaching past the shown beams would have no chart channel
    // to go to, so it is cut to them.
    const int first = std::max(active.first, 0);
    const int last = std::min(active.last, kShownBeams - 1);
    computeLevelsOfBeams(first, last, settings, true);
    computeEnvelope();
    lastCycle_ = LastCycle::Scan;
    lastFirst_ = first;
    lastLast_ = last;
    lastJammer_ = active.jammer;
    emitPolarTrace(traceStep(kScanPolarStep), port);
    emitTraces(first, last, port);
}

void BeamformingEngine::resendLastCycle(ChartPort& port) const {
    // The stored kind and beam range are reused, but the step comes from the trace detail set now.
    if (lastCycle_ == LastCycle::None) return;
    clearCharts(port);
    emitPolarTrace(traceStep(lastCycle_ == LastCycle::Manual ? kManualPolarStep : kScanPolarStep),
                   port);
    emitTraces(lastFirst_, lastLast_, port);
}

void BeamformingEngine::forgetLastCycle(ChartPort& port) {
    lastCycle_ = LastCycle::None;
    clearCharts(port);
}

BeamSet BeamformingEngine::lastCycleBeams() const {
    BeamSet beams;
    if (lastCycle_ == LastCycle::None) return beams;
    for (int beam = lastFirst_; beam <= lastLast_; ++beam) {
        // kNoJammer matches no shown beam, so with it the whole window is set; window 0..2 with
        // jammer 1 gives bits 0 and 2.
        if (beam != lastJammer_) beams.set(static_cast<std::size_t>(beam));
    }
    return beams;
}

void BeamformingEngine::clearCharts(ChartPort& port) const {
    for (int channel = 0; channel < kShownBeams; ++channel) {
        port.clearChannel(Chart::BeamPatterns, channel);
    }
    port.clearChannel(Chart::Envelope, 0);
    port.clearChannel(Chart::PolarTrace, 0);
}

int BeamformingEngine::traceStep(int sampledStep) const {
    return traceDetail == TraceDetail::Whole ? 1 : sampledStep;
}

void BeamformingEngine::emitTraces(int firstBeam, int lastBeam, ChartPort& port) const {
    const int step = traceStep(kPlotStep);
    for (int beam = firstBeam; beam <= lastBeam; ++beam) {
        // Step 16 sends bins 0, 16, ..., 496, which is 32 points per beam; step 1 sends all 512.
        for (int bin = 0; bin < kShownBins; bin += step) {
            port.addPoint(Chart::BeamPatterns, beam, bin, beamLevelDb_[bin][beam]);
        }
    }
    for (int bin = 0; bin < kShownBins; bin += step) {
        port.addPoint(Chart::Envelope, 0, bin, envelopeDb_[bin]);
    }
}
