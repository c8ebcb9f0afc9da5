// Every way this processor can compute the levels (one beam at a time, and each SIMD path it
// has, forced in turn) against the literal recursion, bit for bit; and a few cycles' bits against
// hashes committed once, which another processor or C library must reproduce.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/beam_lanes.h"
#include "engine/beamforming_engine.h"
#include "engine/constant_tables.h"
#include "engine/literal_fft.h"
#include "engine/own_math.h"
#include "engine/recording_port.h"

namespace {

struct CycleCase {
    const char* name;
    bool scan;
    bool window;
    bool analysis;
    int ampStep, phaseStep;
    BeamWindow selected;
    std::uint64_t hash;  // of everything the cycle leaves and sends, computed once
};

OperatorSettings settingsOf(const CycleCase& c) {
    OperatorSettings s;
    s.windowOn = c.window;
    s.interferenceAnalysis = c.analysis;
    for (int g = 0; g < 16; ++g) {
        s.amplitudePosition[g] = -100 + (g * c.ampStep) % 101;
        s.phasePosition[g] = (45 + g * c.phaseStep) % 91;
    }
    return s;
}

// FNV-1a over the bits of the levels, the envelope in dB and linear, and every chart call.
class BitHash {
public:
    void add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xff;
            hash_ *= 0x100000001b3;
        }
    }
    void add(double x) { add(std::bit_cast<std::uint64_t>(x)); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

struct CycleResult {
    BeamformingEngine::LevelTable levels;
    BeamformingEngine::Trace envelopeDb, envelopeLinear;
    std::vector<ChartCall> calls;

    std::uint64_t hash() const {
        BitHash h;
        for (const auto& row : levels)
            for (double x : row)
                h.add(x);
        for (int bin = 0; bin < kBins; ++bin) {
            h.add(envelopeDb[bin]);
            h.add(envelopeLinear[bin]);
        }
        for (const ChartCall& call : calls) {
            h.add(static_cast<std::uint64_t>(call.op) * 1000 +
                  static_cast<std::uint64_t>(call.chart) * 100 +
                  static_cast<std::uint64_t>(call.channel));
            h.add(call.x);
            h.add(call.y);
        }
        return h.value();
    }
};

// Two cycles on one engine, so that a path that kept something from the first shows in the
// second; with whole curves, so every bin reaches the port.
CycleResult run(const CycleCase& c, TransformSet& transforms, BeamLanes lanes) {
    auto engine = std::make_unique<BeamformingEngine>(transforms);
    engine->lanes = lanes;
    engine->traceDetail = TraceDetail::Whole;
    engine->selected = c.selected;
    RecordingPort port;
    OperatorSettings first;
    first.windowOn = !c.window;
    engine->manualCycle(first, port);
    port.calls.clear();
    if (c.scan)
        engine->scanCycle(settingsOf(c), port);
    else
        engine->manualCycle(settingsOf(c), port);
    return {engine->beamLevelDb(), engine->envelopeDb(), engine->envelopeLinear(), port.calls};
}

void expectSameBits(const CycleResult& got, const CycleResult& want) {
    for (int bin = 0; bin < kBins; ++bin) {
        for (int beam = 0; beam < kElements; ++beam) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(got.levels[bin][beam]),
                      std::bit_cast<std::uint64_t>(want.levels[bin][beam]))
                << "bin " << bin << " beam " << beam;
        }
        ASSERT_EQ(std::bit_cast<std::uint64_t>(got.envelopeDb[bin]),
                  std::bit_cast<std::uint64_t>(want.envelopeDb[bin]))
            << bin;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(got.envelopeLinear[bin]),
                  std::bit_cast<std::uint64_t>(want.envelopeLinear[bin]))
            << bin;
    }
    EXPECT_EQ(got.calls, want.calls);
}

class LanePaths : public ::testing::TestWithParam<CycleCase> {};

TEST_P(LanePaths, EveryPathGivesTheLiteralRecursionsBits) {
    const CycleCase& c = GetParam();
    const CycleResult literal = run(c, literalTransforms(), BeamLanes::OneBeamAtATime);
    for (BeamLanes lanes : availableBeamLanes()) {
        SCOPED_TRACE(beamLanesName(lanes));
        expectSameBits(run(c, fastTransforms(), lanes), literal);
    }
}

// The hashes were computed once, on the machine the engine was written on; a processor or C
// library that changed any bit of any cycle would change them.
TEST_P(LanePaths, EveryPathGivesTheCommittedBits) {
    const CycleCase& c = GetParam();
    for (BeamLanes lanes : availableBeamLanes()) {
        EXPECT_EQ(run(c, fastTransforms(), lanes).hash(), c.hash)
            << beamLanesName(lanes) << ": 0x" << std::hex << run(c, fastTransforms(), lanes).hash();
    }
}

// Scan windows that start, end or sit inside a lane group of every width, with the jammer
// inside, outside and on the window's edge.
INSTANTIATE_TEST_SUITE_P(
    Cycles, LanePaths,
    ::testing::Values(
        CycleCase{"manual_start", false, false, false, 0, 0, {0, 2, 0}, 0xf432665c16f8bf49},
        CycleCase{"manual_hann_varied", false, true, false, 17, 29, {0, 2, 0}, 0x67327759c2300343},
        CycleCase{"manual_weak_weights", false, false, false, 99, 7, {0, 2, 0}, 0x6f703f6adfa7a19c},
        CycleCase{"scan_start", true, false, false, 0, 0, {0, 2, 0}, 0xeae6886ef6afaa31},
        CycleCase{"scan_across_groups", true, true, false, 11, 5, {7, 9, 8}, 0x7a9689434d685342},
        CycleCase{"scan_jammer_on_edge", true, false, false, 3, 41, {3, 5, 5}, 0xddf72d0dd5bed9a4},
        CycleCase{"scan_last_beams", true, true, false, 13, 3, {13, 15, 2}, 0x795d77131ab666fd},
        CycleCase{"scan_analysis", true, false, true, 3, 41, {6, 8, 7}, 0x188296a73c4b157c}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanePaths, FastestPathIsTheEnginesOwnAndStandInsGoOneBeamAtATime) {
    EXPECT_EQ(std::make_unique<BeamformingEngine>()->lanes, fastestBeamLanes());
    EXPECT_EQ(std::make_unique<BeamformingEngine>(literalTransforms())->lanes,
              BeamLanes::OneBeamAtATime);
    EXPECT_EQ(availableBeamLanes().front(), BeamLanes::OneBeamAtATime);
#if defined(__x86_64__)
    EXPECT_GE(availableBeamLanes().size(), 2u) << "every x86-64 has SSE2";
#endif
}

// Magnitudes the lanes hand to the scalar ln (zero, subnormal, infinite, NaN) beside ordinary
// ones in the same group, in spectra laid out beams side by side and beams one after another:
// every lane must still come out as the scalar formula gives it.
TEST(LanePaths, UnusualMagnitudesGiveTheScalarFormulasLevels) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double unusual[] = {0.0,          -0.0,  1e-320, -4e-310, 1e-160, inf, -inf,
                              std::nan(""), 1e300, 1.0,    0.5,     3e-4,   7e-4};
    constexpr int kUnusual = sizeof unusual / sizeof unusual[0];
    // Entry i of each array is bin i / 32 of beam i % 32.
    std::vector<double> re(kBins * kElements), im(kBins * kElements);
    for (int i = 0; i < kBins * kElements; ++i) {
        re[i] = unusual[i % kUnusual];
        im[i] = unusual[(i / 7) % kUnusual];
    }
    std::vector<double> interleavedByBeam(2 * kBins * kElements);
    for (int i = 0; i < kBins * kElements; ++i) {
        const int at = 2 * ((i % 32) * kBins + i / 32);
        interleavedByBeam[at] = re[i];
        interleavedByBeam[at + 1] = im[i];
    }
    struct Layout {
        const char* name;
        BeamSpectra spectra;
    };
    const Layout layouts[] = {
        {"side by side", {re.data(), im.data(), kElements, 1}},
        {"one beam after another",
         {interleavedByBeam.data(), interleavedByBeam.data() + 1, 2, 2 * kBins}}};
    alignas(64) std::array<double, kElements> amplitude, cosPhase, sinPhase;
    amplitude.fill(1.0);
    cosPhase.fill(1.0);
    sinPhase.fill(1.0);
    // Every third beam is not written: its rows must keep what they hold.
    alignas(64) std::array<std::int64_t, kElements> written;
    for (int beam = 0; beam < kElements; ++beam)
        written[beam] = beam % 3 == 1 ? 0 : -1;
    constexpr double kKept = 12345.0;
    std::vector<double> scratch(kLaneScratchDoubles), levels(kBins * kElements);
    for (const Layout& layout : layouts) {
        for (BeamLanes lanes : availableBeamLanes()) {
            if (lanes == BeamLanes::OneBeamAtATime) continue;
            SCOPED_TRACE(std::string(beamLanesName(lanes)) + ", " + layout.name);
            std::fill(levels.begin(), levels.end(), kKept);
            LaneGroupWork work{nullptr,          nullptr,
                               amplitude.data(), cosPhase.data(),
                               sinPhase.data(),  written.data(),
                               kTwiddles.data(), scratch.data(),
                               levels.data(),    0};
            for (int group = 0; group < kElements; group += beamsPerGroup(lanes)) {
                work.firstBeam = group;
                levelsOfSpectra(lanes, layout.spectra, work);
            }
            for (int i = 0; i < kBins * kElements; ++i) {
                const double x = re[i] == 0.0 ? 0.0001 : re[i];
                const double level =
                    written[i % 32] == 0
                        ? kKept
                        : floorLevel(20.0 * naturalLog(std::sqrt(x * x + im[i] * im[i])) / kLn10);
                ASSERT_EQ(std::bit_cast<std::uint64_t>(levels[i]),
                          std::bit_cast<std::uint64_t>(level))
                    << "re " << re[i] << " im " << im[i];
            }
        }
    }
}

// The envelope's linear values on the lanes, the ones only the scalar function handles (beyond
// 10^±300, NaN) beside ordinary ones in the same vector: each as powerOfTen gives it.
TEST(LanePaths, LinearValuesOfLevelsAreTheScalarFunctions) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double levelsDb[] = {-80.0, -60.0, 0.0,     -3.01,  6001.0,       -6001.0, inf,  -inf,
                               -20.0, 1.5,   -7000.0, 7000.0, std::nan(""), -45.25,  12.0, -0.0};
    constexpr int kCount = sizeof levelsDb / sizeof levelsDb[0];
    for (BeamLanes lanes : availableBeamLanes()) {
        if (lanes == BeamLanes::OneBeamAtATime) continue;
        SCOPED_TRACE(beamLanesName(lanes));
        alignas(64) std::array<double, kCount> linear{};
        linearOfLevels(lanes, levelsDb, linear.data(), kCount);
        for (int i = 0; i < kCount; ++i) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(linear[i]),
                      std::bit_cast<std::uint64_t>(powerOfTen(0.05 * levelsDb[i])))
                << levelsDb[i];
        }
    }
}

// Phases beyond the sliders' 0..90 degrees are the same directions a turn away.
TEST(LanePaths, APhaseBeyondTheSlidersIsTakenModuloATurn) {
    OperatorSettings inRange, beyond;
    for (int g = 0; g < 16; ++g) {
        inRange.phasePosition[g] = (g * 23) % 91;
        beyond.phasePosition[g] =
            inRange.phasePosition[g] + (g % 2 == 0 ? 360 * g : -360 * (g + 1));
    }
    beyond.phasePosition[15] = std::numeric_limits<int>::min();  // -128 modulo 360
    inRange.phasePosition[15] = 232;
    RecordingPort port;
    auto a = std::make_unique<BeamformingEngine>();
    auto b = std::make_unique<BeamformingEngine>();
    a->manualCycle(inRange, port);
    b->manualCycle(beyond, port);
    EXPECT_TRUE(a->beamLevelDb() == b->beamLevelDb());
}

TEST(LanePaths, AScratchNotAlignedForTheWidestVectorsIsRefused) {
    alignas(64) std::array<double, kLaneScratchDoubles + 1> scratch{};
    LaneGroupWork work{};
    work.scratch = scratch.data() + 1;
    EXPECT_THROW(levelsOfLaneGroup(fastestBeamLanes(), work), std::invalid_argument);
}

}  // namespace
