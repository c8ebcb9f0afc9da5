#pragma once

#include <array>
#include <optional>

#include "engine/array_response.h"
#include "engine/beamforming_engine.h"

// A target and a jammer as plane waves on the array, with white noise of unit power at each
// element, all three independent. The output SINR of element weights w is
// |w^H a_t|^2 * SNR / (|w^H a_j|^2 * INR + w^H w), with a(u) the steering vector of
// array_response.h and SNR, INR the per-element powers as ratios.
struct Scene {
    double targetDegrees = 0.0;  // the knobs' true angles, 0..90
    double jammerDegrees = 0.0;
    double snrDb = 0.0;   // the target's power at one element over the noise's
    double inrDb = 30.0;  // the jammer's power at one element over the noise's
    bool windowOn = false;

    bool operator==(const Scene&) const = default;
};

// The range the SNR and the INR are taken in, dB. Values outside it are computed all the same;
// only NaN and infinities are refused.
constexpr double kSceneLowestDb = -50.0;
constexpr double kSceneHighestDb = 80.0;
// A receiver whose response towards the target is more than this far below its own strongest
// response has lost the target.
constexpr double kTargetLostBelowDb = 100.0;

// One linear receiver in the scene. Empty when it has lost the target.
struct ReceiverReport {
    // The output SINR, dB.
    std::optional<double> sinrDb;
    // Its response towards the target and towards the jammer, dB relative to its strongest
    // response over all directions -90..90 (for a beam its peak), not below kDeepestResponseDb;
    // for a beam the jammer's is its leakage into it.
    std::optional<double> targetResponseDb;
    std::optional<double> jammerResponseDb;
    bool targetLost = false;

    bool operator==(const ReceiverReport&) const = default;
};

struct SceneReport {
    ReceiverReport input;                           // one element alone
    std::array<ReceiverReport, kShownBeams> beams;  // each shown beam with its window
    // The beam the last cycle gives the target: of the beams it computed and did not flatten,
    // the one that responds most towards the target; none when there are none, or when even
    // that one has lost the target (servedLost).
    std::optional<int> served;
    bool servedLost = false;
    ReceiverReport servedReport;  // the served beam's report; empty without one
    // The beam with the highest SINR among those that have not lost the target; 0 when all
    // have (a target at 90 degrees without the window lies in a null of every beam).
    int best = 0;
    // w proportional to R^-1 a_t, R the jammer-plus-noise covariance: the highest SINR any
    // weights reach. With the jammer in the target's own direction it cannot null one without
    // the other; it keeps the target, as the beam steered at both does, and shares its SINR,
    // SNR * 32 / (1 + 32 INR), with responses of 0 dB towards both.
    ReceiverReport mvdr;
    // Whether the two waves meet the elements alike (their directions' sines are equal, as at
    // one angle, or at 90 and 89.9999999 degrees): then no weights can null the one and keep the
    // other, which is what MVDR's SINR above says.
    bool jammerOnTarget = false;
    // The beam steered at the target, with no jammer at all: SINR 32 SNR. Its jammer response
    // is still its pattern's towards the jammer's direction.
    ReceiverReport ideal;
};

// The receivers of the scene; `computed` is what the last cycle computed and did not flatten
// (BeamformingEngine::lastCycleBeams()). Throws std::invalid_argument for a NaN or infinite
// angle, SNR or INR.
SceneReport analyseScene(const Scene& scene, BeamSet computed);

// The MVDR receiver's pattern at bins 0..511 (sin(angle) = bin / 512), dB relative to its
// response towards the target, not below kDeepestResponseDb. Throws as analyseScene does.
std::array<double, kShownBins> adaptivePatternDb(const Scene& scene);
