#pragma once

#include <cmath>

// The angle of twiddle k of an n-point transform, 2*pi*k/n. Formed in extended precision and
// rounded once, so that every transform here derives the same bits for the same (k, n) and a
// table built from it matches a transform that calls cos and sin at every butterfly.
inline double twiddleAngle(int k, int n) {
    constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
    return static_cast<double>(static_cast<long double>(k) * kTwoPi / n);
}
