/*
 * Computes transforms by a plain recursive radix-2 FFT that takes the cos and sin of each
 * twiddle's angle at every butterfly instead of reading a table. LiteralTransforms serves them
 * through TransformSet. Element samples come from a 32-point inverse, and beam spectra from a
 * 1024-point forward transform of the 32 samples zero-padded in its own buffer. literalTransforms
 * returns one shared instance.
 */
#include "engine/literal_fft.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/fft.h"
#include "engine/twiddle.h"

namespace {

// Transforms the n entries at start, start + stride, ... of source into the same positions of
// target. The two half-size transforms write into spare with target as their own spare, so the
// buffers swap at each level and source is only read.
void recurse(int n, int start, int stride, const Complex* source, Complex* target, Complex* spare) {
    if (n == 2) {
        const Complex a = source[start];
        const Complex b = source[start + stride];
        target[start + stride] = a - b;
        target[start] = a + b;
        return;
    }
    const int half = n / 2;
    recurse(half, start, 2 * stride, source, spare, target);
    recurse(half, start + stride, 2 * stride, source, spare, target);
    for (int k = 0; k < half; ++k) {
        const Complex e = spare[start + 2 * k * stride];
        const Complex o = spare[start + (2 * k + 1) * stride];
        const double angle = twiddleAngle(k, n);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const Complex t{c * o.re + s * o.im, c * o.im - s * o.re};
        target[start + (k + half) * stride] = e - t;
        target[start + k * stride] = e + t;
    }
}

class LiteralTransforms : public TransformSet {
public:
    void elementSamples(const Complex* column32, Complex* samples32) override {
        literalInverseFft(32, column32, samples32);
    }
    void beamSpectrum(const Complex* samples32, Complex* spectrum1024) override {
        for (int i = 0; i < 32; ++i)
            padded_[i] = samples32[i];
        for (int i = 32; i < 1024; ++i)
            padded_[i] = Complex{};
        literalFft(1024, padded_.data(), spectrum1024);
    }

private:
    std::array<Complex, 1024> padded_{};
};

}  // namespace

void literalFft(int n, const Complex* input, Complex* output) {
    if (!isTransformSize(n)) {
        throw std::invalid_argument("literalFft: size " + std::to_string(n) +
                                    " is not a power of two from 2 to 1024");
    }
    std::array<Complex, 1024> scratch;
    recurse(n, 0, 1, input, output, scratch.data());
}

void literalInverseFft(int n, const Complex* input, Complex* output) {
    literalFft(n, input, output);
    forwardToInverse(n, output);
}

TransformSet& literalTransforms() {
    static LiteralTransforms transforms;
    return transforms;
}
