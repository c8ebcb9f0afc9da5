// Whole curves: every shown bin of each beam, of the envelope and of the polar trace reaches the
// charts, with the levels an independent long-double DFT gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/beamforming_engine.h"
#include "engine/recording_port.h"
#include "tests/engine/reference_levels.h"

namespace {

using Op = ChartCall::Op;

struct WholeCase {
    const char* name;
    bool scan;
    OperatorSettings settings;
    BeamWindow selected;
    int firstBeam, lastBeam;  // the beams the cycle sends
    int jammer;               // flattened to the floor; kNoJammer for none
};

OperatorSettings hannAndVariedWeights() {
    OperatorSettings s;
    s.windowOn = true;
    for (int g = 0; g < 16; ++g) {
        s.amplitudePosition[g] = -100 + 6 * g;
        s.phasePosition[g] = (7 * g) % 89;
    }
    return s;
}

OperatorSettings analysis() {
    OperatorSettings s;
    s.interferenceAnalysis = true;
    return s;
}

const WholeCase kCases[] = {
    {"manual_start", false, {}, {}, 0, 15, kNoJammer},
    {"manual_hann_varied", false, hannAndVariedWeights(), {}, 0, 15, kNoJammer},
    {"scan_window_5_7_jammer_6", true, {}, {5, 7, 6}, 5, 7, 6},
    {"scan_analysis", true, analysis(), {5, 7, 6}, 0, 15, kNoJammer},
};

class WholeCurves : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeCurves, EveryShownBinReachesTheChartsAsComputed) {
    const WholeCase& c = GetParam();
    auto engine = std::make_unique<BeamformingEngine>();
    engine->traceDetail = TraceDetail::Whole;
    engine->selected = c.selected;
    RecordingPort port;
    if (c.scan) {
        engine->scanCycle(c.settings, port);
    } else {
        engine->manualCycle(c.settings, port);
    }

    // Clears, then the polar trace, each sent beam and the envelope, bin 0..511 each.
    ASSERT_EQ(port.calls.size(), 18u + kShownBins * (2u + (c.lastBeam - c.firstBeam + 1)));
    std::size_t i = 0;
    for (; i < 18; ++i)
        ASSERT_EQ(port.calls[i].op, Op::Clear) << i;

    const auto& levels = engine->beamLevelDb();
    std::vector<long double> envelope(kShownBins);
    for (int bin = 0; bin < kShownBins; ++bin) {
        double best = bin == 0 ? kThresholdDb : kFloorDb;
        for (int beam = 0; beam < 16; ++beam)
            best = std::max(best, levels[bin][beam]);
        envelope[bin] = best;
    }

    for (int bin = 0; bin < kShownBins; ++bin, ++i) {
        const ChartCall& p = port.calls[i];
        ASSERT_EQ(p.chart, Chart::PolarTrace) << i;
        const long double amplitude = std::pow(10.0L, envelope[bin] / 20);
        const long double theta = std::asin(bin / 512.0L);
        ASSERT_NEAR(p.x, static_cast<double>(std::cos(theta) * amplitude), 1e-12) << bin;
        ASSERT_NEAR(p.y, static_cast<double>(std::sin(theta) * amplitude), 1e-12) << bin;
    }
    for (int beam = c.firstBeam; beam <= c.lastBeam; ++beam) {
        const bool skipReference = c.settings.phasePosition[beam] == 90;  // cos(pi/2) != 0
        const auto expected = referenceLevels(beam, c.settings, *engine);
        for (int bin = 0; bin < kShownBins; ++bin, ++i) {
            const ChartCall& p = port.calls[i];
            ASSERT_EQ(p.chart, Chart::BeamPatterns) << i;
            ASSERT_EQ(p.channel, beam) << i;
            ASSERT_EQ(p.x, bin) << i;
            ASSERT_EQ(p.y, levels[bin][beam]) << "beam " << beam << " bin " << bin;
            if (beam == c.jammer) {
                ASSERT_EQ(p.y, kFloorDb) << "beam " << beam << " bin " << bin;
            } else if (skipReference) {
                continue;
            } else if (expected[bin] == kFloorDb || p.y == kFloorDb) {
                ASSERT_EQ(p.y, expected[bin]) << "beam " << beam << " bin " << bin;
            } else {
                ASSERT_NEAR(p.y, expected[bin], 1e-9) << "beam " << beam << " bin " << bin;
            }
        }
    }
    for (int bin = 0; bin < kShownBins; ++bin, ++i) {
        const ChartCall& p = port.calls[i];
        ASSERT_EQ(p.chart, Chart::Envelope) << i;
        ASSERT_EQ(p.x, bin) << i;
        ASSERT_EQ(p.y, static_cast<double>(envelope[bin])) << bin;
    }
}

// The design's points are exactly the whole curves' at the design's bins: switching the detail
// adds points and changes none.
TEST_P(WholeCurves, SampledPointsAreTheWholeCurvesAtTheirBins) {
    const WholeCase& c = GetParam();
    RecordingPort sampled, whole;
    for (const TraceDetail detail : {TraceDetail::Sampled, TraceDetail::Whole}) {
        auto engine = std::make_unique<BeamformingEngine>();
        engine->traceDetail = detail;
        engine->selected = c.selected;
        RecordingPort& port = detail == TraceDetail::Whole ? whole : sampled;
        if (c.scan) {
            engine->scanCycle(c.settings, port);
        } else {
            engine->manualCycle(c.settings, port);
        }
    }
    const int polarStep = c.scan ? 16 : 8;
    std::vector<ChartCall> picked;
    for (const ChartCall& call : whole.calls) {
        if (call.op == Op::Clear) {
            picked.push_back(call);
            continue;
        }
        const int step = call.chart == Chart::PolarTrace ? polarStep : 16;
        const int index = call.chart == Chart::PolarTrace
                              ? static_cast<int>(&call - &whole.calls[18]) % kShownBins
                              : static_cast<int>(call.x);
        if (index % step == 0) picked.push_back(call);
    }
    EXPECT_EQ(picked, sampled.calls);
}

INSTANTIATE_TEST_SUITE_P(Cycles, WholeCurves, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of detail resends what the last cycle computed: the same stream a cycle at that
// detail would have sent, whatever the settings say meanwhile, and nothing before any cycle.
TEST_P(WholeCurves, ResendingGivesTheLastCycleAtTheDetailNowSet) {
    const WholeCase& c = GetParam();
    for (const TraceDetail first : {TraceDetail::Sampled, TraceDetail::Whole}) {
        const TraceDetail then =
            first == TraceDetail::Whole ? TraceDetail::Sampled : TraceDetail::Whole;
        auto engine = std::make_unique<BeamformingEngine>();
        RecordingPort none;
        engine->resendLastCycle(none);
        EXPECT_TRUE(none.calls.empty());

        auto cycle = [&](BeamformingEngine& e, TraceDetail detail, ChartPort& port) {
            e.traceDetail = detail;
            e.selected = c.selected;
            if (c.scan) {
                e.scanCycle(c.settings, port);
            } else {
                e.manualCycle(c.settings, port);
            }
        };
        RecordingPort ignored;
        cycle(*engine, first, ignored);
        // The knobs turned since: the next scan's business, not the resent one's.
        engine->selected = {13, 15, 14};
        engine->active = {13, 15, 14};
        engine->traceDetail = then;
        RecordingPort resent;
        engine->resendLastCycle(resent);

        auto fresh = std::make_unique<BeamformingEngine>();
        RecordingPort direct;
        cycle(*fresh, then, direct);
        EXPECT_EQ(resent.calls, direct.calls);
    }
}

// Forgetting the last cycle (a lesson going back to a step before any "calcul") empties the 18
// channels and leaves nothing to send again, as before the first cycle.
TEST(LastCycle, ForgottenLeavesTheChartsAsBeforeTheFirstCycle) {
    for (const bool scan : {false, true}) {
        auto engine = std::make_unique<BeamformingEngine>();
        RecordingPort ignored;
        scan ? engine->scanCycle({}, ignored) : engine->manualCycle({}, ignored);
        EXPECT_EQ(engine->lastCycleManual(), !scan);
        RecordingPort forgotten;
        engine->forgetLastCycle(forgotten);
        EXPECT_EQ(forgotten.calls.size(), 18u);
        EXPECT_TRUE(std::all_of(forgotten.calls.begin(), forgotten.calls.end(),
                                [](const ChartCall& c) { return c.op == ChartCall::Op::Clear; }));
        EXPECT_FALSE(engine->lastCycleManual());
        EXPECT_TRUE(engine->lastCycleBeams().none());
        RecordingPort resent;
        engine->resendLastCycle(resent);
        EXPECT_TRUE(resent.calls.empty());
    }
}

}  // namespace
