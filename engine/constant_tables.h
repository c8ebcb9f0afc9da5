#pragma once

#include <array>

#include "engine/complex.h"

// Values of cos, sin and asin that enter a cycle's levels, envelope and polar trace, committed
// rather than computed, so that no C library's choice of code can change a bit of them. Each is
// the double the formula beside it gives with glibc (engine/tables/print_constant_tables.cpp).

constexpr int kTwiddleCount = 512;
constexpr int kPhasePositions = 360;
constexpr int kPolarDirections = 512;
constexpr int kHannWeights = 32;

// {cos, sin} of twiddleAngle(k, 1024), 2 pi k / 1024, for k < 512.
extern const std::array<Complex, kTwiddleCount> kTwiddles;
// {cos, sin} of a phase position p in whole degrees, p * (1/360) * (2 pi), over a whole turn:
// the sliders hold 0..90; any other position is taken modulo 360.
extern const std::array<Complex, kPhasePositions> kPhaseCosSin;
// {cos, sin} of the direction of bin i < 512, theta = asin(i / 512): where the polar trace draws
// it.
extern const std::array<Complex, kPolarDirections> kPolarCosSin;
// The Hann taper over the elements: 0.5 (1 - cos(2 pi (h + 1) / 31)).
extern const std::array<double, kHannWeights> kHannWindow;
