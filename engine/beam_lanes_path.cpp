// One path of the lanes: built once for each instruction set with its vector width
// (LANE_WIDTH) and the names of its entry points (LANE_GROUP_FUNCTION, SPECTRA_FUNCTION,
// LINEAR_FUNCTION); see engine/CMakeLists.txt.
#include <immintrin.h>

#include <cstdint>

#include "engine/beam_lanes_kernel.h"

namespace {

struct VectorLanes {
    static constexpr int kWidth = LANE_WIDTH;
    typedef double D __attribute__((vector_size(8 * LANE_WIDTH)));
    typedef unsigned long long U __attribute__((vector_size(8 * LANE_WIDTH)));
    typedef long long S __attribute__((vector_size(8 * LANE_WIDTH)));

    static D load(const double* p) {
        D v;
        __builtin_memcpy(&v, p, sizeof v);
        return v;
    }
    static S loadMask(const std::int64_t* p) {
        S v;
        __builtin_memcpy(&v, p, sizeof v);
        return v;
    }
    static D gather(const double* p, int stride) {
        D v;
        for (int i = 0; i < kWidth; ++i)
            v[i] = p[i * stride];
        return v;
    }
    static void store(double* p, D v) { __builtin_memcpy(p, &v, sizeof v); }
    static D splat(double x) { return D{} + x; }
    static U bits(D x) { return (U)x; }
    static D fromBits(U u) { return (D)u; }
    // k + 1.5 * 2^52 holds k exactly in its mantissa for |k| < 2^51; taking 1.5 * 2^52 away
    // again leaves k as a double, with no int64 conversion (which AVX2 lacks).
    static D toDouble(U k) { return fromBits(k + 0x4338000000000000ULL) - 0x1.8p52; }
    static D pick(S mask, D a, D b) { return mask ? a : b; }
    static bool any(S mask) {
#if LANE_WIDTH == 2
        return _mm_movemask_pd((__m128d)mask) != 0;
#elif LANE_WIDTH == 4
        return _mm256_movemask_pd((__m256d)mask) != 0;
#else
        return _mm512_movepi64_mask((__m512i)mask) != 0;
#endif
    }
    static D sqrt(D x) {
#if LANE_WIDTH == 2
        return _mm_sqrt_pd(x);
#elif LANE_WIDTH == 4
        return _mm256_sqrt_pd(x);
#else
        // Masked with every lane on: _mm512_sqrt_pd trips GCC 12's -Wuninitialized in its header.
        return _mm512_mask_sqrt_pd(x, 0xff, x);
#endif
    }
};

}  // namespace

void LANE_GROUP_FUNCTION(const LaneGroupWork& work) {
    paddedLevels<VectorLanes>(work);
}

void LINEAR_FUNCTION(const double* levelsDb, double* linear, int count) {
    linearOfLevelsOnLanes<VectorLanes>(levelsDb, linear, count);
}

void SPECTRA_FUNCTION(const BeamSpectra& spectra, const LaneGroupWork& work) {
    spectraLevels<VectorLanes>(spectra, work);
}
