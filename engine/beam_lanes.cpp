/*
 * Chooses which SIMD path computes beam levels and routes each call to it. The processor's paths
 * are probed once and cached, scalar first and widest last. Every entry point looks its path up
 * through entriesOf and then calls that path's kernel; entriesOf throws invalid_argument for any
 * path this processor cannot run.
 */
#include "engine/beam_lanes.h"

#include <cstdint>
#include <stdexcept>
#include <string>

// HAVE_BEAM_LANES comes from the build, which compiles the paths only for x86-64.
#if HAVE_BEAM_LANES
void levelsOfLaneGroupSse2(const LaneGroupWork&);
void levelsOfLaneGroupAvx2(const LaneGroupWork&);
void levelsOfLaneGroupAvx512(const LaneGroupWork&);
void linearOfLevelsSse2(const double*, double*, int);
void linearOfLevelsAvx2(const double*, double*, int);
void linearOfLevelsAvx512(const double*, double*, int);
void levelsOfSpectraSse2(const BeamSpectra&, const LaneGroupWork&);
void levelsOfSpectraAvx2(const BeamSpectra&, const LaneGroupWork&);
void levelsOfSpectraAvx512(const BeamSpectra&, const LaneGroupWork&);
#endif

namespace {

std::vector<BeamLanes> pathsOfThisProcessor() {
    std::vector<BeamLanes> paths{BeamLanes::OneBeamAtATime};
#if HAVE_BEAM_LANES
    // SSE2 needs no probe on x86-64, and AVX-512 is added only with both F and DQ. The push order
    // keeps the widest path last, which fastestBeamLanes relies on.
    paths.push_back(BeamLanes::Sse2);
    if (__builtin_cpu_supports("avx2")) paths.push_back(BeamLanes::Avx2);
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq"))
        paths.push_back(BeamLanes::Avx512);
#endif
    return paths;
}

}  // namespace

const std::vector<BeamLanes>& availableBeamLanes() {
    // Probed on the first call only; later calls return the same vector.
    static const std::vector<BeamLanes> paths = pathsOfThisProcessor();
    return paths;
}

BeamLanes fastestBeamLanes() {
    // The list always holds OneBeamAtATime, so back() never reads an empty vector; without
    // HAVE_BEAM_LANES it returns OneBeamAtATime.
    return availableBeamLanes().back();
}

int beamsPerGroup(BeamLanes lanes) {
    switch (lanes) {
        case BeamLanes::OneBeamAtATime:
            return 1;
        case BeamLanes::Sse2:
            return 2;
        case BeamLanes::Avx2:
            return 4;
        case BeamLanes::Avx512:
            return 8;
    }
    // Reached only for a value outside the four enumerators, which is treated as a single beam.
    return 1;
}

const char* beamLanesName(BeamLanes lanes) {
    switch (lanes) {
        case BeamLanes::OneBeamAtATime:
            return "scalar";
        case BeamLanes::Sse2:
            return "sse2";
        case BeamLanes::Avx2:
            return "avx2";
        case BeamLanes::Avx512:
            return "avx512";
    }
    return "?";
}

namespace {

// One path's three entry points, built from the same source for its instruction set.
struct LaneEntries {
    void (*group)(const LaneGroupWork&);
    void (*spectra)(const BeamSpectra&, const LaneGroupWork&);
    void (*linear)(const double*, double*, int);
};

// The entry points of a path this processor can run; refused otherwise.
const LaneEntries& entriesOf(BeamLanes lanes) {
#if HAVE_BEAM_LANES
    static const LaneEntries sse2{levelsOfLaneGroupSse2, levelsOfSpectraSse2, linearOfLevelsSse2};
    static const LaneEntries avx2{levelsOfLaneGroupAvx2, levelsOfSpectraAvx2, linearOfLevelsAvx2};
    static const LaneEntries avx512{levelsOfLaneGroupAvx512, levelsOfSpectraAvx512,
                                    linearOfLevelsAvx512};
    // A path is accepted only if the probe listed it, so AVX-512 on a processor that has only AVX2
    // falls through to the throw. OneBeamAtATime has no entries and always throws here, which is
    // why the engine runs its scalar loop itself.
    for (BeamLanes path : availableBeamLanes()) {
        if (path != lanes) continue;
        if (lanes == BeamLanes::Sse2) return sse2;
        if (lanes == BeamLanes::Avx2) return avx2;
        if (lanes == BeamLanes::Avx512) return avx512;
    }
#endif
    throw std::invalid_argument(std::string("beam lanes: path ") + beamLanesName(lanes) +
                                " is not available on this processor");
}

}  // namespace

void levelsOfLaneGroup(BeamLanes lanes, const LaneGroupWork& work) {
    // The kernels keep their butterflies in the scratch with aligned vector stores.
    if (reinterpret_cast<std::uintptr_t>(work.scratch) % 64 != 0)
        throw std::invalid_argument("beam lanes: the scratch is not 64-byte aligned");
    entriesOf(lanes).group(work);
}

void levelsOfSpectra(BeamLanes lanes, const BeamSpectra& spectra, const LaneGroupWork& work) {
    entriesOf(lanes).spectra(spectra, work);
}

void linearOfLevels(BeamLanes lanes, const double* levelsDb, double* linear, int count) {
    entriesOf(lanes).linear(levelsDb, linear, count);
}
