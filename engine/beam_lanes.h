#pragma once

#include <cstdint>
#include <vector>

#include "engine/complex.h"

// Beam levels computed on SIMD lanes, one beam a lane: each lane runs the engine's padded
// transform (the same twiddles, the same butterflies in the same order) and its level pass, so
// every path gives every bit the one-beam-at-a-time path gives. The widest path the processor
// has is chosen at run time; builds for processors other than x86-64 have none.

enum class BeamLanes {
    OneBeamAtATime,  // the portable scalar path, through the engine's TransformSet
    Sse2,            // 2 beams a lane group (every x86-64)
    Avx2,            // 4 beams
    Avx512,          // 8 beams (AVX-512 F and DQ)
};

// The paths this processor can run, OneBeamAtATime first and the fastest last.
const std::vector<BeamLanes>& availableBeamLanes();
BeamLanes fastestBeamLanes();
// Beams a group holds on a path; 1 for OneBeamAtATime.
int beamsPerGroup(BeamLanes lanes);
const char* beamLanesName(BeamLanes lanes);

// What one group's levels are made from. Tables are indexed by beam 0..31 (`beam`) and element
// 0..31 (`h`); levels by [bin][beam] as the engine keeps them.
struct LaneGroupWork {
    const double* sampleRe;  // element samples, [h * 32 + beam]
    const double* sampleIm;
    const double* amplitude;  // the beams' weights, [beam]
    const double* cosPhase;
    const double* sinPhase;
    const std::int64_t* written;  // [beam]: -1 where the group writes the beam's levels, else 0
    const Complex* twiddles;      // kTwiddles: the kernels read no global table themselves
    double* scratch;              // kLaneScratchDoubles, any contents, 64-byte aligned
    double* levels;               // [bin * 32 + beam]
    int firstBeam;                // a multiple of beamsPerGroup
};
constexpr int kLaneScratchDoubles = 4 * 1024 * 8;

// The levels of beams firstBeam .. firstBeam + beamsPerGroup - 1 from their element samples.
void levelsOfLaneGroup(BeamLanes lanes, const LaneGroupWork& work);

// The envelope's linear values, linear[i] = powerOfTen(0.05 * levelsDb[i]) for i < count, a
// multiple of 8.
void linearOfLevels(BeamLanes lanes, const double* levelsDb, double* linear, int count);

// All 32 beams' spectra as someone else computed them: bin `bin` of beam `beam` has its real part
// at re[bin * binStride + beam * beamStride] and its imaginary part at the same place in im.
struct BeamSpectra {
    const double* re = nullptr;
    const double* im = nullptr;
    int binStride = 0;
    int beamStride = 0;
};

// The same level pass over those spectra; for measuring other transforms with everything else
// ours.
void levelsOfSpectra(BeamLanes lanes, const BeamSpectra& spectra, const LaneGroupWork& work);
