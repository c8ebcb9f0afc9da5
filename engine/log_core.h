#pragma once

#include "engine/own_math.h"

// The body of naturalLog for normal, positive, finite x, written once for a scalar and for
// vectors of lanes (GCC vector extensions), so that every lane does the scalar's operations in
// the scalar's order and gets its bits. `Lanes` says how to move between doubles and their bits:
//   D, U          the double and unsigned 64-bit types (scalars or vectors)
//   bits(D) -> U, fromBits(U) -> D, toDouble(U k as signed) -> D exactly,
//   pick(comparison of D, D, D) -> D
// Everything is in an unnamed namespace: each build of the lanes compiles its own copy.
namespace {

// ln x = ln((2^k) (1 + f)), with sqrt(2)/2 <= 1 + f < sqrt(2); kBias is added to k (a
// subnormal x arrives scaled by 2^54 with kBias -54).
template <class Lanes>
[[gnu::always_inline]] inline typename Lanes::D logOfNormal(typename Lanes::D x,
                                                            typename Lanes::U kBias) {
    using D = typename Lanes::D;
    using U = typename Lanes::U;
    const U bits = Lanes::bits(x);
    U hx = bits >> 32;  // the high word: sign, exponent and the top 20 bits of the mantissa
    U k = (hx >> 20) - 1023 + kBias;
    hx = hx & 0x000fffff;
    // Where the mantissa is at least sqrt(2), halve the number and count one more power of two.
    const U i = (hx + 0x95f64) & 0x100000;
    const D normalized = Lanes::fromBits(((hx | (i ^ 0x3ff00000)) << 32) | (bits & 0xffffffff));
    k = k + (i >> 20);
    const D f = normalized - 1.0;
    const D s = f / (2.0 + f);
    const D dk = Lanes::toDouble(k);
    const D z = s * s;
    const D w = z * z;
    const D t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
    const D t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
    const D r = t2 + t1;
    const D halfSquare = 0.5 * f * f;
    // Two ways to add the pieces, each the more exact over part of the mantissa's range.
    const D nearOne = dk * kLn2High - ((halfSquare - (s * (halfSquare + r) + dk * kLn2Low)) - f);
    const D farFromOne = dk * kLn2High - ((s * (f - r) - dk * kLn2Low) - f);
    // fdlibm takes the first where 0x6147a <= hx <= 0x6b851 (its test (hx - 0x6147a) |
    // (0x6b851 - hx) > 0); the same test on the mantissa as a double in [1, 2) costs SSE2,
    // which has no 64-bit comparison, two instructions instead of a dozen.
    const D mantissa = Lanes::fromBits((bits & 0x000fffffffffffff) | 0x3ff0000000000000);
    return Lanes::pick((mantissa >= 0x1.6147ap0) & (mantissa < 0x1.6b852p0), nearOne, farFromOne);
}

}  // namespace
