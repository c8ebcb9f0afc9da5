#pragma once

#include <array>
#include <complex>

#include "engine/beamforming_engine.h"

// The array as a receiver of plane waves. A wave from the direction whose sine is u gives
// element h the sample a_h(u) = e^(+j*pi*h*u) (half-wavelength spacing); weights w give the
// output w^H a(u) = sum over h of conj(w_h) * a_h(u).

using ElementWeights = std::array<std::complex<double>, kElements>;

// Responses are reported down to this level; anything weaker (an exact null) reads as it.
constexpr double kDeepestResponseDb = -300.0;

// A power over a reference power in dB, not below kDeepestResponseDb: an exact null has no
// finite level.
double relativeLevelDb(double power, double reference);

// The Hann taper the engine lays over the elements when the window is on: period 31, shifted
// by one element, 0.5 * (1 - cos(2*pi*(h + 1) / 31)). Made once.
const std::array<double, kElements>& hannAperture();

// The steering vector a(u) of a direction given by its sine.
ElementWeights steeringVector(double sine);

// The weights with which the engine forms shown beam `beam` (0..15): the element samples of its
// source column, (1/32) * e^(+j*2*pi*h*beam/32), tapered by the Hann window when it is on; so
// beam g peaks at sin(angle) = g / 16 and |w^H a(bin / 512)| is the beam's level at that bin
// before the operator's amplitude and phase weights.
ElementWeights beamWeights(int beam, bool windowOn);

// w^H a(u): the output of weights w for a unit wave from the direction whose sine is u.
std::complex<double> response(const ElementWeights& weights, double sine);
