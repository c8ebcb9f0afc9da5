#include "engine/fft.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/constant_tables.h"
#include "engine/transform_set.h"

namespace {

constexpr int kMaxSize = 1024;

// Twiddle k of an n-point level is entry k*(1024/n) of kTwiddles (cos and sin of 2*pi*k/1024):
// scaling by a power of two is exact, so the angle, and with it every bit, is the same as the
// recursion computes for (k, n).

void requireSize(int n) {
    if (!isTransformSize(n)) {
        throw std::invalid_argument("fft: size " + std::to_string(n) +
                                    " is not a power of two from 2 to 1024");
    }
}

// The two-point transforms of the deepest recursion level: pairs (s, s + n/2).
void pairLevel(int n, const Complex* in, Complex* out) {
    const int stride = n / 2;
    for (int s = 0; s < stride; ++s) {
        const Complex a = in[s];
        const Complex b = in[s + stride];
        out[s + stride] = a - b;
        out[s] = a + b;
    }
}

// Merges the sub-transforms of size `size / 2` into ones of size `size`, for an n-point
// transform. Sub-transform s (s < n/size) holds its k-th value at s + k*stride, exactly where
// the recursion keeps it, and each butterfly does the recursion's arithmetic in its order.
void butterflyLevel(int n, int size, const Complex* in, Complex* out) {
    const int stride = n / size;
    const int half = size / 2;
    const int step = kMaxSize / size;
    const auto& w = kTwiddles;
    for (int k = 0; k < half; ++k) {
        const double c = w[k * step].re;
        const double s = w[k * step].im;
        const Complex* even = in + 2 * k * stride;
        const Complex* odd = even + stride;
        Complex* low = out + k * stride;
        Complex* high = out + (k + half) * stride;
        for (int j = 0; j < stride; ++j) {
            const Complex e = even[j];
            const Complex o = odd[j];
            const Complex t{c * o.re + s * o.im, c * o.im - s * o.re};
            high[j] = e - t;
            low[j] = e + t;
        }
    }
}

int log2Of(int n) {
    int levels = 0;
    while ((1 << levels) < n)
        ++levels;
    return levels;
}

class FastTransforms : public TransformSet {
public:
    void elementSamples(const Complex* column32, Complex* samples32) override {
        inverseFft(32, column32, samples32);
    }
    void beamSpectrum(const Complex* samples32, Complex* spectrum1024) override {
        fftPadded32To1024(samples32, spectrum1024);
    }
};

}  // namespace

void fft(int n, const Complex* input, Complex* output) {
    requireSize(n);
    std::array<Complex, kMaxSize> scratch;
    // The levels alternate between the two buffers; start where the last one lands in output.
    Complex* buffers[2] = {output, scratch.data()};
    int current = log2Of(n) % 2 == 1 ? 0 : 1;
    pairLevel(n, input, buffers[current]);
    for (int size = 4; size <= n; size *= 2) {
        butterflyLevel(n, size, buffers[current], buffers[1 - current]);
        current = 1 - current;
    }
}

void inverseFft(int n, const Complex* input, Complex* output) {
    fft(n, input, output);
    forwardToInverse(n, output);
}

void forwardToInverse(int n, Complex* spectrum) {
    const double scale = n;
    spectrum[0] = {spectrum[0].re / scale, spectrum[0].im / scale};
    spectrum[n / 2] = {spectrum[n / 2].re / scale, spectrum[n / 2].im / scale};
    for (int i = 1; i < n / 2; ++i) {
        const Complex a = spectrum[i];
        const Complex b = spectrum[n - i];
        spectrum[i] = {b.re / scale, b.im / scale};
        spectrum[n - i] = {a.re / scale, a.im / scale};
    }
}

void fftPadded32To1024(const Complex* samples32, Complex* output1024) {
    // Up to size 32 every sub-transform holds one sample and zeros, and adding zeros changes
    // no bit of a non-zero value: sub-transform s is sample s repeated.
    std::array<Complex, kMaxSize> scratch;
    for (int i = 0; i < kMaxSize; ++i)
        scratch[i] = samples32[i % 32];
    Complex* buffers[2] = {scratch.data(), output1024};
    int current = 0;
    for (int size = 64; size <= kMaxSize; size *= 2) {
        butterflyLevel(kMaxSize, size, buffers[current], buffers[1 - current]);
        current = 1 - current;
    }
}

TransformSet& fastTransforms() {
    static FastTransforms transforms;
    return transforms;
}
