// A target and a jammer on the array: every receiver's SINR and responses against a long-double
// model that sums the elements one by one, solves R w = a_t by Gaussian elimination for the
// adaptive receiver and finds each receiver's strongest response on a fine grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/beamforming_engine.h"
#include "engine/jammer_scene.h"
#include "engine/recording_port.h"
#include "tests/engine/reference_levels.h"

namespace {

using Ld = long double;
using Vector = std::array<LongComplex, 32>;

Ld sineOf(double degrees) {
    return std::sin(degrees * kPi / 180);
}

Vector steering(Ld sine) {
    Vector a;
    for (int h = 0; h < 32; ++h)
        a[h] = std::polar(1.0L, kPi * h * sine);
    return a;
}

Vector beam(int g, bool window) {
    Vector w;
    for (int h = 0; h < 32; ++h) {
        const Ld taper = window ? 0.5L * (1 - std::cos(2 * kPi * (h + 1) / 31)) : 1.0L;
        w[h] = std::polar(taper / 32, 2 * kPi * h * g / 32);
    }
    return w;
}

// |w^H a(u)|, element by element: a_h(u) = z^h with z = e^(j pi u).
Ld respond(const Vector& w, Ld sine) {
    const LongComplex z = std::polar(1.0L, kPi * sine);
    LongComplex sum = 0, zh = 1;
    for (int h = 0; h < 32; ++h, zh *= z)
        sum += std::conj(w[h]) * zh;
    return std::abs(sum);
}

// Solves R w = a_t, R = I + inr a_j a_j^H, by elimination with partial pivoting.
Vector mvdr(Ld targetSine, Ld jammerSine, Ld inr) {
    const Vector aj = steering(jammerSine);
    std::array<std::array<LongComplex, 33>, 32> m;  // [R | a_t]
    const Vector at = steering(targetSine);
    for (int i = 0; i < 32; ++i) {
        for (int k = 0; k < 32; ++k)
            m[i][k] = (i == k ? 1.0L : 0.0L) + inr * aj[i] * std::conj(aj[k]);
        m[i][32] = at[i];
    }
    for (int col = 0; col < 32; ++col) {
        int pivot = col;
        for (int i = col + 1; i < 32; ++i)
            if (std::abs(m[i][col]) > std::abs(m[pivot][col])) pivot = i;
        std::swap(m[col], m[pivot]);
        for (int i = col + 1; i < 32; ++i) {
            const LongComplex f = m[i][col] / m[col][col];
            for (int k = col; k <= 32; ++k)
                m[i][k] -= f * m[col][k];
        }
    }
    Vector w;
    for (int i = 31; i >= 0; --i) {
        LongComplex sum = m[i][32];
        for (int k = i + 1; k < 32; ++k)
            sum -= m[i][k] * w[k];
        w[i] = sum / m[i][i];
    }
    return w;
}

// The largest response over all directions: every lobe within 5% of the grid's best refined.
// The grid goes round the circle u = -1 .. 1, which is one period, so that a lobe across the
// end (u = -1 and u = 1 are the same phases) is refined like any other.
Ld strongest(const Vector& w) {
    constexpr int n = 4096;
    auto sine = [](int i) { return -1 + 2.0L * i / n; };
    std::array<Ld, n> r;
    for (int i = 0; i < n; ++i)
        r[i] = respond(w, sine(i));
    auto at = [&](int i) { return r[(i + n) % n]; };
    const Ld gridBest = *std::max_element(r.begin(), r.end());
    Ld best = gridBest;
    for (int i = 0; i < n; ++i) {
        if (at(i) > at(i - 1) && at(i) >= at(i + 1) && at(i) >= 0.95L * gridBest) {
            Ld lo = sine(i - 1), hi = sine(i + 1);
            const Ld ratio = (std::sqrt(5.0L) - 1) / 2;
            for (int k = 0; k < 200 && hi - lo > 1e-19L; ++k) {
                const Ld c = hi - ratio * (hi - lo), d = lo + ratio * (hi - lo);
                if (respond(w, c) > respond(w, d)) {
                    hi = d;
                } else {
                    lo = c;
                }
            }
            best = std::max(best, respond(w, (lo + hi) / 2));
        }
    }
    return best;
}

struct Expected {
    bool lost = false;
    Ld sinrDb = 0, targetDb = 0, jammerDb = 0;
};

Expected expected(const Vector& w, const Scene& s, bool withJammer) {
    const Ld ut = sineOf(s.targetDegrees), uj = sineOf(s.jammerDegrees);
    const Ld snr = std::pow(10.0L, s.snrDb / 10.0L);
    const Ld inr = withJammer ? std::pow(10.0L, s.inrDb / 10.0L) : 0;
    const Ld t = respond(w, ut), j = respond(w, uj), peak = strongest(w);
    Ld noise = 0;
    for (const auto& x : w)
        noise += std::norm(x);
    Expected e;
    e.targetDb = std::max<Ld>(20 * std::log10(t / peak), kDeepestResponseDb);
    e.jammerDb = std::max<Ld>(20 * std::log10(j / peak), kDeepestResponseDb);
    e.lost = 20 * std::log10(t / peak) < -kTargetLostBelowDb;
    e.sinrDb = 10 * std::log10(t * t * snr / (j * j * inr + noise));
    return e;
}

// A report with no numbers; lost or not.
ReceiverReport lostReport(bool lost) {
    ReceiverReport r;
    r.targetLost = lost;
    return r;
}

void expectReport(const std::string& who, const ReceiverReport& got, const Expected& e,
                  double tolerance, double jammerTolerance) {
    SCOPED_TRACE(who);
    ASSERT_EQ(got.targetLost, e.lost);
    if (e.lost) {
        EXPECT_EQ(got, lostReport(true));
        return;
    }
    ASSERT_TRUE(got.sinrDb && got.targetResponseDb && got.jammerResponseDb);
    EXPECT_NEAR(*got.sinrDb, static_cast<double>(e.sinrDb), tolerance);
    EXPECT_NEAR(*got.targetResponseDb, static_cast<double>(e.targetDb), tolerance);
    EXPECT_NEAR(*got.jammerResponseDb, static_cast<double>(e.jammerDb), jammerTolerance);
}

Scene scene(double target, double jammer, double snr, double inr, bool window) {
    return {target, jammer, snr, inr, window};
}

struct SceneCase {
    const char* name;
    Scene scene;
};

const SceneCase kScenes[] = {
    // Without the window 15 beams have the target in an exact null: they lose it.
    {"target30_jammer35", scene(30, 35, 0, 30, false)},
    {"target30_jammer35_hann", scene(30, 35, 0, 30, true)},
    {"target31_jammer35", scene(31, 35, 0, 30, false)},
    {"jammer_in_the_main_lobe_hann", scene(10, 12, -10, 20, true)},
    {"jammer_broadside", scene(45, 0, 20, 10, false)},
    {"jammer_at_the_target", scene(30, 30, 0, 30, false)},
    // The adaptive receiver's main lobe leans away from the jammer, past 90 degrees, which for
    // this array is the same as leaning in from -90 degrees: its strongest response is there.
    {"endfire_target", scene(90, 40, 5, 25, true)},
};

class SceneAgainstReference : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneAgainstReference, EveryReceiverAsTheModelGives) {
    const Scene& s = GetParam().scene;
    const SceneReport r = analyseScene(s, BeamSet().set());
    const Ld ut = sineOf(s.targetDegrees), uj = sineOf(s.jammerDegrees);

    Vector single{};
    single[0] = 1;
    expectReport("input", r.input, expected(single, s, true), 1e-9, 1e-9);
    std::optional<int> best;
    Ld bestSinr = 0, servedResponse = -1;
    int served = 0;
    for (int g = 0; g < 16; ++g) {
        const Vector w = beam(g, s.windowOn);
        const Expected e = expected(w, s, true);
        expectReport("beam index " + std::to_string(g), r.beams[g], e, 1e-9, 1e-9);
        if (!e.lost && (!best || e.sinrDb > bestSinr)) {
            best = g;
            bestSinr = e.sinrDb;
        }
        if (respond(w, ut) > servedResponse) {
            servedResponse = respond(w, ut);
            served = g;
        }
    }
    ASSERT_TRUE(best);
    EXPECT_EQ(r.best, *best);
    EXPECT_EQ(r.served.has_value() || r.servedLost, true);
    if (r.served) {
        EXPECT_EQ(*r.served, served);
        EXPECT_EQ(r.servedReport, r.beams[served]);
    }
    const Ld inr = std::pow(10.0L, s.inrDb / 10.0L);
    // The adaptive receiver's jammer response comes out of a cancellation: looser.
    expectReport("mvdr", r.mvdr, expected(mvdr(ut, uj, inr), s, true), 1e-9, 1e-6);
    expectReport("ideal", r.ideal, expected(steering(ut), s, false), 1e-9, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneAgainstReference, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// Figures worked out with another model, to the digits it printed (target 30, jammer 35 degrees,
// SNR 0 dB, INR 30 dB). Beam 11 loses the target at 30 degrees without the window; its leakage
// does not depend on the target, so it is read with the target at 31 degrees.
TEST(QuotedScene, Figures) {
    const SceneReport plain = analyseScene(scene(30, 35, 0, 30, false), BeamSet().set());
    const SceneReport hann = analyseScene(scene(30, 35, 0, 30, true), BeamSet().set());
    const SceneReport offPeak = analyseScene(scene(31, 35, 0, 30, false), BeamSet().set());
    EXPECT_NEAR(plain.beams[8].sinrDb.value(), -13.13, 0.005);
    EXPECT_NEAR(hann.beams[8].sinrDb.value(), -21.95, 0.005);
    EXPECT_NEAR(plain.beams[8].jammerResponseDb.value(), -16.88, 0.005);
    EXPECT_NEAR(offPeak.beams[10].jammerResponseDb.value(), -13.78, 0.005);
    EXPECT_NEAR(plain.mvdr.sinrDb.value(), 14.96, 0.005);
    EXPECT_NEAR(plain.ideal.sinrDb.value(), 15.05, 0.005);
    EXPECT_LT(plain.mvdr.jammerResponseDb.value() - plain.mvdr.targetResponseDb.value(), -100.0);
    EXPECT_NEAR(plain.input.sinrDb.value(), -10 * std::log10(1001.0), 1e-12);
}

// A target on a beam's peak and a jammer on the next beam's: each beam has the other's peak in
// a null, so the beam that serves the target is as good as no jammer at all.
TEST(ServedBeam, OnAPeakWithTheJammerInItsNullIsIdeal) {
    const double target = std::asin(8.0 / 16) * 180 / std::numbers::pi;
    const double jammer = std::asin(9.0 / 16) * 180 / std::numbers::pi;
    const SceneReport r = analyseScene(scene(target, jammer, 0, 30, false), BeamSet(0b1110000000));
    ASSERT_EQ(r.served, 8);
    EXPECT_EQ(r.best, 8);
    EXPECT_NEAR(r.servedReport.sinrDb.value(), r.ideal.sinrDb.value(), 1e-9);
    EXPECT_NEAR(r.ideal.sinrDb.value(), 10 * std::log10(32.0), 1e-12);
}

struct ServedCase {
    const char* name;
    Scene scene;
    BeamSet computed;
    std::optional<int> served;
    bool lost;
};

BeamSet beams(std::initializer_list<int> list) {
    BeamSet set;
    for (const int g : list)
        set.set(static_cast<std::size_t>(g));
    return set;
}

const ServedCase kServed[] = {
    {"on_beam9s_peak", scene(30, 35, 0, 30, false), BeamSet().set(), 8, false},
    // Beams 6, 7 and 8 (indices 5..7) all have the target in a null.
    {"only_beams_with_a_null_there", scene(30, 35, 0, 30, false), beams({5, 6, 7}), {}, true},
    {"none_computed", scene(30, 35, 0, 30, false), BeamSet(), {}, false},
    {"nearest_computed_above", scene(31, 35, 0, 30, true), beams({9, 10, 11}), 9, false},
    {"nearest_computed_below", scene(31, 35, 0, 30, true), beams({0, 1, 2, 3, 4, 5, 6, 7}), 7,
     false},
};

class ServedBeams : public ::testing::TestWithParam<ServedCase> {};

TEST_P(ServedBeams, IsTheComputedBeamThatHearsTheTargetBest) {
    const ServedCase& c = GetParam();
    const SceneReport r = analyseScene(c.scene, c.computed);
    EXPECT_EQ(r.served, c.served);
    EXPECT_EQ(r.servedLost, c.lost);
    if (c.served) {
        EXPECT_EQ(r.servedReport, r.beams[*c.served]);
    } else {
        EXPECT_EQ(r.servedReport, lostReport(c.lost));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ServedBeams, ::testing::ValuesIn(kServed),
                         [](const auto& info) { return std::string(info.param.name); });

// The adaptive receiver cannot null a jammer in the target's own direction without nulling the
// target: it keeps the target, and its SINR is the steered beam's, SNR * 32 / (1 + 32 INR).
TEST(JammerAtTheTarget, AdaptiveReceiverKeepsTheTarget) {
    for (const double inrDb : {kSceneLowestDb, 30.0, kSceneHighestDb}) {
        SCOPED_TRACE(inrDb);
        const SceneReport r = analyseScene(scene(30, 30, 7, inrDb, false), BeamSet().set());
        const Ld snr = std::pow(10.0L, 0.7L), inr = std::pow(10.0L, inrDb / 10.0L);
        ASSERT_FALSE(r.mvdr.targetLost);
        EXPECT_NEAR(r.mvdr.sinrDb.value(),
                    static_cast<double>(10 * std::log10(snr * 32 / (1 + 32 * inr))), 1e-9);
        EXPECT_NEAR(r.mvdr.targetResponseDb.value(), 0.0, 1e-9);
        EXPECT_NEAR(r.mvdr.jammerResponseDb.value(), 0.0, 1e-9);
        EXPECT_NEAR(r.mvdr.sinrDb.value(), r.beams[8].sinrDb.value(), 1e-9);
    }
}

// At the ends of the SNR and INR ranges every number is finite, and the order of the receivers
// holds: none beats the adaptive one, and it does not beat the scene without the jammer.
TEST(RangeEnds, GiveFiniteNumbersInTheRightOrder) {
    for (const double snr : {kSceneLowestDb, kSceneHighestDb}) {
        for (const double inr : {kSceneLowestDb, kSceneHighestDb}) {
            for (const bool window : {false, true}) {
                const Scene s = scene(31, 37, snr, inr, window);
                SCOPED_TRACE(::testing::Message() << snr << " " << inr << " " << window);
                const SceneReport r = analyseScene(s, BeamSet().set());
                auto finite = [](const ReceiverReport& x) {
                    for (const auto& v : {x.sinrDb, x.targetResponseDb, x.jammerResponseDb}) {
                        if (v && !std::isfinite(*v)) return false;
                    }
                    return true;
                };
                ASSERT_TRUE(finite(r.input) && finite(r.mvdr) && finite(r.ideal));
                const double adaptive = r.mvdr.sinrDb.value();
                EXPECT_LE(r.input.sinrDb.value(), adaptive + 1e-9);
                for (const auto& b : r.beams) {
                    ASSERT_TRUE(finite(b));
                    if (b.sinrDb) {
                        EXPECT_LE(*b.sinrDb, adaptive + 1e-9);
                    }
                }
                EXPECT_LE(adaptive, r.ideal.sinrDb.value() + 1e-9);
                const Ld ut = sineOf(s.targetDegrees), uj = sineOf(s.jammerDegrees);
                const Vector w = mvdr(ut, uj, std::pow(10.0L, inr / 10.0L));
                EXPECT_NEAR(adaptive, static_cast<double>(expected(w, s, true).sinrDb), 1e-6);
                for (const double level : adaptivePatternDb(s))
                    ASSERT_TRUE(std::isfinite(level));
            }
        }
    }
}

TEST(AdaptivePattern, IsTheAdaptiveReceiversResponseAtEveryBin) {
    const Scene s = scene(30, 35, 0, 30, false);
    const auto pattern = adaptivePatternDb(s);
    const Ld ut = sineOf(s.targetDegrees);
    const Vector w = mvdr(ut, sineOf(s.jammerDegrees), 1000);
    const Ld towardsTarget = respond(w, ut);
    for (int bin = 0; bin < kShownBins; ++bin) {
        const Ld db = 20 * std::log10(respond(w, bin / 512.0L) / towardsTarget);
        ASSERT_NEAR(pattern[bin], static_cast<double>(std::max<Ld>(db, kDeepestResponseDb)), 1e-6)
            << bin;
    }
    // Around the jammer, its deepest bin is the one nearest it: sin 35 degrees * 512 = 293.7.
    EXPECT_EQ(std::min_element(pattern.begin() + 280, pattern.begin() + 310) - pattern.begin(),
              294);
}

struct InvalidCase {
    const char* name;
    double Scene::*field;
    double value;
};

const InvalidCase kInvalid[] = {
    {"target_nan", &Scene::targetDegrees, std::numeric_limits<double>::quiet_NaN()},
    {"jammer_nan", &Scene::jammerDegrees, std::numeric_limits<double>::quiet_NaN()},
    {"jammer_infinite", &Scene::jammerDegrees, std::numeric_limits<double>::infinity()},
    {"snr_nan", &Scene::snrDb, std::numeric_limits<double>::quiet_NaN()},
    {"inr_infinite", &Scene::inrDb, std::numeric_limits<double>::infinity()},
};

class InvalidScenes : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidScenes, AreRefused) {
    Scene s = scene(30, 35, 0, 30, false);
    s.*GetParam().field = GetParam().value;
    EXPECT_THROW(analyseScene(s, BeamSet().set()), std::invalid_argument);
    EXPECT_THROW(adaptivePatternDb(s), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Fields, InvalidScenes, ::testing::ValuesIn(kInvalid),
                         [](const auto& info) { return std::string(info.param.name); });

// The beams a scene can be served from: what the last cycle computed and did not flatten.
struct CycleCase {
    const char* name;
    enum class Run { None, Manual, Scan } run;
    bool interferenceAnalysis;
    BeamWindow selected;
    BeamSet computed;
};

const CycleCase kCycles[] = {
    {"before_any_cycle", CycleCase::Run::None, false, {5, 7, 6}, BeamSet()},
    {"manual", CycleCase::Run::Manual, false, {5, 7, 6}, BeamSet().set()},
    {"scan_less_its_jammer", CycleCase::Run::Scan, false, {5, 7, 6}, beams({5, 7})},
    {"scan_jammer_outside", CycleCase::Run::Scan, false, {13, 15, 2}, beams({13, 14, 15})},
    {"scan_with_analysis", CycleCase::Run::Scan, true, {5, 7, 6}, BeamSet().set()},
};

class LastCycleBeams : public ::testing::TestWithParam<CycleCase> {};

TEST_P(LastCycleBeams, AreTheComputedOnesLessTheFlattened) {
    const CycleCase& c = GetParam();
    auto engine = std::make_unique<BeamformingEngine>();
    engine->selected = c.selected;
    OperatorSettings settings;
    settings.interferenceAnalysis = c.interferenceAnalysis;
    RecordingPort port;
    if (c.run == CycleCase::Run::Manual) engine->manualCycle(settings, port);
    if (c.run == CycleCase::Run::Scan) engine->scanCycle(settings, port);
    EXPECT_EQ(engine->lastCycleBeams(), c.computed);
}

INSTANTIATE_TEST_SUITE_P(Cycles, LastCycleBeams, ::testing::ValuesIn(kCycles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
