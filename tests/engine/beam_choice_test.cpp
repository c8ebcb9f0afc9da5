// Beams chosen by the array's geometry: where a direction stands on the charts, which beam is
// nearest it, and what the nearest selection makes the scan compute. Expected values come from
// long double arithmetic here, not from the engine's own functions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/array_geometry.h"
#include "engine/beam_choice.h"
#include "engine/beamforming_engine.h"
#include "engine/recording_port.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr long double kPi = 3.141592653589793238462643383279502884L;

long double sineOfDegrees(long double degrees) {
    return std::sin(degrees * kPi / 180.0L);
}

TEST(ArrayGeometry, DirectionBinIsFiveHundredTwelveTimesTheSine) {
    for (const double degrees : {0.0, 30.0, 35.0, 48.59, 75.0, 90.0}) {
        SCOPED_TRACE(degrees);
        EXPECT_NEAR(directionBin(degrees), double(512.0L * sineOfDegrees(degrees)), 1e-12);
    }
    EXPECT_NEAR(directionBin(30.0), 256.0, 1e-12);
    EXPECT_NEAR(directionBin(48.59), 384.0, 0.01);  // beam 13's peak
    EXPECT_EQ(directionBin(90.0), 512.0);
}

TEST(ArrayGeometry, BeamPeaksLieWhereTheirSineIsTheBeamOverSixteen) {
    for (int beam = 0; beam < 16; ++beam) {
        SCOPED_TRACE(beam);
        EXPECT_NEAR(beamPeakDegrees(beam), double(std::asin(beam / 16.0L) * 180.0L / kPi), 1e-12);
    }
    // The ones a teacher reads in the tips: beams 6, 7, 8, 9, 10 counted from 1.
    EXPECT_NEAR(beamPeakDegrees(5), 18.2, 0.05);
    EXPECT_NEAR(beamPeakDegrees(6), 22.0, 0.05);
    EXPECT_NEAR(beamPeakDegrees(7), 25.9, 0.05);
    EXPECT_NEAR(beamPeakDegrees(8), 30.0, 0.05);
    EXPECT_NEAR(beamPeakDegrees(9), 34.2, 0.05);
}

struct SineCase {
    double sine;
    std::optional<int> beam;
};

class NearestBeamOfSine : public ::testing::TestWithParam<SineCase> {};

TEST_P(NearestBeamOfSine, RoundsSixteenTimesTheSineHalvesDown) {
    EXPECT_EQ(nearestBeamOfSine(GetParam().sine), GetParam().beam) << GetParam().sine;
}

INSTANTIATE_TEST_SUITE_P(
    PeaksBetweenTiesAndEnds, NearestBeamOfSine,
    ::testing::Values(
        // On a peak, and a little either side of one.
        SineCase{0.0, 0}, SineCase{8 / 16.0, 8}, SineCase{15 / 16.0, 15}, SineCase{8.3 / 16.0, 8},
        SineCase{7.7 / 16.0, 8},
        // Halfway between two peaks (exact in binary): the lower beam; just past it, the upper.
        SineCase{8.5 / 16.0, 8}, SineCase{std::nextafter(8.5 / 16.0, 1.0), 9},
        SineCase{0.5 / 16.0, 0}, SineCase{14.5 / 16.0, 14}, SineCase{15.5 / 16.0, 15},
        // Beyond the shown beams: kept within 0..15.
        SineCase{1.0, 15}, SineCase{-0.5, 0}, SineCase{-1.0, 0},
        SineCase{std::numeric_limits<double>::infinity(), 15}, SineCase{kNaN, std::nullopt}));

struct DirectionCase {
    double degrees;
    std::optional<int> beam;
};

class NearestBeamOf : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(NearestBeamOf, TakesTheKnobsRange) {
    EXPECT_EQ(nearestBeamOf(GetParam().degrees), GetParam().beam) << GetParam().degrees;
}

INSTANTIATE_TEST_SUITE_P(Positions, NearestBeamOf,
                         ::testing::Values(DirectionCase{0.0, 0}, DirectionCase{-5.0, 0},
                                           DirectionCase{30.0, 8}, DirectionCase{35.0, 9},
                                           DirectionCase{48.59, 12}, DirectionCase{90.0, 15},
                                           DirectionCase{std::nextafter(90.0, 100.0), std::nullopt},
                                           DirectionCase{kNaN, std::nullopt}));

// Against a brute force over the knob's range in its finest steps: the beam whose peak sine
// lies nearest, the lower one on a tie.
TEST(NearestBeamOf, AgreesWithTheNearestPeakOverTheKnobsRange) {
    for (int tenth = 0; tenth <= 900; ++tenth) {
        const long double sine = sineOfDegrees(tenth / 10.0L);
        int best = 0;
        for (int beam = 1; beam < 16; ++beam) {
            if (std::fabs(sine - beam / 16.0L) < std::fabs(sine - best / 16.0L)) best = beam;
        }
        ASSERT_EQ(nearestBeamOf(tenth / 10.0), best) << tenth / 10.0 << " degrees";
    }
}

struct TargetCase {
    double degrees;
    std::optional<TargetChoice> sector;
    std::optional<TargetChoice> nearest;
};

class TargetChoiceOf : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetChoiceOf, GivesTheLampAndTheWindow) {
    const TargetCase& c = GetParam();
    EXPECT_EQ(targetChoice(BeamSelection::Sector, c.degrees), c.sector) << c.degrees;
    EXPECT_EQ(targetChoice(BeamSelection::Nearest, c.degrees), c.nearest) << c.degrees;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TargetChoiceOf,
    ::testing::Values(
        // The teacher's case: the sectors scan beams 6-8 (counted from 1), all with a null at
        // 30 degrees; the nearest beam, 9, is in the middle of its window.
        TargetCase{30.0, TargetChoice{5, 5, 7}, TargetChoice{8, 7, 9}},
        // At the ends the window is the three end beams.
        TargetCase{0.0, TargetChoice{0, 0, 2}, TargetChoice{0, 0, 2}},
        TargetCase{2.0, TargetChoice{0, 0, 2}, TargetChoice{1, 0, 2}},
        TargetCase{90.0, TargetChoice{15, 13, 15}, TargetChoice{15, 13, 15}},
        TargetCase{70.0, TargetChoice{12, 12, 14}, TargetChoice{15, 13, 15}},
        TargetCase{kNaN, std::nullopt, std::nullopt}));

TEST(JammerChoiceOf, IsTheSectorsBeamOrTheNearestOne) {
    EXPECT_EQ(jammerChoice(BeamSelection::Sector, 35.0), (JammerChoice{6, 6}));
    EXPECT_EQ(jammerChoice(BeamSelection::Nearest, 35.0), (JammerChoice{9, 9}));
    EXPECT_EQ(jammerChoice(BeamSelection::Nearest, 100.0), std::nullopt);
}

struct Lamps : LampRow {
    std::array<bool, 16> lit{};
    void setLamp(int index, bool on) override { lit.at(index) = on; }
};

int onlyLit(const Lamps& lamps) {
    int found = -1;
    for (int k = 0; k < 16; ++k) {
        if (lamps.lit[k]) {
            if (found >= 0) return -2;  // more than one
            found = k;
        }
    }
    return found;
}

TEST(NearestSelection, LightsTheNearestBeamAndSetsBothWindowPairs) {
    auto engine = std::make_unique<BeamformingEngine>();
    Lamps target, jammer;
    selectTarget(BeamSelection::Nearest, *engine, 30.0, target);
    selectJammer(BeamSelection::Nearest, *engine, 35.0, jammer);
    EXPECT_EQ(onlyLit(target), 8);
    EXPECT_EQ(onlyLit(jammer), 9);
    EXPECT_EQ(engine->active, (BeamWindow{7, 9, 9}));
    EXPECT_EQ(engine->selected, engine->active);
}

TEST(NearestSelection, NoDirectionDarkensTheRowAndKeepsTheWindow) {
    auto engine = std::make_unique<BeamformingEngine>();
    Lamps target, jammer;
    selectTarget(BeamSelection::Nearest, *engine, 30.0, target);
    selectJammer(BeamSelection::Nearest, *engine, 35.0, jammer);
    selectTarget(BeamSelection::Nearest, *engine, kNaN, target);
    selectJammer(BeamSelection::Nearest, *engine, 91.0, jammer);
    EXPECT_EQ(onlyLit(target), -1);
    EXPECT_EQ(onlyLit(jammer), -1);
    EXPECT_EQ(engine->active, (BeamWindow{7, 9, 9}));
    EXPECT_EQ(engine->selected, engine->active);
}

TEST(NearestSelection, SectorSelectionThroughTheChoiceIsTheDesignsOwn) {
    for (int tenth = 0; tenth <= 900; tenth += 7) {
        auto viaChoice = std::make_unique<BeamformingEngine>();
        auto direct = std::make_unique<BeamformingEngine>();
        Lamps a, b;
        selectTarget(BeamSelection::Sector, *viaChoice, tenth / 10.0, a);
        selectJammer(BeamSelection::Sector, *viaChoice, tenth / 10.0, a);
        selectTarget(*direct, tenth / 10.0, b);
        selectJammer(*direct, tenth / 10.0, b);
        ASSERT_EQ(viaChoice->active, direct->active) << tenth / 10.0;
        ASSERT_EQ(viaChoice->selected, direct->selected) << tenth / 10.0;
        ASSERT_EQ(a.lit, b.lit) << tenth / 10.0;
    }
}

// Target 30 and jammer 35 under the nearest selection: the scan computes beams 8-10 (counted
// from 1), flattens beam 10, and the envelope in the target's direction is beam 9's peak.
TEST(NearestSelection, ScanServesTheTargetWithItsNearestBeam) {
    auto engine = std::make_unique<BeamformingEngine>();
    NoLamps lamps;
    selectTarget(BeamSelection::Nearest, *engine, 30.0, lamps);
    selectJammer(BeamSelection::Nearest, *engine, 35.0, lamps);
    RecordingPort port;
    engine->scanCycle(OperatorSettings{}, port);

    std::array<int, 16> points{};
    std::array<bool, 16> flat{};
    flat.fill(true);
    double envelopeAt256 = kNaN;
    for (const ChartCall& call : port.calls) {
        if (call.op != ChartCall::Op::Add) continue;
        if (call.chart == Chart::BeamPatterns) {
            ++points.at(call.channel);
            if (call.y != kFloorDb) flat.at(call.channel) = false;
        }
        if (call.chart == Chart::Envelope && call.x == 256.0) envelopeAt256 = call.y;
    }
    for (int beam = 0; beam < 16; ++beam) {
        SCOPED_TRACE(beam);
        EXPECT_EQ(points[beam], beam >= 7 && beam <= 9 ? 32 : 0);
    }
    EXPECT_TRUE(flat[9]) << "the jammer's beam 10 is flattened";
    EXPECT_FALSE(flat[7]);
    EXPECT_FALSE(flat[8]);
    // Beam 9 at its own peak, full amplitude: half the power of the 32 elements' sum.
    EXPECT_NEAR(envelopeAt256, double(10.0L * std::log10(0.5L)), 1e-9);
}

}  // namespace
