#include "engine/pattern_search.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/complex.h"
#include "engine/fft.h"

PatternPoint patternAt(const ElementWeights& weights, double sine) {
    // Horner's scheme in z = e^(j*pi*u) for P(z) = sum conj(w_h) z^h and its first two
    // derivatives in z together (dd ends as half the second).
    const std::complex<double> z = std::polar(1.0, std::numbers::pi * sine);
    std::complex<double> p{}, dp{}, dd{};
    for (int h = kElements - 1; h >= 0; --h) {
        dd = dd * z + dp;
        dp = dp * z + p;
        p = p * z + std::conj(weights[h]);
    }
    // dz/du = j*pi*z: P' = j*pi*z*P_z and P'' = -pi^2 (z P_z + z^2 P_zz).
    constexpr double pi = std::numbers::pi;
    const std::complex<double> first = std::complex<double>(0.0, pi) * z * dp;
    const std::complex<double> second = -pi * pi * (z * dp + 2.0 * z * z * dd);
    // |P|^2' = 2 Re(conj(P) P'), |P|^2'' = 2 (|P'|^2 + Re(conj(P) P'')).
    return {std::norm(p), 2.0 * std::real(std::conj(p) * first),
            2.0 * (std::norm(first) + std::real(std::conj(p) * second))};
}

PowerGrid::PowerGrid(const ElementWeights& weights) {
    // The beam spectrum's transform gives sum w_h e^(-j*pi*h*k/512), the conjugate of the
    // response at u = k / 512: the same power.
    std::array<Complex, kElements> samples;
    for (int h = 0; h < kElements; ++h)
        samples[h] = {weights[h].real(), weights[h].imag()};
    std::array<Complex, kBins> spectrum;
    fftPadded32To1024(samples.data(), spectrum.data());
    for (int k = 0; k < kBins; ++k)
        power_[k] = spectrum[k].re * spectrum[k].re + spectrum[k].im * spectrum[k].im;
}

namespace {

// The point of [lo, hi] where sign * power is largest, for a bracket whose slope gives no sign
// change to follow (a lobe too flat, or two extremes too close, for the bisection).
double goldenSection(const ElementWeights& weights, double lo, double hi, double sign) {
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    auto value = [&](double u) { return sign * patternAt(weights, u).power; };
    double c = hi - ratio * (hi - lo), d = lo + ratio * (hi - lo);
    double fc = value(c), fd = value(d);
    while (hi - lo > kRootTolerance && c < d) {
        if (fc > fd) {
            hi = d;
            d = c;
            fd = fc;
            c = hi - ratio * (hi - lo);
            fc = value(c);
        } else {
            lo = c;
            c = d;
            fc = fd;
            d = lo + ratio * (hi - lo);
            fd = value(d);
        }
    }
    return 0.5 * (lo + hi);
}

// sign +1 finds a maximum, -1 a minimum: sign * slope falls from >= 0 to <= 0 across it.
double refineExtremum(const ElementWeights& weights, double lo, double hi, double sign) {
    auto rising = [&](double u) {
        const PatternPoint p = patternAt(weights, u);
        return ValueAndDerivative{sign * p.slope, sign * p.curvature};
    };
    if (rising(lo).value >= 0.0 && rising(hi).value <= 0.0) return rootBetween(rising, lo, hi);
    return goldenSection(weights, lo, hi, sign);
}

}  // namespace

double refineMaximum(const ElementWeights& weights, double lo, double hi) {
    return refineExtremum(weights, lo, hi, 1.0);
}

double refineMinimum(const ElementWeights& weights, double lo, double hi) {
    return refineExtremum(weights, lo, hi, -1.0);
}

double highestLobePower(const ElementWeights& weights, const PowerGrid& grid, int first, int last,
                        double lo, double hi) {
    double gridBest = 0.0;
    for (int k = first; k <= last; ++k)
        gridBest = std::max(gridBest, grid.at(k));
    // The power is a trigonometric polynomial of degree 31 in pi*u, so by Bernstein's inequality
    // it falls by less than 0.5% over the half bin between a lobe's peak and the nearest grid
    // point: the strongest lobe is among the grid's maxima within 1% of the grid's best.
    double best = gridBest;
    for (int k = first; k <= last; ++k) {
        const double p = grid.at(k);
        if (p > grid.at(k - 1) && p >= grid.at(k + 1) && p >= 0.99 * gridBest) {
            const double u = refineMaximum(weights, (k - 1) / 512.0, (k + 1) / 512.0);
            if (lo <= u && u <= hi) best = std::max(best, patternAt(weights, u).power);
        }
    }
    return best;
}

double strongestPower(const ElementWeights& weights) {
    // One whole period of bins: every direction, each lobe's peak wherever it refines to.
    constexpr double kAnywhere = std::numeric_limits<double>::infinity();
    return highestLobePower(weights, PowerGrid(weights), 0, kBins - 1, -kAnywhere, kAnywhere);
}
