// The call streams of the two cycles: what reaches the charts, in which order.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/beamforming_engine.h"
#include "engine/recording_port.h"

namespace {

using Op = ChartCall::Op;
using Key = std::pair<Chart, int>;

// Counts the Add calls for each (chart, channel) pair and skips Clear calls. A pair that got no
// points has no entry at all, so calling counts.at on it throws instead of returning 0.
std::map<Key, int> pointCounts(const std::vector<ChartCall>& calls) {
    std::map<Key, int> counts;
    for (const auto& c : calls)
        if (c.op == Op::Add) ++counts[{c.chart, c.channel}];
    return counts;
}

// Returns the Add calls for one chart and channel in recorded order, so element i is the i-th
// point drawn on that line. With points every 16 bins, element 2·ch lands on bin 32·ch.
std::vector<ChartCall> channelPoints(const std::vector<ChartCall>& calls, Chart chart, int ch) {
    std::vector<ChartCall> out;
    for (const auto& c : calls)
        if (c.op == Op::Add && c.chart == chart && c.channel == ch) out.push_back(c);
    return out;
}

// Each test gets a new engine, default operator settings and an empty recording port, so the
// engine starts from its start values.
struct Cycles : ::testing::Test {
    std::unique_ptr<BeamformingEngine> engine = std::make_unique<BeamformingEngine>();
    OperatorSettings settings;
    RecordingPort port;
};

// Clears of all 18 channels first, then polar, beam and envelope points, in that order.
void expectStreamShape(const std::vector<ChartCall>& calls, int firstBeam, int lastBeam,
                       int polarPoints) {
    // The stream must hold at least the 18 clears before they are indexed. A failed ASSERT here
    // returns from this helper only; the calling test goes on.
    ASSERT_GE(calls.size(), 18u);
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(calls[ch], (ChartCall{Op::Clear, Chart::BeamPatterns, ch}));
    EXPECT_EQ(calls[16], (ChartCall{Op::Clear, Chart::Envelope, 0}));
    EXPECT_EQ(calls[17], (ChartCall{Op::Clear, Chart::PolarTrace, 0}));
    // i walks the points after the clears, and every loop below advances it. The closing size
    // check therefore proves that no call follows the envelope.
    std::size_t i = 18;
    // Polar points are checked only for their chart here; the tests check their values separately.
    for (int p = 0; p < polarPoints; ++p, ++i) {
        ASSERT_EQ(calls[i].chart, Chart::PolarTrace) << i;
    }
    for (int beam = firstBeam; beam <= lastBeam; ++beam) {
        // Each drawn beam gets one point every 16 bins over 512 bins, which is 32 points at x = 0,
        // 16, …, 496.
        for (int bin = 0; bin < 512; bin += 16, ++i) {
            ASSERT_EQ(calls[i].chart, Chart::BeamPatterns) << i;
            ASSERT_EQ(calls[i].channel, beam) << i;
            ASSERT_EQ(calls[i].x, bin) << i;
        }
    }
    for (int bin = 0; bin < 512; bin += 16, ++i) {
        ASSERT_EQ(calls[i].chart, Chart::Envelope) << i;
        ASSERT_EQ(calls[i].x, bin) << i;
    }
    // Equality, not >=, so an extra call anywhere after the expected ones fails.
    EXPECT_EQ(i, calls.size());
}

TEST_F(Cycles, ManualCycleStream) {
    engine->manualCycle(settings, port);
    // A manual cycle draws all 16 shown beams and 64 polar points, where a scan draws 32.
    expectStreamShape(port.calls, 0, 15, 64);
    const auto counts = pointCounts(port.calls);
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ((counts.at({Chart::BeamPatterns, ch})), 32);
    EXPECT_EQ((counts.at({Chart::Envelope, 0})), 32);
    EXPECT_EQ((counts.at({Chart::PolarTrace, 0})), 64);
    // Beam G peaks at bin 32G; the chart shows it with -80 at the other multiples of 32.
    for (int beam = 0; beam < 16; ++beam) {
        for (const auto& p : channelPoints(port.calls, Chart::BeamPatterns, beam)) {
            // The bin comes back as a double x, and the cast recovers it for the modulo tests.
            const int bin = static_cast<int>(p.x);
            if (bin == 32 * beam) {
                // -3.0103 dB is 20·log10(1/√2), the peak level that every shown beam reaches at
                // its own bin under start settings.
                EXPECT_NEAR(p.y, -3.0103, 5e-5);
            } else if (bin % 32 == 0) {
                EXPECT_EQ(p.y, kFloorDb);
            }
        }
    }
}

TEST_F(Cycles, ManualCycleNeitherReadsNorWritesTheWindowFields) {
    engine->selected = {7, 9, 0};
    engine->active.jammer = 16;
    engine->manualCycle(settings, port);
    // active keeps its start first and last (0, 2) and the jammer this test planted, so
    // manualCycle neither copied selected into it nor reset it.
    EXPECT_EQ(engine->active, (BeamWindow{0, 2, 16}));
    EXPECT_EQ(engine->selected, (BeamWindow{7, 9, 0}));
}

TEST_F(Cycles, FirstScanComputesBeams0To2AndSuppressesBeam0) {
    // With the start window {0, 2, 0}, the scan computes beams 0 to 2 and flattens beam 0 because
    // it is the jammer.
    engine->scanCycle(settings, port);
    expectStreamShape(port.calls, 0, 2, 32);
    for (const auto& p : channelPoints(port.calls, Chart::BeamPatterns, 0))
        EXPECT_EQ(p.y, kFloorDb);
    for (int ch : {1, 2}) {
        const auto pts = channelPoints(port.calls, Chart::BeamPatterns, ch);
        // pts[2·ch] is bin 32·ch, for example beam 2 gives index 4 and bin 64, because points come
        // every 16 bins.
        EXPECT_NEAR(pts[2 * ch].y, -3.0103, 5e-5) << ch;  // bin 32*ch
    }
    for (int ch = 3; ch < 16; ++ch)
        EXPECT_TRUE(channelPoints(port.calls, Chart::BeamPatterns, ch).empty());
    // At bin 0 beam 0 is flattened and beams 1 and 2 sit in nulls, so the envelope keeps its
    // cycle-start value of -60.
    EXPECT_EQ(engine->envelopeDb()[0], -60.0);
    const auto polar = channelPoints(port.calls, Chart::PolarTrace, 0);
    // 0.0010 is 10^(-60/20), the linear form of that -60 dB envelope value at bin 0.
    EXPECT_NEAR(polar[0].x, 0.0010, 5e-5);
    EXPECT_EQ(polar[0].y, 0.0);
    // Beams outside the window, including 16 to 31, hold the floor at every bin after a scan.
    for (int bin = 0; bin < kBins; ++bin) {
        for (int beam = 3; beam < 32; ++beam)
            ASSERT_EQ(engine->beamLevelDb()[bin][beam], kFloorDb);
    }
}

// The fields are in the same order as BeamWindow, so a case can be assigned straight to selected.
struct WindowCase {
    int first, last, jammer;
};

class ScanWindow : public ::testing::TestWithParam<WindowCase> {};

// Only the jammer's beam is flat, and only if it lies in the window. Cases 5–7 with jammer 9 and
// 0–2 with jammer 16 flatten nothing.
TEST_P(ScanWindow, ComputesTheSelectedBeamsAndFlattensTheJammer) {
    const auto [first, last, jammer] = GetParam();
    auto engine = std::make_unique<BeamformingEngine>();
    engine->selected = {first, last, jammer};
    RecordingPort port;
    engine->scanCycle(OperatorSettings{}, port);
    expectStreamShape(port.calls, first, last, 32);
    for (int beam = first; beam <= last; ++beam) {
        const auto pts = channelPoints(port.calls, Chart::BeamPatterns, beam);
        const bool flat =
            std::all_of(pts.begin(), pts.end(), [](auto& p) { return p.y == kFloorDb; });
        EXPECT_EQ(flat, beam == jammer) << beam;
    }
    // A scan copies selected into active.
    EXPECT_EQ(engine->active, engine->selected);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScanWindow,
                         ::testing::Values(WindowCase{13, 15, 14}, WindowCase{5, 7, 9},
                                           WindowCase{5, 7, 6}, WindowCase{0, 2, 16}));

// With interference analysis on, the scan computes all 16 shown beams and sets the jammer to
// kNoJammer. Switching it off brings back the selected window and its jammer 6.
TEST_F(Cycles, InterferenceAnalysisComputesAllShownBeamsUntilSwitchedOff) {
    engine->selected = {5, 7, 6};
    settings.interferenceAnalysis = true;
    engine->scanCycle(settings, port);
    expectStreamShape(port.calls, 0, 15, 32);
    EXPECT_EQ(engine->active.jammer, kNoJammer);
    for (int ch = 0; ch < 16; ++ch) {
        const auto pts = channelPoints(port.calls, Chart::BeamPatterns, ch);
        EXPECT_NEAR(pts[2 * ch].y, -3.0103, 5e-5) << ch;
    }
    settings.interferenceAnalysis = false;
    port.calls.clear();
    engine->scanCycle(settings, port);
    expectStreamShape(port.calls, 5, 7, 32);
    EXPECT_EQ(engine->active.jammer, 6);
}

TEST_F(Cycles, AWindowBeyondTheShownBeamsIsCutToThem) {
    // First -3 and last 40 are cut to 0 and 15; only the shape of the stream is checked.
    engine->selected = {-3, 40, 0};
    engine->scanCycle(settings, port);
    expectStreamShape(port.calls, 0, 15, 32);
}

TEST_F(Cycles, RepeatedCyclesGiveIdenticalStreams) {
    engine->manualCycle(settings, port);
    RecordingPort again;
    // The scan writes into a separate port, which is then cleared, so only the second manual
    // cycle's calls are compared with the first.
    engine->scanCycle(settings, again);  // a different cycle in between must leave no trace
    again.calls.clear();
    engine->manualCycle(settings, again);
    EXPECT_EQ(port.calls, again.calls);
}

}  // namespace
