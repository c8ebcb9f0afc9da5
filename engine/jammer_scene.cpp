#include "engine/jammer_scene.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "engine/array_response.h"
#include "engine/pattern_search.h"

namespace {

// The scene as the formulas take it: sines, steering vectors and power ratios.
struct Waves {
    double targetSine = 0.0;
    double jammerSine = 0.0;
    ElementWeights target{};  // a_t
    ElementWeights jammer{};  // a_j
    double snr = 0.0;
    double inr = 0.0;
};

Waves wavesOf(const Scene& scene) {
    for (const double x : {scene.targetDegrees, scene.jammerDegrees, scene.snrDb, scene.inrDb}) {
        if (!std::isfinite(x)) {
            throw std::invalid_argument(
                "analyseScene: the angles and the SNR and INR must be "
                "finite numbers");
        }
    }
    Waves waves;
    waves.targetSine = std::sin(scene.targetDegrees * std::numbers::pi / 180.0);
    waves.jammerSine = std::sin(scene.jammerDegrees * std::numbers::pi / 180.0);
    waves.target = steeringVector(waves.targetSine);
    waves.jammer = steeringVector(waves.jammerSine);
    waves.snr = std::pow(10.0, scene.snrDb / 10.0);
    waves.inr = std::pow(10.0, scene.inrDb / 10.0);
    return waves;
}

// The strongest response of weights that are a nonnegative taper times one direction's
// steering vector: in that direction every element adds in phase, and no direction gets more
// than the sum of the magnitudes (the triangle inequality).
double steeredPeak(const ElementWeights& w) {
    double sum = 0.0;
    for (const auto& x : w)
        sum += std::abs(x);
    return sum;
}

// R^-1 a_t with R = I + INR a_j a_j^H. Sherman-Morrison, with a_j^H a_j = 32, gives
// R^-1 = I - INR / (1 + 32 INR) a_j a_j^H: nothing to solve, and nothing singular even when
// the jammer comes from the target's own direction.
ElementWeights mvdrWeights(const Waves& waves) {
    std::complex<double> overlap{};  // a_j^H a_t
    for (int h = 0; h < kElements; ++h)
        overlap += std::conj(waves.jammer[h]) * waves.target[h];
    const double shrink = waves.inr / (1.0 + kElements * waves.inr);
    ElementWeights w;
    for (int h = 0; h < kElements; ++h)
        w[h] = waves.target[h] - shrink * overlap * waves.jammer[h];
    return w;
}

// Weights `w` as a receiver of the scene, `strongest` being its largest response over all
// directions; `inr` is the jammer's power it meets (0 for a scene without the jammer).
ReceiverReport reportOf(const ElementWeights& w, double strongest, const Waves& waves, double inr) {
    const double target = std::abs(response(w, waves.targetSine));
    const double jammer = std::abs(response(w, waves.jammerSine));
    // A search for the strongest response may stop a rounding short of these two directions'.
    strongest = std::max({strongest, target, jammer});
    ReceiverReport report;
    const double targetDb = relativeLevelDb(target * target, strongest * strongest);
    if (!(targetDb >= -kTargetLostBelowDb)) {
        report.targetLost = true;
        return report;
    }
    double noise = 0.0;  // w^H w: the white noise's power at the output
    for (const auto& x : w)
        noise += std::norm(x);
    // The target's power at the output over the jammer's and the noise's.
    report.sinrDb =
        10.0 * std::log10(target * target * waves.snr / (jammer * jammer * inr + noise));
    report.targetResponseDb = targetDb;
    report.jammerResponseDb = relativeLevelDb(jammer * jammer, strongest * strongest);
    return report;
}

}  // namespace

SceneReport analyseScene(const Scene& scene, BeamSet computed) {
    const Waves waves = wavesOf(scene);
    SceneReport report;
    report.jammerOnTarget = waves.targetSine == waves.jammerSine;

    ElementWeights single{};
    single[0] = 1.0;
    report.input = reportOf(single, 1.0, waves, waves.inr);

    double servedResponse = -1.0;
    double bestSinr = -std::numeric_limits<double>::infinity();
    for (int g = 0; g < kShownBeams; ++g) {
        const ElementWeights w = beamWeights(g, scene.windowOn);
        report.beams[g] = reportOf(w, steeredPeak(w), waves, waves.inr);
        // Served: of the computed beams, the one that hears the target loudest, windows and
        // all; best: the one whose SINR is highest.
        const double towardsTarget = std::abs(response(w, waves.targetSine));
        if (computed.test(static_cast<std::size_t>(g)) && towardsTarget > servedResponse) {
            servedResponse = towardsTarget;
            report.served = g;
        }
        if (report.beams[g].sinrDb && *report.beams[g].sinrDb > bestSinr) {
            bestSinr = *report.beams[g].sinrDb;
            report.best = g;
        }
    }
    if (report.served) {
        report.servedReport = report.beams[*report.served];
        if (report.servedReport.targetLost) {
            report.served.reset();
            report.servedLost = true;
        }
    }

    // The adaptive receiver's lobes go where the jammer puts them: its strongest response is
    // searched for.
    const ElementWeights mvdr = mvdrWeights(waves);
    report.mvdr = reportOf(mvdr, std::sqrt(strongestPower(mvdr)), waves, waves.inr);
    report.ideal = reportOf(waves.target, steeredPeak(waves.target), waves, 0.0);
    return report;
}

std::array<double, kShownBins> adaptivePatternDb(const Scene& scene) {
    const Waves waves = wavesOf(scene);
    const ElementWeights mvdr = mvdrWeights(waves);
    const double towardsTarget = std::norm(response(mvdr, waves.targetSine));
    const PowerGrid grid(mvdr);
    std::array<double, kShownBins> pattern;
    for (int bin = 0; bin < kShownBins; ++bin)
        pattern[bin] = relativeLevelDb(grid.at(bin), towardsTarget);
    return pattern;
}
