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
    paths.push_back(BeamLanes::Sse2);
    if (__builtin_cpu_supports("avx2")) paths.push_back(BeamLanes::Avx2);
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq"))
        paths.push_back(BeamLanes::Avx512);
#endif
    return paths;
}

}  // namespace

const std::vector<BeamLanes>& availableBeamLanes() {
    static const std::vector<BeamLanes> paths = pathsOfThisProcessor();
    return paths;
}

BeamLanes fastestBeamLanes() {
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

[[noreturn]] void refuse(BeamLanes lanes) {
    throw std::invalid_argument(std::string("beam lanes: path ") + beamLanesName(lanes) +
                                " is not available on this processor");
}

#if HAVE_BEAM_LANES
bool available(BeamLanes lanes) {
    for (BeamLanes path : availableBeamLanes()) {
        if (path == lanes) return lanes != BeamLanes::OneBeamAtATime;
    }
    return false;
}
#endif

}  // namespace

void levelsOfLaneGroup(BeamLanes lanes, const LaneGroupWork& work) {
    // The kernels keep their butterflies in the scratch with aligned vector stores.
    if (reinterpret_cast<std::uintptr_t>(work.scratch) % 64 != 0)
        throw std::invalid_argument("beam lanes: the scratch is not 64-byte aligned");
#if HAVE_BEAM_LANES
    switch (lanes) {
        case BeamLanes::Sse2:
            return levelsOfLaneGroupSse2(work);
        case BeamLanes::Avx2:
            if (available(lanes)) return levelsOfLaneGroupAvx2(work);
            break;
        case BeamLanes::Avx512:
            if (available(lanes)) return levelsOfLaneGroupAvx512(work);
            break;
        case BeamLanes::OneBeamAtATime:
            break;
    }
#endif
    refuse(lanes);
}

void levelsOfSpectra(BeamLanes lanes, const BeamSpectra& spectra, const LaneGroupWork& work) {
#if HAVE_BEAM_LANES
    switch (lanes) {
        case BeamLanes::Sse2:
            return levelsOfSpectraSse2(spectra, work);
        case BeamLanes::Avx2:
            if (available(lanes)) return levelsOfSpectraAvx2(spectra, work);
            break;
        case BeamLanes::Avx512:
            if (available(lanes)) return levelsOfSpectraAvx512(spectra, work);
            break;
        case BeamLanes::OneBeamAtATime:
            break;
    }
#endif
    refuse(lanes);
}

void linearOfLevels(BeamLanes lanes, const double* levelsDb, double* linear, int count) {
#if HAVE_BEAM_LANES
    switch (lanes) {
        case BeamLanes::Sse2:
            return linearOfLevelsSse2(levelsDb, linear, count);
        case BeamLanes::Avx2:
            if (available(lanes)) return linearOfLevelsAvx2(levelsDb, linear, count);
            break;
        case BeamLanes::Avx512:
            if (available(lanes)) return linearOfLevelsAvx512(levelsDb, linear, count);
            break;
        case BeamLanes::OneBeamAtATime:
            break;
    }
#endif
    refuse(lanes);
}
