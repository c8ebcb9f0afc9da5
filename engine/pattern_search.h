#pragma once

// Searching the power pattern |w^H a(u)|^2 of element weights over directions: what the lobe
// measurements and the jammer scene share. Directions are sines u; the pattern repeats every 2
// in u (half-wavelength spacing), so u in [-1, 1) is every direction once, and beyond +-1 the
// formula goes on smoothly, which lets a search step past the edge and then judge where it
// ended.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/array_response.h"

// The power |w^H a(u)|^2 at one direction and its first two derivatives in u.
struct PatternPoint {
    double power = 0.0;
    double slope = 0.0;
    double curvature = 0.0;
};

PatternPoint patternAt(const ElementWeights& weights, double sine);

// The power at u = bin / 512 for every bin of one period: index k holds u = k / 512 for
// k < 512 and u = k / 512 - 2 above.
class PowerGrid {
public:
    explicit PowerGrid(const ElementWeights& weights);
    // Any bin, inside the period or not.
    double at(int bin) const { return power_[static_cast<unsigned>(bin) % kBins]; }

private:
    std::array<double, kBins> power_{};
};

// Where a smooth f changes sign in [lo, hi] (either order), to within a few units in the last
// place of u. f(x) gives {f, df/dx}; f(lo) and f(hi) must differ in sign (or one be zero).
// Newton's steps, each checked to stay in a bracket that always holds the sign change and to
// shrink it fast enough, else bisection's: half a dozen steps where bisection takes fifty.
struct ValueAndDerivative {
    double value = 0.0;
    double derivative = 0.0;
};
inline constexpr double kRootTolerance = 4e-16;
template <class F>
double rootBetween(F f, double lo, double hi) {
    const double flo = f(lo).value;
    if (flo == 0.0) return lo;
    if (f(hi).value == 0.0) return hi;
    const bool lowNegative = flo < 0.0;
    double x = 0.5 * (lo + hi);
    double lastStep = std::abs(hi - lo);
    for (int n = 0; n < 200; ++n) {
        const ValueAndDerivative fx = f(x);
        if (fx.value == 0.0) return x;
        ((fx.value < 0.0) == lowNegative ? lo : hi) = x;
        double next = x - fx.value / fx.derivative;
        const bool inside = next >= std::min(lo, hi) && next <= std::max(lo, hi);
        // A Newton step that leaves the bracket, or does not halve the step before it, gives
        // way to bisection.
        if (!inside || std::abs(2.0 * fx.value) > std::abs(lastStep * fx.derivative)) {
            next = 0.5 * (lo + hi);
        }
        lastStep = std::abs(next - x);
        x = next;
        if (lastStep <= kRootTolerance || std::abs(hi - lo) <= kRootTolerance) break;
    }
    return x;
}

// The local maximum (or minimum) of the power inside [lo, hi], lo < hi, for a bracket that
// holds one: where the slope changes sign; or, should the slope not change sign between the
// ends, where the golden-section search ends.
double refineMaximum(const ElementWeights& weights, double lo, double hi);
double refineMinimum(const ElementWeights& weights, double lo, double hi);

// The highest lobe peak among the grid's bins first..last (any bins, the period repeating):
// each grid maximum within 1% of the range's best grid value refined to its true peak, counted
// when that peak lies in [lo, hi]; the range's best grid value when none does.
double highestLobePower(const ElementWeights& weights, const PowerGrid& grid, int first, int last,
                        double lo, double hi);

// The largest power over all directions.
double strongestPower(const ElementWeights& weights);
