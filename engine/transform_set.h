#pragma once

#include "engine/complex.h"

// The two transforms a cycle needs, behind one seam so that the literal recursion and FFTW can
// stand in for the engine's own and be compared with it cycle for cycle.
class TransformSet {
public:
    virtual ~TransformSet() = default;
    // Element samples of one source beam: inverse 32-point transform of one excitation column.
    virtual void elementSamples(const Complex* column32, Complex* samples32) = 0;
    // Spectrum of one beam: 32 element samples, zero-padded to 1024 points, forward transform.
    virtual void beamSpectrum(const Complex* samples32, Complex* spectrum1024) = 0;
};

// The engine's own transforms (table twiddles, padding skipped). Shared, stateless.
TransformSet& fastTransforms();
