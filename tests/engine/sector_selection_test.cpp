/*
 * Tests how a position is turned into a sector, and how target and jammer selection use that
 * sector to light lamps and set the engine's beam windows. `sectorOf` gives a sector from 0 to 15,
 * or none when the position is above 90 or NaN. `selectTarget` and `selectJammer` use it to switch
 * their lamp row and to write `active`, which is then copied into `selected`. Scan cycles with
 * interference analysis replace `active` with the full window for as long as analysis lasts, and
 * the next ordinary cycle brings the chosen window back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/beamforming_engine.h"
#include "engine/recording_port.h"
#include "engine/sector_selection.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct SectorCase {
    double position;
    std::optional<int> sector;
};

class SectorOf : public ::testing::TestWithParam<SectorCase> {};

TEST_P(SectorOf, MapsPositionToSector) {
    EXPECT_EQ(sectorOf(GetParam().position), GetParam().sector) << GetParam().position;
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, SectorOf,
    ::testing::Values(
        SectorCase{0.0, 0}, SectorCase{-0.0, 0}, SectorCase{-12.5, 0},
        SectorCase{-std::numeric_limits<double>::infinity(), 0}, SectorCase{5.625, 0},
        SectorCase{std::nextafter(5.625, 90.0), 1}, SectorCase{std::nextafter(11.25, 0.0), 1},
        SectorCase{11.25, 2}, SectorCase{16.875, 3}, SectorCase{30.0, 5}, SectorCase{35.0, 6},
        SectorCase{45.0, 8}, SectorCase{56.25, 9}, SectorCase{std::nextafter(56.5, 0.0), 9},
        SectorCase{56.5, 10}, SectorCase{std::nextafter(61.875, 0.0), 10}, SectorCase{61.875, 11},
        SectorCase{73.125, 13}, SectorCase{78.75, 14}, SectorCase{84.375, 15}, SectorCase{90.0, 15},
        SectorCase{std::nextafter(90.0, 100.0), std::nullopt}, SectorCase{1e300, std::nullopt},
        SectorCase{std::numeric_limits<double>::infinity(), std::nullopt},
        SectorCase{kNaN, std::nullopt}));

// Keeps the lamps' state and every call, so that both what is lit and how it got there show.
struct Lamps : LampRow {
    // Starts with every lamp off. `at` throws std::out_of_range on any index outside 0..15, so a
    // lamp index out of range fails the test.
    std::array<bool, 16> lit{};
    // Counts every setLamp call, whether it switches a lamp on or off, so the tests can check the
    // off-then-on order.
    int calls = 0;
    void setLamp(int index, bool on) override {
        lit.at(index) = on;
        ++calls;
    }
    int litCount() const { return static_cast<int>(std::count(lit.begin(), lit.end(), true)); }
};

struct Selection : ::testing::Test {
    // A new engine for each test: its windows start as the target window 0..2 with jammer 0.
    std::unique_ptr<BeamformingEngine> engine = std::make_unique<BeamformingEngine>();
    Lamps target, jammer;
};

struct WindowCase {
    double position;
    int sector, first, last;
};

class TargetWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(TargetWindow, LightsOneLampAndSetsBothWindowPairs) {
    const auto [position, sector, first, last] = GetParam();
    auto engine = std::make_unique<BeamformingEngine>();
    Lamps lamps;
    // Every lamp starts lit, so a count of one proves that selectTarget switches all the others
    // off.
    lamps.lit.fill(true);
    selectTarget(*engine, position, lamps);
    EXPECT_EQ(lamps.litCount(), 1);
    EXPECT_TRUE(lamps.lit[sector]);
    // The window is three beams wide and stops at 15. For example, sector 14 gives first = 13 and
    // last = 15, not 14..16.
    EXPECT_EQ(engine->active, (BeamWindow{first, last, 0}));
    EXPECT_EQ(engine->selected, engine->active);
}

INSTANTIATE_TEST_SUITE_P(
    Sectors, TargetWindow,
    ::testing::Values(WindowCase{0.0, 0, 0, 2}, WindowCase{std::nextafter(5.625, 9.0), 1, 1, 3},
                      WindowCase{56.25, 9, 9, 11}, WindowCase{56.5, 10, 10, 12},
                      WindowCase{73.125, 13, 13, 15}, WindowCase{78.75, 14, 13, 15},
                      WindowCase{84.375, 15, 13, 15}, WindowCase{90.0, 15, 13, 15}));

TEST_F(Selection, JammerSetsItsBeamAndLeavesTheTargetAlone) {
    for (const auto& [position, sector] :
         {std::pair{73.125, 13}, {78.75, 14}, {84.375, 15}, {35.0, 6}}) {
        selectJammer(*engine, position, jammer);
        EXPECT_EQ(engine->active.jammer, sector);
        EXPECT_EQ(engine->selected.jammer, sector);
        EXPECT_EQ(jammer.litCount(), 1);
        EXPECT_TRUE(jammer.lit[sector]);
    }
    // The target window keeps its start value 0..2, and the jammer is the last one chosen, 6.
    EXPECT_EQ(engine->active, (BeamWindow{0, 2, 6}));
    EXPECT_EQ(engine->selected, engine->active);
    EXPECT_EQ(target.calls, 0);
}

TEST_F(Selection, EverySelectionSwitchesAllSixteenLampsOffFirst) {
    selectTarget(*engine, 30.0, target);
    // 16 calls switch every lamp off, then 1 call lights sector 5 (30 lies in 5.625..11.25 × 5 ...
    // sector 5).
    EXPECT_EQ(target.calls, 17);
    selectTarget(*engine, 60.0, target);
    // 60 lies in sector 10, so lamp 5 from the earlier selection is now dark.
    EXPECT_FALSE(target.lit[5]);
    EXPECT_TRUE(target.lit[10]);
    EXPECT_EQ(target.litCount(), 1);
    EXPECT_EQ(jammer.calls, 0);
}

TEST_F(Selection, NoSectorDarkensTheRowKeepsTheActiveFieldsAndCopiesThem) {
    selectTarget(*engine, 30.0, target);
    selectJammer(*engine, 35.0, jammer);
    // This value is overwritten because a selection with no sector still copies `active` into
    // `selected`.
    engine->selected.first = 1;  // anything: it is about to be overwritten
    for (double position : {std::nextafter(90.0, 100.0), kNaN}) {
        selectTarget(*engine, position, target);
        selectJammer(*engine, position, jammer);
        EXPECT_EQ(target.litCount(), 0);
        EXPECT_EQ(jammer.litCount(), 0);
        // The target window 5..7 and jammer 6 come from the selections made before the loop, and
        // positions with no sector leave them as they are.
        EXPECT_EQ(engine->active, (BeamWindow{5, 7, 6}));
        EXPECT_EQ(engine->selected, engine->active);
    }
}

TEST_F(Selection, NoSectorAfterAnAnalysisTickCopiesTheWholeWindow) {
    OperatorSettings analysis;
    analysis.interferenceAnalysis = true;
    RecordingPort port;
    engine->scanCycle(analysis, port);
    selectTarget(*engine, kNaN, target);
    selectJammer(*engine, 1000.0, jammer);
    // The analysis tick has set `active` to the full window 0..15 with no jammer, and a selection
    // with no sector copies that into `selected`.
    EXPECT_EQ(engine->selected, (BeamWindow{0, 15, kNoJammer}));
}

TEST_F(Selection, ChoiceMadeDuringAnalysisShowsOnTheFirstTickAfterIt) {
    OperatorSettings settings;
    settings.interferenceAnalysis = true;
    selectTarget(*engine, 30.0, target);
    EXPECT_EQ(engine->active.first, 5);
    EXPECT_EQ(engine->active.last, 7);
    RecordingPort port;
    engine->scanCycle(settings, port);
    // Analysis overrides the chosen window with all 16 beams for this tick.
    EXPECT_EQ(engine->active.first, 0);
    EXPECT_EQ(engine->active.last, 15);
    settings.interferenceAnalysis = false;
    engine->scanCycle(settings, port);
    // The first cycle without analysis restores the window chosen during analysis.
    EXPECT_EQ(engine->active.first, 5);
    EXPECT_EQ(engine->active.last, 7);
}

}  // namespace
