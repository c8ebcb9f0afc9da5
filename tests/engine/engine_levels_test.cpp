// Levels, envelope and polar trace against values worked out independently of the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "engine/beamforming_engine.h"
#include "engine/recording_port.h"
#include "tests/engine/reference_levels.h"

namespace {

// level(bin, beam) reads the engine's level table, which is indexed bin first.
struct EngineFixture : ::testing::Test {
    std::unique_ptr<BeamformingEngine> engine = std::make_unique<BeamformingEngine>();
    OperatorSettings settings;
    RecordingPort port;
    double level(int bin, int beam) const { return engine->beamLevelDb()[bin][beam]; }
};

// The values fit 0.5·(1 − cos(2π(h+1)/31)). At h = 30 the angle is 2π, giving 0. At h = 0,
// cos(2π/31) ≈ 0.97953 gives 0.010235. h = 14 and h = 15 mirror each other around the peak at
// 0.99743.
TEST_F(EngineFixture, ApertureWindowIsAShiftedPeriod31Hann) {
    const auto& w = engine->apertureWindow();
    EXPECT_EQ(w[30], 0.0);
    EXPECT_NEAR(w[14], 0.99743, 5e-6);
    EXPECT_EQ(w[14], w[15]);
    EXPECT_EQ(*std::max_element(w.begin(), w.end()), w[14]);
    EXPECT_NEAR(w[0], 0.010235, 5e-7);
    EXPECT_NEAR(w[31], w[0], 1e-5);
    // The mean 0.48469 is what lowers a windowed peak: 20·log10(0.48469) ≈ -6.29 dB, plus -3.0103
    // gives the -9.3009 checked below.
    EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0) / 32, 0.48469, 5e-6);
}

// Before any cycle the 32×32 excitation is the identity: beam g drives element g only.
TEST_F(EngineFixture, StartValues) {
    for (int g = 0; g < 32; ++g)
        for (int m = 0; m < 32; ++m)
            EXPECT_EQ(engine->beamExcitation()[g][m], (Complex{g == m ? 1.0 : 0.0, 0.0}));
    EXPECT_EQ(engine->active, (BeamWindow{0, 2, 0}));
    EXPECT_EQ(engine->selected, (BeamWindow{0, 2, 0}));
}

// Levels at or below -60, including -1e300 and -infinity, map to kFloorDb. The nearest double
// above -60 passes through unchanged, so the cut is exactly at -60.
TEST_F(EngineFixture, FloorTakesMinus60AndBelowButNothingAbove) {
    EXPECT_EQ(floorLevel(-60.0), kFloorDb);
    EXPECT_EQ(floorLevel(-1e300), kFloorDb);
    EXPECT_EQ(floorLevel(-INFINITY), kFloorDb);
    const double justAbove = std::nextafter(-60.0, 0.0);
    EXPECT_EQ(floorLevel(justAbove), justAbove);
}

struct LevelCase {
    const char* name;
    OperatorSettings settings;
};

// Amplitudes run -100, -94, …, -10. Phases are (37g) mod 91, in 0..90; for example g = 5 gives 185
// mod 91 = 3. Beam 3 is then forced to 0 and beam 5 to 90.
OperatorSettings varied() {
    OperatorSettings s;
    for (int g = 0; g < 16; ++g) {
        s.amplitudePosition[g] = -100 + 6 * g;
        s.phasePosition[g] = (g * 37) % 91;
    }
    s.phasePosition[3] = 0;
    s.phasePosition[5] = 90;
    return s;
}

class LevelsAgainstReference : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelsAgainstReference, EveryBeamAndBinWithinTolerance) {
    auto engine = std::make_unique<BeamformingEngine>();
    RecordingPort port;
    const OperatorSettings& s = GetParam().settings;
    engine->manualCycle(s, port);
    for (int beam = 0; beam < 32; ++beam) {
        // Beams with phase 90 are skipped because the reference's cos(π/2) is a tiny nonzero
        // double rather than 0, so its levels would differ from the engine's.
        if (beam < 16 && s.phasePosition[beam] == 90) continue;  // cos(pi/2) is not 0 in double
        const auto expected = referenceLevels(beam, s, *engine);
        for (int bin = 0; bin < kBins; ++bin) {
            const double actual = engine->beamLevelDb()[bin][beam];
            // The floor is an exact sentinel: if either side floors, both must match exactly, and
            // only real levels get the 1e-9 tolerance.
            if (expected[bin] == kFloorDb || actual == kFloorDb) {
                ASSERT_EQ(actual, expected[bin]) << "beam " << beam << " bin " << bin;
            } else {
                ASSERT_NEAR(actual, expected[bin], 1e-9) << "beam " << beam << " bin " << bin;
            }
        }
    }
}

// The last argument names each instance after its case (start, hann, varied).
INSTANTIATE_TEST_SUITE_P(Settings, LevelsAgainstReference,
                         ::testing::Values(LevelCase{"start", {}},
                                           LevelCase{"hann",
                                                     [] {
                                                         OperatorSettings s;
                                                         s.windowOn = true;
                                                         return s;
                                                     }()},
                                           LevelCase{"varied", varied()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineFixture, StartSettingsPeakAtTheirBinWithNullsAtTheOtherMultiplesOf32) {
    engine->manualCycle(settings, port);
    for (int beam = 0; beam < 16; ++beam) {
        for (int k = 0; k < 16; ++k) {
            if (k == beam) {
                EXPECT_NEAR(level(32 * k, beam), -3.0103, 5e-5) << beam;
            } else {
                EXPECT_EQ(level(32 * k, beam), kFloorDb) << beam << " at " << 32 * k;
            }
        }
    }
    // Bin 16 is the crossover halfway between beam 0's and beam 1's peaks. Bins 48 and 80 fall
    // between the nulls that follow.
    EXPECT_NEAR(level(16, 0), -6.9292, 5e-5);
    EXPECT_NEAR(level(48, 0), -16.4437, 5e-5);
    EXPECT_NEAR(level(80, 0), -20.8247, 5e-5);
}

TEST_F(EngineFixture, StartSettingsEnvelopeAlternatesBetweenPeakAndCrossover) {
    engine->manualCycle(settings, port);
    for (int bin = 0; bin < 512; bin += 16) {
        EXPECT_NEAR(engine->envelopeDb()[bin], bin % 32 == 0 ? -3.0103 : -6.9292, 5e-5) << bin;
    }
    std::vector<ChartCall> polar;
    for (const auto& c : port.calls)
        if (c.op == ChartCall::Op::Add && c.chart == Chart::PolarTrace) polar.push_back(c);
    // The first polar x, 0.7071, is 10^(-3.0103/20), the linear form of the peak envelope at bin
    // 0.
    const double expected[4][2] = {
        {0.7071, 0}, {0.6366, 0.0099}, {0.4501, 0.0141}, {0.6360, 0.0298}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(polar[i].x, expected[i][0], 5e-5) << i;
        EXPECT_NEAR(polar[i].y, expected[i][1], 5e-5) << i;
    }
}

TEST_F(EngineFixture, PhaseOfBeam8) {
    settings.phasePosition[8] = 0;
    engine->manualCycle(settings, port);
    // Phase 0 puts 0 dB at bin 256, which is 32·8, beam 8's own bin.
    EXPECT_NEAR(level(256, 8), 0.0, 5e-5);

    settings.phasePosition[8] = 90;
    engine->manualCycle(settings, port);
    // Phase 90 puts a null at bin 256 and splits the peak into two equal lobes 12 bins either
    // side, at 244 and 268, each at -2.9365 dB.
    EXPECT_EQ(level(256, 8), kFloorDb);
    double best = kFloorDb;
    for (int bin = 0; bin < 512; ++bin)
        best = std::max(best, level(bin, 8));
    EXPECT_NEAR(best, -2.9365, 5e-5);
    EXPECT_EQ(level(244, 8), best);
    EXPECT_EQ(level(268, 8), best);
}

TEST_F(EngineFixture, HannWindowLowersThePeakToTheWindowMean) {
    settings.windowOn = true;
    engine->manualCycle(settings, port);
    for (int beam = 0; beam < 16; ++beam)
        EXPECT_NEAR(level(32 * beam, beam), -9.3009, 5e-5);
    // Outside the widened main lobe (2 x 32 bins each side) the side lobes fall below -31 dB
    // relative to the peak; without the window the first one is at -13.3 dB.
    double sideLobe = kFloorDb;
    // The search starts at bin 64, past beam 0's main lobe as widened by the window.
    for (int bin = 64; bin < 512; ++bin)
        sideLobe = std::max(sideLobe, level(bin, 0));
    EXPECT_LT(sideLobe - level(0, 0), -31.0);
}

TEST_F(EngineFixture, AmplitudeZeroFloorsTheWholeBeam) {
    // Amplitude 0 floors beam 4 at every bin, while its neighbour beam 5 keeps its normal peak.
    settings.amplitudePosition[4] = 0;
    engine->manualCycle(settings, port);
    for (int bin = 0; bin < kBins; ++bin)
        ASSERT_EQ(level(bin, 4), kFloorDb) << bin;
    EXPECT_NEAR(level(32 * 5, 5), -3.0103, 5e-5);
}

TEST_F(EngineFixture, EnvelopeAtBin0KeepsTheCycleStartWhenNoBeamReachesIt) {
    for (int g = 0; g < 16; ++g)
        settings.amplitudePosition[g] = 0;
    engine->manualCycle(settings, port);
    // No beam reaches bin 0, so the envelope keeps -60 there, and its linear value is 10^(-60/20)
    // = 0.001. Every other bin floors.
    EXPECT_EQ(engine->envelopeDb()[0], -60.0);
    for (int bin = 1; bin < kBins; ++bin)
        ASSERT_EQ(engine->envelopeDb()[bin], kFloorDb) << bin;
    EXPECT_NEAR(engine->envelopeLinear()[0], 0.001, 1e-15);
}

TEST_F(EngineFixture, EnvelopeIsTheBestShownBeamAndIgnoresBeams16To31) {
    engine->manualCycle(varied(), port);
    // Bin 0 is skipped because it keeps the cycle-start value. Elsewhere the envelope is the
    // maximum over beams 0 to 15 only, and its linear form is 10^(dB/20).
    for (int bin = 1; bin < kBins; ++bin) {
        double best = kFloorDb;
        for (int beam = 0; beam < 16; ++beam)
            best = std::max(best, level(bin, beam));
        ASSERT_EQ(engine->envelopeDb()[bin], best) << bin;
        ASSERT_NEAR(engine->envelopeLinear()[bin], std::pow(10.0, best / 20), 1e-12) << bin;
    }
}

TEST_F(EngineFixture, StagesRejectOutOfRangeArguments) {
    // Beam indices must lie in 0..31, so a range ending at 32 throws, as does a polar trace with 0
    // points.
    EXPECT_THROW(engine->computeBeamLevels(-1, settings, false), std::out_of_range);
    EXPECT_THROW(engine->computeBeamLevels(32, settings, false), std::out_of_range);
    EXPECT_THROW(engine->computeLevelsOfBeams(-1, 2, settings, false), std::out_of_range);
    EXPECT_THROW(engine->computeLevelsOfBeams(30, 32, settings, false), std::out_of_range);
    EXPECT_THROW(engine->emitPolarTrace(0, port), std::invalid_argument);
}

}  // namespace
