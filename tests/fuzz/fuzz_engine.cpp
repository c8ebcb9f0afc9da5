// Arbitrary operator settings, knob positions (NaN, infinities, huge and negative values
// included) and sequences of manual and scan cycles, checked against what must always hold.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/beam_choice.h"
#include "engine/beamforming_engine.h"
#include "engine/sector_selection.h"

namespace {

// Names the broken invariant before stopping, so a crash report says what went wrong.
#define check(condition)   \
    ((condition) ? void(0) \
                 : (std::fprintf(stderr, "invariant broken: %s\n", #condition), std::abort()))

// Counts each chart's points during a cycle and stops on a NaN coordinate or a channel out of
// range: beam patterns have channels 0..15, and every other chart only channel 0. Infinite
// coordinates are not checked here.
struct CheckingPort : ChartPort {
    std::array<int, 16> beamPoints{};
    int envelopePoints = 0, polarPoints = 0, clears = 0;
    void clearChannel(Chart, int) override { ++clears; }
    void addPoint(Chart chart, int channel, double x, double y) override {
        check(!std::isnan(x) && !std::isnan(y));
        if (chart == Chart::BeamPatterns) {
            check(channel >= 0 && channel < 16);
            ++beamPoints[channel];
        } else {
            check(channel == 0);
            // Any chart that is neither beam patterns nor envelope is counted as the polar trace.
            ++(chart == Chart::Envelope ? envelopePoints : polarPoints);
        }
    }
};

// Keeps the last state each lamp was set to, so count() gives the lamps left lit once a selection
// has switched the row off and lit its choice.
struct Lamps : LampRow {
    std::array<bool, 16> lit{};
    void setLamp(int index, bool on) override {
        check(index >= 0 && index < 16);
        lit[index] = on;
    }
    int count() const { return static_cast<int>(std::count(lit.begin(), lit.end(), true)); }
};

// Two choices in six give NaN or an infinity, one gives a value in 0..90, and three read eight raw
// bytes as a double, so any bit pattern can reach the knob. With fewer than eight bytes left, the
// missing bytes stay zero.
double position(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return std::numeric_limits<double>::quiet_NaN();
        case 1:
            return in.ConsumeBool() ? INFINITY : -INFINITY;
        case 2:
            return in.ConsumeFloatingPointInRange(0.0, 90.0);
        default: {
            double d;
            const auto bytes = in.ConsumeBytes<std::uint8_t>(sizeof d);
            std::uint8_t raw[sizeof d] = {};
            std::copy(bytes.begin(), bytes.end(), raw);
            std::memcpy(&d, raw, sizeof d);
            return d;
        }
    }
}

// In every bin, each of the 32 beam levels is either exactly the floor or above the threshold, and
// the envelope is at least the level of each of the first 16 beams.
void checkLevels(const BeamformingEngine& e) {
    for (int bin = 0; bin < kBins; ++bin) {
        for (int beam = 0; beam < 32; ++beam) {
            const double l = e.beamLevelDb()[bin][beam];
            check(l == kFloorDb || l > kThresholdDb);
        }
        for (int beam = 0; beam < 16; ++beam)
            check(e.envelopeDb()[bin] >= e.beamLevelDb()[bin][beam]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    auto engine = std::make_unique<BeamformingEngine>();
    Lamps target, jammer;
    // One engine lives through up to four steps, so a selection or jammer from one step carries
    // into the next. The loop ends early when the input runs out.
    for (int step = 0; step < 4 && in.remaining_bytes() > 0; ++step) {
        OperatorSettings s;
        s.windowOn = in.ConsumeBool();
        s.interferenceAnalysis = in.ConsumeBool();
        for (int& a : s.amplitudePosition)
            a = in.ConsumeIntegral<int>();
        for (int& p : s.phasePosition)
            p = in.ConsumeIntegral<int>();

        const double t = position(in), j = position(in);
        const BeamSelection selection =
            in.ConsumeBool() ? BeamSelection::Nearest : BeamSelection::Sector;
        // Taken before selecting, so that a position with no jammer choice can be shown to leave
        // the jammer as it was.
        const int jammerBefore = engine->active.jammer;
        selectTarget(selection, *engine, t, target);
        selectJammer(selection, *engine, j, jammer);
        // Exactly one lamp is lit when the position maps to a beam, and none otherwise.
        check(target.count() == (targetChoice(selection, t) ? 1 : 0));
        check(jammer.count() == (jammerChoice(selection, j) ? 1 : 0));
        if (const auto choice = jammerChoice(selection, j)) {
            check(engine->active.jammer == choice->beam);
        } else {
            check(engine->active.jammer == jammerBefore);
        }
        check(engine->selected == engine->active);
        // A knob's window, or the whole row left by an analysis tick and kept by a position
        // that has no sector.
        const bool knobWindow = engine->active.first >= 0 && engine->active.first <= 13 &&
                                engine->active.last == engine->active.first + 2;
        // For example, first 13 and last 15 is a knob window, while first 0 and last 15 is the
        // whole row.
        check(knobWindow || (engine->active.first == 0 && engine->active.last == 15));

        engine->traceDetail = in.ConsumeBool() ? TraceDetail::Whole : TraceDetail::Sampled;
        const bool whole = engine->traceDetail == TraceDetail::Whole;
        const int tracePoints = whole ? 512 : 32;
        CheckingPort port;
        if (in.ConsumeBool()) {
            engine->manualCycle(s, port);
            for (int n : port.beamPoints)
                check(n == tracePoints);
            check(port.polarPoints == (whole ? 512 : 64));
        } else {
            engine->scanCycle(s, port);
            // With interference analysis the scan covers beams 0..15; otherwise it covers the
            // selected window. For a window of 4..6, only channels 4, 5 and 6 get tracePoints and
            // the rest get 0.
            const int first = s.interferenceAnalysis ? 0 : engine->selected.first;
            const int last = s.interferenceAnalysis ? 15 : engine->selected.last;
            for (int ch = 0; ch < 16; ++ch)
                check(port.beamPoints[ch] == (ch >= first && ch <= last ? tracePoints : 0));
            check(port.polarPoints == (whole ? 512 : 32));
            for (int bin = 0; bin < kBins; ++bin) {
                for (int beam = 0; beam < 32; ++beam) {
                    // Beams outside the scanned range, including 16..31 since last is at most 15,
                    // and the jammer's own beam keep the floor level.
                    const bool computed =
                        beam >= first && beam <= last && beam != engine->active.jammer;
                    if (!computed) check(engine->beamLevelDb()[bin][beam] == kFloorDb);
                }
            }
        }
        // Both kinds of cycle clear 18 channels and draw the envelope at the trace detail.
        check(port.clears == 18 && port.envelopePoints == tracePoints);
        // Resent at the other detail, the same cycle's results in the other count.
        engine->traceDetail = whole ? TraceDetail::Sampled : TraceDetail::Whole;
        CheckingPort resent;
        engine->resendLastCycle(resent);
        check(resent.clears == 18 && resent.envelopePoints == (whole ? 32 : 512));
        checkLevels(*engine);
    }
    return 0;
}
