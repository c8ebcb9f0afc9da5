#pragma once

#include <bit>
#include <cstdint>

// The elementary functions a cycle needs, written with +, -, *, / and bit operations only, so
// that every machine and every C library gives the same bits (the C library's own pick
// different code on processors with FMA). Round to nearest, no FMA contraction assumed.

// ln x, within 1 ulp (fdlibm's method: x = 2^k (1 + f), ln(1 + f) from s = f / (2 + f) and a
// degree-14 odd polynomial). ln 0 = -inf, ln of a negative number or NaN is NaN, ln inf = inf.
double naturalLog(double x);

// 10^y, within 1 ulp: y ln 10 formed in double-double, then fdlibm's exp.
// 0 below about -323, inf above about 308.
double powerOfTen(double y);

// ln 10, correctly rounded: what a level is divided by.
inline constexpr double kLn10 = 0x1.26bb1bbb55516p+1;

// The parts of ln 2 fdlibm reduces with: the high part has its low 32 bits zero, so k * high
// is exact for any |k| < 2^20.
inline constexpr double kLn2High = 0x1.62e42feep-1;
inline constexpr double kLn2Low = 0x1.a39ef35793c76p-33;

// fdlibm's coefficients of ln((1 + s) / (1 - s)) = 2s + s (Lg1 s^2 + ... + Lg7 s^14).
inline constexpr double kLg1 = 0x1.5555555555593p-1;
inline constexpr double kLg2 = 0x1.999999997fa04p-2;
inline constexpr double kLg3 = 0x1.2492494229359p-2;
inline constexpr double kLg4 = 0x1.c71c51d8e78afp-3;
inline constexpr double kLg5 = 0x1.7466496cb03dep-3;
inline constexpr double kLg6 = 0x1.39a09d078c69fp-3;
inline constexpr double kLg7 = 0x1.2f112df3e5244p-3;
