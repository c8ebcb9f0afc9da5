#pragma once

#include "engine/beam_lanes.h"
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

    // The spectra of all 32 beams in one call, for a set whose transforms go faster batched:
    // the element samples in, [h * 32 + beam] split into real and imaginary parts, the spectra
    // out in the set's own storage and layout. The engine then makes the levels on its lanes.
    // Sets that batch nothing say so and are asked beam by beam.
    virtual bool batchesBeams() const { return false; }
    virtual BeamSpectra allBeamSpectra(const double* /*sampleRe*/, const double* /*sampleIm*/) {
        return {};
    }
};

// The engine's own transforms (table twiddles, padding skipped). Shared, stateless. The engine's
// lanes run these same butterflies, one beam a lane (beam_lanes.h).
TransformSet& fastTransforms();
