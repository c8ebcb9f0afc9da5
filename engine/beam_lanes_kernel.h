#pragma once

// The lane group's work, written once over a `Lanes` type that each path's file defines with
// its vector width (see beam_lanes_path.cpp): D, U, S vectors of doubles and 64-bit integers,
// kWidth, load, gather, loadMask, store, splat, sqrt, bits, fromBits, toDouble, pick, any.
// Everything here has internal linkage and calls nothing inline from elsewhere (the standard
// library's included): the code built for one instruction set never stands in for another's.
// Its only calls out are to naturalLog and powerOfTen, built for every x86-64, for the rare
// lanes they handle alone.
#include "engine/beam_lanes.h"
#include "engine/log_core.h"
#include "engine/own_math.h"
#include "engine/power_of_ten_core.h"

namespace {

constexpr int kRow = 32;  // doubles from one element's (or one bin's) beam to the next's
constexpr double kFloorLevelDb = -80.0;
constexpr double kThresholdLevelDb = -60.0;

template <class Lanes>
struct LanePair {
    typename Lanes::D re, im;
};

// The group's weights, loaded once: a store of a level could otherwise be the compiler's reason to
// read them again for every bin.
template <class Lanes>
struct LaneWeights {
    typename Lanes::D amplitude, cosPhase, sinPhase;
    typename Lanes::S written;
    bool allWritten;
    double* levels;  // the group's first beam in bin 0's row
};

template <class Lanes>
LaneWeights<Lanes> weightsOf(const LaneGroupWork& w) {
    const auto written = Lanes::loadMask(w.written + w.firstBeam);
    return {Lanes::load(w.amplitude + w.firstBeam),
            Lanes::load(w.cosPhase + w.firstBeam),
            Lanes::load(w.sinPhase + w.firstBeam),
            written,
            !Lanes::any(written == 0),
            w.levels + w.firstBeam};
}

// The magnitude of each lane's bin: weighted as the console weights (cos on the real part, sin on
// the imaginary, not a rotation), the real part's zero guard, |z| = sqrt(re^2 + im^2).
template <class Lanes>
[[gnu::always_inline]] inline typename Lanes::D magnitudeOf(typename Lanes::D re,
                                                            typename Lanes::D im,
                                                            const LaneWeights<Lanes>& w) {
    re = re * w.amplitude;
    im = im * w.amplitude;
    re = re * w.cosPhase;
    im = im * w.sinPhase;
    re = Lanes::pick(re == 0.0, Lanes::splat(0.0001), re);
    return Lanes::sqrt(re * re + im * im);
}

// ln |z|.
template <class Lanes>
[[gnu::always_inline]] inline typename Lanes::D lnOf(typename Lanes::D magnitude) {
    using U = typename Lanes::U;
    // Not normal and finite: NaN fails both comparisons.
    if (Lanes::any(~((magnitude >= 0x1p-1022) & (magnitude <= 0x1.fffffffffffffp1023)))) {
        // A zero, subnormal or infinite magnitude: rare, and the scalar function's own job.
        double each[Lanes::kWidth];
        Lanes::store(each, magnitude);
        for (double& x : each)
            x = naturalLog(x);
        return Lanes::load(each);
    }
    return logOfNormal<Lanes>(magnitude, U{} + 0);
}

// The level: L = 20 ln(|z|) / ln 10, floored.
template <class Lanes>
[[gnu::always_inline]] inline typename Lanes::D levelOfLn(typename Lanes::D ln) {
    const typename Lanes::D level = 20.0 * ln / kLn10;
    return Lanes::pick(level <= kThresholdLevelDb, Lanes::splat(kFloorLevelDb), level);
}

// Levels a chunk of bins at a time, each step a loop of its own: one bin's chain of dependent
// operations (square root, division, polynomial, division) is long, and the processor overlaps
// the chains of neighbouring bins only when each loop body is short.
constexpr int kChunk = 16;

// Beams outside the window, or flattened, keep what their rows hold.
template <class Lanes>
[[gnu::always_inline]] inline void storeLevel(const LaneWeights<Lanes>& w, int bin,
                                              typename Lanes::D level) {
    double* row = w.levels + bin * kRow;
    Lanes::store(row, w.allWritten ? level : Lanes::pick(w.written != 0, level, Lanes::load(row)));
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
    // Size 1024, its bins' levels made a chunk at a time: the spectrum is never stored.
    const LaneWeights<Lanes> weights = weightsOf<Lanes>(w);
    typename Lanes::D magnitudes[2 * kChunk];  // then their logarithms
    for (int k0 = 0; k0 < 512; k0 += kChunk) {
        for (int i = 0; i < kChunk; ++i) {
            const int k = k0 + i;
            const double c = w.twiddles[k].re;
            const double s = w.twiddles[k].im;
            const Pair e = b[2 * k];
            const Pair o = b[2 * k + 1];
            const typename Lanes::D tRe = c * o.re + s * o.im;
            const typename Lanes::D tIm = c * o.im - s * o.re;
            magnitudes[i] = magnitudeOf<Lanes>(e.re + tRe, e.im + tIm, weights);
            magnitudes[kChunk + i] = magnitudeOf<Lanes>(e.re - tRe, e.im - tIm, weights);
        }
        for (auto& x : magnitudes)
            x = lnOf<Lanes>(x);
        for (int i = 0; i < kChunk; ++i) {
            storeLevel<Lanes>(weights, k0 + i, levelOfLn<Lanes>(magnitudes[i]));
            storeLevel<Lanes>(weights, k0 + i + 512, levelOfLn<Lanes>(magnitudes[kChunk + i]));
        }
    }
}

template <class Lanes>
void spectraLevels(const BeamSpectra& spectra, const LaneGroupWork& w) {
    const LaneWeights<Lanes> weights = weightsOf<Lanes>(w);
    typename Lanes::D lns[kChunk];
    const int beamOffset = w.firstBeam * spectra.beamStride;
    for (int bin0 = 0; bin0 < 1024; bin0 += kChunk) {
        for (int i = 0; i < kChunk; ++i) {
            const int at = (bin0 + i) * spectra.binStride + beamOffset;
            const auto re = spectra.beamStride == 1
                                ? Lanes::load(spectra.re + at)
                                : Lanes::gather(spectra.re + at, spectra.beamStride);
            const auto im = spectra.beamStride == 1
                                ? Lanes::load(spectra.im + at)
                                : Lanes::gather(spectra.im + at, spectra.beamStride);
            lns[i] = magnitudeOf<Lanes>(re, im, weights);
        }
        for (auto& x : lns)
            x = lnOf<Lanes>(x);
        for (int i = 0; i < kChunk; ++i)
            storeLevel<Lanes>(weights, bin0 + i, levelOfLn<Lanes>(lns[i]));
    }
}

template <class Lanes>
void linearOfLevelsOnLanes(const double* levelsDb, double* linear, int count) {
    for (int i = 0; i < count; i += Lanes::kWidth) {
        const typename Lanes::D y = 0.05 * Lanes::load(levelsDb + i);
        // Beyond 10^±300, or NaN: the scalar function's own job.
        if (Lanes::any(~((y >= -300.0) & (y <= 300.0)))) {
            for (int j = 0; j < Lanes::kWidth; ++j)
                linear[i + j] = powerOfTen(0.05 * levelsDb[i + j]);
        } else {
            Lanes::store(linear + i, powerOfTenInRange<Lanes>(y));
        }
    }
}

}  // namespace
