#pragma once

// The lane group's work, written once over a `Lanes` type that each path's file defines with
// its vector width (see beam_lanes_sse2.cpp): D, U, S vectors of doubles and 64-bit integers,
// kWidth, load, store, sqrt, bits, fromBits, toDouble, pick. Nothing here calls a function
// outside this header and log_core.h, and everything has internal linkage, so the code built
// for one instruction set never stands in for another's.
#include "engine/beam_lanes.h"
#include "engine/log_core.h"
#include "engine/own_math.h"

namespace {

constexpr int kRow = 32;  // doubles from one element's (or one bin's) beam to the next's
constexpr double kFloorLevelDb = -80.0;
constexpr double kThresholdLevelDb = -60.0;

template <class Lanes>
struct LanePair {
    typename Lanes::D re, im;
};

// The level of each lane's bin: weighted as the console weights (cos on the real part, sin on
// the imaginary, not a rotation), the real part's zero guard, L = 20 ln(|z|) / ln 10, floored.
template <class Lanes>
[[gnu::always_inline]] inline typename Lanes::D levelOf(typename Lanes::D re, typename Lanes::D im,
                                                        const LaneGroupWork& w) {
    using D = typename Lanes::D;
    using U = typename Lanes::U;
    const D amplitude = Lanes::load(w.amplitude + w.firstBeam);
    re = re * amplitude;
    im = im * amplitude;
    re = re * Lanes::load(w.cosPhase + w.firstBeam);
    im = im * Lanes::load(w.sinPhase + w.firstBeam);
    re = Lanes::pick(re == 0.0, Lanes::splat(0.0001), re);
    const D magnitude = Lanes::sqrt(re * re + im * im);
    const U exponent = Lanes::bits(magnitude) & 0x7ff0000000000000;
    D ln;
    if (Lanes::any((exponent == 0) | (exponent == 0x7ff0000000000000))) {
        // A zero, subnormal or infinite magnitude: rare, and the scalar function's own job.
        double each[Lanes::kWidth];
        Lanes::store(each, magnitude);
        for (double& x : each)
            x = naturalLog(x);
        ln = Lanes::load(each);
    } else {
        ln = logOfNormal<Lanes>(magnitude, U{} + 0);
    }
    const D level = 20.0 * ln / kLn10;
    return Lanes::pick(level <= kThresholdLevelDb, Lanes::splat(kFloorLevelDb), level);
}

template <class Lanes>
[[gnu::always_inline]] inline void storeLevel(const LaneGroupWork& w, int bin,
                                              typename Lanes::D level) {
    double* row = w.levels + bin * kRow + w.firstBeam;
    const auto written = Lanes::loadMask(w.written + w.firstBeam);
    Lanes::store(row, Lanes::pick(written != 0, level, Lanes::load(row)));
}

// One butterfly level of the 1024-point transform, from `in` to `out` ([point] of lane pairs),
// as the engine's scalar butterflyLevel does it.
template <class Lanes>
void butterflyLevel(const LaneGroupWork& w, int size, const LanePair<Lanes>* in,
                    LanePair<Lanes>* out) {
    const int stride = 1024 / size;
    const int half = size / 2;
    const int step = 1024 / size;
    for (int k = 0; k < half; ++k) {
        const double c = w.twiddles[k * step].re;
        const double s = w.twiddles[k * step].im;
        const LanePair<Lanes>* even = in + 2 * k * stride;
        const LanePair<Lanes>* odd = even + stride;
        LanePair<Lanes>* low = out + k * stride;
        LanePair<Lanes>* high = out + (k + half) * stride;
        for (int j = 0; j < stride; ++j) {
            const LanePair<Lanes> e = even[j];
            const LanePair<Lanes> o = odd[j];
            const typename Lanes::D tRe = c * o.re + s * o.im;
            const typename Lanes::D tIm = c * o.im - s * o.re;
            high[j] = {e.re - tRe, e.im - tIm};
            low[j] = {e.re + tRe, e.im + tIm};
        }
    }
}

template <class Lanes>
void paddedLevels(const LaneGroupWork& w) {
    using Pair = LanePair<Lanes>;
    Pair* a = reinterpret_cast<Pair*>(w.scratch);
    Pair* b = a + 1024;
    // Size 64: up to size 32 every sub-transform is one sample repeated (the zeros of the
    // padding add nothing), so sub-transform s's values are sample s mod 32.
    {
        Pair samples[32];
        for (int h = 0; h < 32; ++h) {
            samples[h] = {Lanes::load(w.sampleRe + h * kRow + w.firstBeam),
                          Lanes::load(w.sampleIm + h * kRow + w.firstBeam)};
        }
        for (int k = 0; k < 32; ++k) {
            const double c = w.twiddles[k * 16].re;
            const double s = w.twiddles[k * 16].im;
            for (int j = 0; j < 16; ++j) {
                const Pair e = samples[j];
                const Pair o = samples[16 + j];
                const typename Lanes::D tRe = c * o.re + s * o.im;
                const typename Lanes::D tIm = c * o.im - s * o.re;
                a[(k + 32) * 16 + j] = {e.re - tRe, e.im - tIm};
                a[k * 16 + j] = {e.re + tRe, e.im + tIm};
            }
        }
    }
    butterflyLevel<Lanes>(w, 128, a, b);
    butterflyLevel<Lanes>(w, 256, b, a);
    butterflyLevel<Lanes>(w, 512, a, b);
    // Size 1024, each output bin's level made as soon as it is: the spectrum is never stored.
    for (int k = 0; k < 512; ++k) {
        const double c = w.twiddles[k].re;
        const double s = w.twiddles[k].im;
        const Pair e = b[2 * k];
        const Pair o = b[2 * k + 1];
        const typename Lanes::D tRe = c * o.re + s * o.im;
        const typename Lanes::D tIm = c * o.im - s * o.re;
        storeLevel<Lanes>(w, k + 512, levelOf<Lanes>(e.re - tRe, e.im - tIm, w));
        storeLevel<Lanes>(w, k, levelOf<Lanes>(e.re + tRe, e.im + tIm, w));
    }
}

template <class Lanes>
void splitSpectraLevels(const double* re, const double* im, const LaneGroupWork& w) {
    for (int bin = 0; bin < 1024; ++bin) {
        const int at = bin * kRow + w.firstBeam;
        storeLevel<Lanes>(w, bin, levelOf<Lanes>(Lanes::load(re + at), Lanes::load(im + at), w));
    }
}

}  // namespace
