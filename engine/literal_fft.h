#pragma once

#include "engine/complex.h"
#include "engine/transform_set.h"

// The transform as first written: a decimation-in-time recursion that addresses each
// sub-problem by start and stride and calls cos and sin at every butterfly. Kept as the
// reference the fast transforms must match bit for bit, and as the benchmark's baseline.
// Same conventions as fft.h.

void literalFft(int n, const Complex* input, Complex* output);
void literalInverseFft(int n, const Complex* input, Complex* output);

// Both transforms of a cycle done the literal way, the beam spectrum over all 1024 points.
TransformSet& literalTransforms();
