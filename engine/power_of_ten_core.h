#pragma once

#include "engine/own_math.h"

// The body of powerOfTen, written once for a scalar and for vectors of lanes like log_core.h (D and
// U types, bits, fromBits, splat): 10^y = 2^k e^r, e^r returned with k as a whole double.
namespace {

// fdlibm's polynomial for e^r on |r| <= ln2 / 2: c = r - r^2 (P1 + ... + P5 r^8), from which
// e^r = 1 + 2r / (2 - c) is rebuilt with one division.
constexpr double kP1 = 0x1.555555555553ep-3;
constexpr double kP2 = -0x1.6c16c16bebd93p-9;
constexpr double kP3 = 0x1.1566aaf25de2cp-14;
constexpr double kP4 = -0x1.bbd41c5d26bf1p-20;
constexpr double kP5 = 0x1.6376972bea4d0p-25;
constexpr double kInverseLn2 = 0x1.71547652b82fep+0;
// ln 10 less its double: kLn10 + kLn10Tail is ln 10 to about 2^-106.
constexpr double kLn10Tail = -0x1.f48ad494ea3e9p-53;
// kLn10 split into 26 and 27 significant bits (Dekker), so that y * kLn10 can be formed exactly.
constexpr double kLn10High = 0x1.26bb1b8p+1;
constexpr double kLn10Low = 0x1.daaa8bp-26;
// Adding it rounds a double below 2^51 in magnitude to a whole number (ties to even) held in
// the low bits of the sum's mantissa.
constexpr double kRoundingShift = 0x1.8p52;

template <class Lanes>
struct PowerOfTenParts {
    typename Lanes::D er;       // e^r, within [0.7, 1.42]
    typename Lanes::D shifted;  // k + kRoundingShift: k in the low bits of its mantissa
};

template <class Lanes>
[[gnu::always_inline]] inline PowerOfTenParts<Lanes> powerOfTenParts(typename Lanes::D y) {
    using D = typename Lanes::D;
    // y ln 10 = product + error + y kLn10Tail: Dekker's exact product of y and kLn10.
    const D split = 134217729.0 * y;  // 2^27 + 1
    const D yHigh = split - (split - y);
    const D yLow = y - yHigh;
    const D product = y * kLn10;
    const D error =
        ((yHigh * kLn10High - product) + yHigh * kLn10Low + yLow * kLn10High) + yLow * kLn10Low;
    const D lowPart = error + y * kLn10Tail;
    // e^(product + lowPart) = 2^k e^r, |r| <= ln2 / 2 (a little more at the rounding's ties).
    const D shifted = kInverseLn2 * product + kRoundingShift;
    const D k = shifted - kRoundingShift;
    const D high = product - k * kLn2High;
    const D low = k * kLn2Low - lowPart;
    const D r = high - low;
    const D t = r * r;
    const D c = r - t * (kP1 + t * (kP2 + t * (kP3 + t * (kP4 + t * kP5))));
    return {1.0 - ((low - (r * c) / (2.0 - c)) - high), shifted};
}

// 10^y for |y| <= 300, where 2^k is a normal double: its bits made from k's.
template <class Lanes>
[[gnu::always_inline]] inline typename Lanes::D powerOfTenInRange(typename Lanes::D y) {
    const PowerOfTenParts<Lanes> parts = powerOfTenParts<Lanes>(y);
    const typename Lanes::U k =
        Lanes::bits(parts.shifted) - Lanes::bits(Lanes::splat(kRoundingShift));
    return parts.er * Lanes::fromBits((k + 1023) << 52);
}

}  // namespace
