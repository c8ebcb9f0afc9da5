/*
 * Tests the fast transform and its inverse for every power of two from 2 to 1024. They are
 * compared against a long-double direct DFT, checked for a round trip, and required to equal a
 * literal recursive version bit for bit. Fixed cases pin down the sign and scaling conventions:
 * impulses, a two-point transform, and zero padding from 32 to 1024 points. A last test checks
 * which sizes are rejected.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/fft.h"
#include "engine/literal_fft.h"
#include "tests/engine/reference_dft.h"

namespace {

// A seeded mt19937 makes each signal repeatable. Tests use different seeds (n, 7n, 3n) so they do
// not share inputs.
std::vector<Complex> randomSignal(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<Complex> v(n);
    for (Complex& z : v)
        z = {u(rng), u(rng)};
    return v;
}

// The long-double reference is converted to double before comparing, with the entry index shown on
// failure.
void expectNear(const std::vector<LongComplex>& expected, const Complex* actual, double tol) {
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(actual[k].re, static_cast<double>(expected[k].real()), tol) << "entry " << k;
        EXPECT_NEAR(actual[k].im, static_cast<double>(expected[k].imag()), tol) << "entry " << k;
    }
}

class TransformSize : public ::testing::TestWithParam<int> {};

TEST_P(TransformSize, ForwardMatchesDirectDft) {
    const int n = GetParam();
    const auto x = randomSignal(n, n);
    std::vector<Complex> y(n);
    fft(n, x.data(), y.data());
    // The tolerance grows with size, for example 1e-12 · 1024 ≈ 1e-9, as rounding builds up over
    // more butterflies.
    expectNear(referenceDft(toLong(x.data(), n), n), y.data(), 1e-12 * n);
}

TEST_P(TransformSize, InverseOfForwardReturnsTheSignal) {
    const int n = GetParam();
    const auto x = randomSignal(n, 7 * n);
    std::vector<Complex> y(n), back(n);
    fft(n, x.data(), y.data());
    // The round trip returns x itself, so the 1/n scaling belongs to inverseFft.
    inverseFft(n, y.data(), back.data());
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(back[i].re, x[i].re, 1e-14 * n);
        EXPECT_NEAR(back[i].im, x[i].im, 1e-14 * n);
    }
}

TEST_P(TransformSize, FastTransformEqualsLiteralRecursionBitForBit) {
    const int n = GetParam();
    const auto x = randomSignal(n, 3 * n);
    std::vector<Complex> fast(n), literal(n), fastInv(n), literalInv(n);
    fft(n, x.data(), fast.data());
    literalFft(n, x.data(), literal.data());
    // Both inverses are fed x directly, not the forward output, so each pair is compared on the
    // same input.
    inverseFft(n, x.data(), fastInv.data());
    literalInverseFft(n, x.data(), literalInv.data());
    for (int k = 0; k < n; ++k) {
        ASSERT_EQ(fast[k], literal[k]) << "bin " << k;
        ASSERT_EQ(fastInv[k], literalInv[k]) << "bin " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo, TransformSize,
                         ::testing::Values(2, 4, 8, 16, 32, 64, 128, 256, 512, 1024));

// A unit impulse at element m transforms to e^(-j2πkm/32). The inverse carries the opposite sign
// and a factor of 1/32.
TEST(Fft, ImpulseGivesAPureTwiddleAndItsInverseTheElementSamples) {
    const long double pi = 3.141592653589793238462643383279502884L;
    for (int m = 0; m < 32; ++m) {
        std::vector<Complex> impulse(32), forward(32), inverse(32);
        impulse[m] = {1.0, 0.0};
        fft(32, impulse.data(), forward.data());
        inverseFft(32, impulse.data(), inverse.data());
        for (int k = 0; k < 32; ++k) {
            const long double a = 2 * pi * k * m / 32;
            EXPECT_NEAR(forward[k].re, std::cos(a), 1e-15) << m << "," << k;
            EXPECT_NEAR(forward[k].im, -std::sin(a), 1e-15) << m << "," << k;
            EXPECT_NEAR(inverse[k].re, std::cos(a) / 32, 1e-16) << m << "," << k;
            EXPECT_NEAR(inverse[k].im, std::sin(a) / 32, 1e-16) << m << "," << k;
        }
    }
}

TEST(Fft, TwoPointsIsSumAndDifference) {
    const Complex in[2] = {{1.5, -2.0}, {0.25, 4.0}};
    Complex out[2];
    fft(2, in, out);
    // Sum: (1.5 + 0.25, -2 + 4) = (1.75, 2). Difference: (1.5 − 0.25, -2 − 4) = (1.25, -6).
    EXPECT_EQ(out[0], (Complex{1.75, 2.0}));
    EXPECT_EQ(out[1], (Complex{1.25, -6.0}));
}

TEST(Fft, ZeroPaddedTransformHoldsTheShortTransformAtEvery32ndBin) {
    const auto x = randomSignal(32, 11);
    std::vector<Complex> padded(1024), padded32(1024), literalPadded(1024), short32(32);
    std::copy(x.begin(), x.end(), padded.begin());
    fft(32, x.data(), short32.data());
    fftPadded32To1024(x.data(), padded32.data());
    literalFft(1024, padded.data(), literalPadded.data());
    // Bin 32k of a 1024-point transform of padded data equals bin k of the 32-point one, since
    // e^(-j2π·32k·m/1024) = e^(-j2πkm/32).
    for (int k = 0; k < 32; ++k) {
        EXPECT_NEAR(padded32[32 * k].re, short32[k].re, 1e-13);
        EXPECT_NEAR(padded32[32 * k].im, short32[k].im, 1e-13);
    }
    for (int k = 0; k < 1024; ++k)
        ASSERT_EQ(padded32[k], literalPadded[k]) << "bin " << k;
    expectNear(referenceDft(toLong(x.data(), 32), 1024), padded32.data(), 1e-12);
}

TEST(Fft, RejectsSizesThatAreNotPowersOfTwoUpTo1024) {
    std::vector<Complex> a(2048), b(2048);
    // Negative sizes, 0, 1, non-powers of two and 2048, which is above 1024, must all throw. The
    // 2048-entry buffers keep a call that did not throw inside its arrays.
    for (int n : {-4, 0, 1, 3, 48, 2048}) {
        EXPECT_THROW(fft(n, a.data(), b.data()), std::invalid_argument) << n;
        EXPECT_THROW(inverseFft(n, a.data(), b.data()), std::invalid_argument) << n;
        EXPECT_THROW(literalFft(n, a.data(), b.data()), std::invalid_argument) << n;
    }
}

}  // namespace
