// The engine's own ln and 10^y against long-double references, and the committed tables against
// the formulas they stand for: what lets every machine give the same levels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "engine/beamforming_engine.h"
#include "engine/constant_tables.h"
#include "engine/own_math.h"
#include "engine/twiddle.h"

namespace {

// The error of `got` in units of the last place of the double nearest `exact`.
double ulpsOff(double got, long double exact) {
    const double nearest = static_cast<double>(exact);
    const double ulp = std::nextafter(std::fabs(nearest), INFINITY) - std::fabs(nearest);
    return static_cast<double>(std::fabs((static_cast<long double>(got) - exact) / ulp));
}

// Magnitudes as a cycle meets them: from far below the floor (-60 dB is 1e-3) to above one,
// log-uniform, plus every mantissa region near 1 and near the sqrt(2) where ln splits its range.
std::vector<double> magnitudes() {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> exponent(-20.0, 3.0), near(0.7, 1.5);
    std::vector<double> xs;
    for (int i = 0; i < 400000; ++i)
        xs.push_back(std::pow(10.0, exponent(random)));
    for (int i = 0; i < 200000; ++i)
        xs.push_back(near(random));
    double below = 1.0, above = 1.0;
    for (int i = 0; i < 5000; ++i) {
        xs.push_back(below = std::nextafter(below, 0.0));
        xs.push_back(above = std::nextafter(above, 2.0));
    }
    return xs;
}

TEST(OwnMath, NaturalLogIsWithinOneUlp) {
    double worst = 0.0;
    for (double x : magnitudes())
        worst = std::max(worst, ulpsOff(naturalLog(x), logl(static_cast<long double>(x))));
    EXPECT_LT(worst, 1.0);
}

TEST(OwnMath, NaturalLogOfSpecialValues) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double smallest = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(naturalLog(1.0), 0.0);
    EXPECT_EQ(naturalLog(0.0), -inf);
    EXPECT_EQ(naturalLog(-0.0), -inf);
    EXPECT_EQ(naturalLog(inf), inf);
    EXPECT_TRUE(std::isnan(naturalLog(-1.0)));
    EXPECT_TRUE(std::isnan(naturalLog(std::nan(""))));
    for (double x :
         {smallest, 1e-310, std::numeric_limits<double>::min(), std::numeric_limits<double>::max()})
        EXPECT_LT(ulpsOff(naturalLog(x), logl(static_cast<long double>(x))), 1.0) << x;
}

TEST(OwnMath, PowerOfTenIsWithinOneUlp) {
    std::mt19937_64 random(7);
    // The envelope's 0.05 L for levels from the floor up, then the whole range of doubles.
    std::uniform_real_distribution<double> envelope(-4.5, 1.5), wide(-300.0, 300.0);
    double worst = 0.0;
    for (int i = 0; i < 400000; ++i) {
        const double y = i % 4 == 0 ? wide(random) : envelope(random);
        worst = std::max(worst, ulpsOff(powerOfTen(y), powl(10.0L, static_cast<long double>(y))));
    }
    EXPECT_LT(worst, 1.0);
}

TEST(OwnMath, PowerOfTenOfSpecialValues) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double y, expected;
    };
    for (const Case& c :
         {Case{0.0, 1.0}, Case{1.0, 10.0}, Case{2.0, 100.0}, Case{-1.0, 0.1}, Case{-4.0, 1e-4},
          Case{400.0, inf}, Case{-400.0, 0.0}, Case{inf, inf}, Case{-inf, 0.0}})
        EXPECT_EQ(powerOfTen(c.y), c.expected) << c.y;
    EXPECT_TRUE(std::isnan(powerOfTen(std::nan(""))));
    // Beyond 10^±300, where 2^k is made in two steps: normal results, then subnormal ones.
    for (double y = 300.0; y < 308.25; y += 0.0625)
        EXPECT_LT(ulpsOff(powerOfTen(y), powl(10.0L, y)), 1.0) << y;
    for (double y = -300.0; y > -307.5; y -= 0.0625)
        EXPECT_LT(ulpsOff(powerOfTen(y), powl(10.0L, y)), 1.0) << y;
    for (double y = -308.0; y > -323.0; y -= 0.25) {
        const long double exact = powl(10.0L, y);
        EXPECT_LE(std::fabs(powerOfTen(y) - exact), std::numeric_limits<double>::denorm_min()) << y;
    }
}

TEST(OwnMath, LevelsDepartFromTheCLibrarysByFarLessThanAnyoneReads) {
    // The level formula with our ln against the same with the C library's: within 3e-14 dB
    // wherever a level shows (above the floor; below it, every level reads -80), and never on
    // the other side of the -60 dB floor, including magnitudes at the floor itself.
    std::vector<double> xs = magnitudes();
    const double atFloor = std::pow(10.0, -3.0);
    for (double x = atFloor; x < atFloor * (1 + 1e-12); x = std::nextafter(x, 1.0))
        xs.push_back(x);
    for (double x = atFloor; x > atFloor * (1 - 1e-12); x = std::nextafter(x, 0.0))
        xs.push_back(x);
    double worst = 0.0;
    for (double x : xs) {
        const double ours = 20.0 * naturalLog(x) / kLn10;
        const double library = 20.0 * std::log(x) / std::log(10.0);
        if (library > kThresholdDb) worst = std::max(worst, std::fabs(ours - library));
        ASSERT_EQ(floorLevel(ours) == kFloorDb, floorLevel(library) == kFloorDb) << x;
    }
    EXPECT_LE(worst, 3e-14);
}

TEST(OwnMath, Ln10IsTheDoubleNearestLn10) {
    EXPECT_LE(ulpsOff(kLn10, logl(10.0L)), 0.5);
}

// Each committed value is what its formula gives in doubles when every cos, sin and asin in it is
// the double nearest the exact value (long double, rounded once), but for one: the sine of twiddle
// 27 is glibc's, the double one ulp above (the exact value lies within 4e-20 of the midpoint
// between them), because the literal recursion, which calls sin, must get the table's bits.
double nearestCos(double x) {
    return static_cast<double>(cosl(x));
}
double nearestSin(double x) {
    return static_cast<double>(sinl(x));
}

TEST(ConstantTables, HoldTheirFormulasValues) {
    for (int k = 0; k < kTwiddleCount; ++k) {
        const double angle = twiddleAngle(k, 1024);
        EXPECT_EQ(kTwiddles[k].re, nearestCos(angle)) << k;
        const double sine = nearestSin(angle);
        EXPECT_EQ(kTwiddles[k].im, k == 27 ? std::nextafter(sine, 1.0) : sine) << k;
    }
    for (int p = 0; p < kPhasePositions; ++p) {
        const double phase = p * (1.0 / 360.0) * (2.0 * std::numbers::pi);
        EXPECT_EQ(kPhaseCosSin[p].re, nearestCos(phase)) << p;
        EXPECT_EQ(kPhaseCosSin[p].im, nearestSin(phase)) << p;
    }
    for (int bin = 0; bin < kPolarDirections; ++bin) {
        const double theta = static_cast<double>(asinl(bin / 512.0));
        EXPECT_EQ(kPolarCosSin[bin].re, nearestCos(theta)) << bin;
        EXPECT_EQ(kPolarCosSin[bin].im, nearestSin(theta)) << bin;
    }
    for (int h = 0; h < kHannWeights; ++h) {
        const double w = 0.5 * (1.0 - nearestCos(2.0 * std::numbers::pi * (h + 1) / 31.0));
        EXPECT_EQ(kHannWindow[h], w) << h;
    }
}

}  // namespace
