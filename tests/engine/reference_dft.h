#pragma once

// A direct DFT in long double: slow, obvious, and sharing no code with the engine's transforms.
#include <cmath>
#include <complex>
#include <vector>

#include "engine/complex.h"

using LongComplex = std::complex<long double>;

// out[k] = sum_n in[n] e^(sign j 2 pi k n / n_out), over the given samples (zero padding implied).
inline std::vector<LongComplex> referenceDft(const std::vector<LongComplex>& in, int nOut,
                                             int sign = -1) {
    const long double pi = 3.141592653589793238462643383279502884L;
    std::vector<LongComplex> out(nOut);
    for (int k = 0; k < nOut; ++k) {
        LongComplex sum = 0;
        for (std::size_t n = 0; n < in.size(); ++n) {
            const long double angle =
                sign * 2 * pi * ((k * static_cast<long long>(n)) % nOut) / nOut;
            sum += in[n] * LongComplex(std::cos(angle), std::sin(angle));
        }
        out[k] = sum;
    }
    return out;
}

inline std::vector<LongComplex> toLong(const Complex* data, int n) {
    std::vector<LongComplex> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = {data[i].re, data[i].im};
    return v;
}
