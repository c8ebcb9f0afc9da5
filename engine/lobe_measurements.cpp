#include "engine/lobe_measurements.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/array_response.h"
#include "engine/pattern_search.h"

namespace {

// A first minimum found this close to +-1 lies there: rounding is what moved it.
constexpr double kEdgeTolerance = 1e-12;
double degrees(double sine) {
    return std::asin(sine) * 180.0 / std::numbers::pi;
}

double sineOfBin(int bin) {
    return bin / static_cast<double>(kShownBins);
}

// One shown beam's power pattern: sampled on the bins to find where things are, evaluated
// exactly to say where they are.
class BeamPattern {
public:
    BeamPattern(int beam, bool windowOn) : weights_(beamWeights(beam, windowOn)), grid_(weights_) {
        // The beam's highest bin within half a beam spacing of its nominal peak, bin 32 * beam,
        // brackets the true peak.
        const int nominal = beam * (kShownBins / kShownBeams);
        peakBin_ = nominal;
        for (int bin = nominal - 16; bin <= nominal + 16; ++bin) {
            if (grid_.at(bin) > grid_.at(peakBin_)) peakBin_ = bin;
        }
        peakSine_ = refineMaximum(weights_, sineOfBin(peakBin_ - 1), sineOfBin(peakBin_ + 1));
        peakPower_ = power(peakSine_);
    }

    double power(double sine) const { return patternAt(weights_, sine).power; }
    PatternPoint at(double sine) const { return patternAt(weights_, sine); }
    double peakSine() const { return peakSine_; }
    double peakPower() const { return peakPower_; }
    int peakBin() const { return peakBin_; }
    const ElementWeights& weights() const { return weights_; }

    // The bin where the grid stops falling (or rising), walking from `bin` by `step`.
    int walkDown(int bin, int step) const {
        for (int n = 0; n < kBins && grid_.at(bin + step) < grid_.at(bin); ++n)
            bin += step;
        return bin;
    }
    int walkUp(int bin, int step) const {
        for (int n = 0; n < kBins && grid_.at(bin + step) > grid_.at(bin); ++n)
            bin += step;
        return bin;
    }

    // The highest power over [lo, hi]: at either end, or at a lobe's peak between them.
    double highestBetween(double lo, double hi) const {
        return std::max(
            {power(lo), power(hi),
             highestLobePower(weights_, grid_, static_cast<int>(std::ceil(lo * kShownBins)),
                              static_cast<int>(std::floor(hi * kShownBins)), lo, hi)});
    }

private:
    ElementWeights weights_;
    PowerGrid grid_;
    int peakBin_ = 0;
    double peakSine_ = 0.0;
    double peakPower_ = 0.0;
};

// What lies on one side of the peak, towards u = +1 (direction +1) or u = -1 (direction -1).
struct Side {
    std::optional<double> halfPowerSine;  // where the power first falls 3 dB below the peak
    std::optional<double> firstNullSine;  // the first local minimum
    std::optional<double> firstSideLobe;  // the power of the lobe beyond it, what lies within
    std::optional<double> highestBeyond;  // the highest power from the first minimum to the edge
};

Side measureSide(const BeamPattern& pattern, int direction) {
    const double edge = direction;
    auto beyondEdge = [&](double u) { return direction * (u - edge) > 0.0; };
    Side side;

    const int minimumBin = pattern.walkDown(pattern.peakBin(), direction);
    double firstMinimum =
        refineMinimum(pattern.weights(), sineOfBin(minimumBin - 1), sineOfBin(minimumBin + 1));
    if (std::abs(firstMinimum - edge) <= kEdgeTolerance) firstMinimum = edge;

    // Exactly 3 dB, not the 3.0103 dB of half the power.
    const double halfPower = pattern.peakPower() * std::pow(10.0, -0.3);
    auto aboveHalf = [&](double u) {
        const PatternPoint p = pattern.at(u);
        return ValueAndDerivative{p.power - halfPower, p.slope};
    };
    // The power falls all the way from the peak to the first minimum, or to the edge before it.
    const double fallEnd = beyondEdge(firstMinimum) ? edge : firstMinimum;
    if (aboveHalf(fallEnd).value <= 0.0)
        side.halfPowerSine = rootBetween(aboveHalf, pattern.peakSine(), fallEnd);

    if (beyondEdge(firstMinimum)) return side;
    side.firstNullSine = firstMinimum;
    side.highestBeyond =
        pattern.highestBetween(std::min(firstMinimum, edge), std::max(firstMinimum, edge));
    if (firstMinimum == edge) return side;

    // A side lobe cut by the edge counts with what of it lies within: its peak, or the edge's
    // level when it is still rising there.
    const int lobeBin = pattern.walkUp(minimumBin, direction);
    const double lobePeak =
        refineMaximum(pattern.weights(), sineOfBin(lobeBin - 1), sineOfBin(lobeBin + 1));
    side.firstSideLobe = pattern.power(beyondEdge(lobePeak) ? edge : lobePeak);
    return side;
}

std::optional<double> higher(std::optional<double> a, std::optional<double> b) {
    if (a && b) return std::max(*a, *b);
    return a ? a : b;
}

}  // namespace

LobeMeasurements measureLobes(int beam, bool windowOn) {
    if (beam < 0 || beam >= kShownBeams) {
        throw std::out_of_range("measureLobes: beam " + std::to_string(beam) + " is outside 0..15");
    }
    const BeamPattern pattern(beam, windowOn);
    const Side low = measureSide(pattern, -1);
    const Side high = measureSide(pattern, +1);
    auto level = [&](std::optional<double> power) -> std::optional<double> {
        if (!power) return std::nullopt;
        return relativeLevelDb(*power, pattern.peakPower());
    };

    LobeMeasurements m;
    m.peakDegrees = degrees(pattern.peakSine());
    if (low.halfPowerSine && high.halfPowerSine) {
        m.halfPowerWidthDegrees = degrees(*high.halfPowerSine) - degrees(*low.halfPowerSine);
    }
    if (low.firstNullSine && high.firstNullSine) {
        m.firstNullWidthDegrees = degrees(*high.firstNullSine) - degrees(*low.firstNullSine);
    }
    m.firstSideLobeDb = level(higher(low.firstSideLobe, high.firstSideLobe));
    m.highestSideLobeDb = level(higher(low.highestBeyond, high.highestBeyond));

    if (beam + 1 < kShownBeams) {
        // Between the two peaks this beam's power falls and the next one's rises: one crossing.
        const BeamPattern next(beam + 1, windowOn);
        auto difference = [&](double u) {
            const PatternPoint a = pattern.at(u), b = next.at(u);
            return ValueAndDerivative{a.power - b.power, a.slope - b.slope};
        };
        const double crossing = rootBetween(difference, pattern.peakSine(), next.peakSine());
        m.crossoverDb = relativeLevelDb(pattern.power(crossing), pattern.peakPower());
    }

    m.coherentGainDb = coherentGainDb(windowOn);
    return m;
}

double coherentGainDb(bool windowOn) {
    // What the window costs the peak: the mean aperture weight, in dB.
    double sum = 0.0;
    for (const double weight : hannAperture())
        sum += windowOn ? weight : 1.0;
    return 20.0 * std::log10(sum / kElements);
}

std::array<LobeMeasurements, kShownBeams> measureAllLobes(bool windowOn) {
    std::array<LobeMeasurements, kShownBeams> all;
    for (int beam = 0; beam < kShownBeams; ++beam)
        all[beam] = measureLobes(beam, windowOn);
    return all;
}
