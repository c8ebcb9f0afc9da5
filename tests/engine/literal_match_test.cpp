// The fast transforms must leave every level exactly where the literal recursion puts it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/beamforming_engine.h"
#include "engine/literal_fft.h"
#include "engine/recording_port.h"

namespace {

// One case: a scan or a manual cycle, the operator settings, and where the selected window starts
// and where the jammer sits; cases that give neither select window {0, 2, 0}.
struct MatchCase {
    const char* name;
    bool scan;
    OperatorSettings settings;
    int target = 0;  // selected window start
    int jammer = 0;
};

// Amplitude positions fall in -100..0 and phase positions in 0..90, because both remainders are
// taken before any offset applies; with ampStep 7 and phaseStep 13, slider 3 gets -100 + 21 = -79
// and (45 + 39) % 91 = 84, and with both steps 0 every slider sits at -100 and 45.
OperatorSettings make(bool window, bool analysis, int ampStep, int phaseStep) {
    OperatorSettings s;
    s.windowOn = window;
    s.interferenceAnalysis = analysis;
    for (int g = 0; g < 16; ++g) {
        s.amplitudePosition[g] = -100 + (g * ampStep) % 101;
        s.phasePosition[g] = (45 + g * phaseStep) % 91;
    }
    return s;
}

class LiteralMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LiteralMatch, LevelsAndEnvelopeAreBitIdentical) {
    const MatchCase& c = GetParam();
    auto fast = std::make_unique<BeamformingEngine>();
    auto literal = std::make_unique<BeamformingEngine>(literalTransforms());
    RecordingPort fastPort, literalPort;
    for (BeamformingEngine* e : {fast.get(), literal.get()}) {
        // The window runs from the target to two beams past it, with the jammer as its third
        // field; both engines get it before the cycle, so only their transforms differ.
        e->selected = {c.target, c.target + 2, c.jammer};
    }
    if (c.scan) {
        fast->scanCycle(c.settings, fastPort);
        literal->scanCycle(c.settings, literalPort);
    } else {
        fast->manualCycle(c.settings, fastPort);
        literal->manualCycle(c.settings, literalPort);
    }
    // ASSERT_EQ on doubles compares with ==, so a level that differs by a single rounding fails
    // here and stops the test at the first such bin.
    for (int bin = 0; bin < kBins; ++bin) {
        for (int beam = 0; beam < 32; ++beam) {
            ASSERT_EQ(fast->beamLevelDb()[bin][beam], literal->beamLevelDb()[bin][beam])
                << "bin " << bin << " beam " << beam;
        }
        ASSERT_EQ(fast->envelopeDb()[bin], literal->envelopeDb()[bin]) << bin;
        ASSERT_EQ(fast->envelopeLinear()[bin], literal->envelopeLinear()[bin]) << bin;
    }
    // The chart calls must match in number, order and value, not only the levels they were drawn
    // from.
    EXPECT_EQ(fastPort.calls, literalPort.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LiteralMatch,
    ::testing::Values(MatchCase{"manual_start", false, OperatorSettings{}},
                      MatchCase{"manual_hann", false, make(true, false, 0, 0)},
                      MatchCase{"manual_varied", false, make(false, false, 7, 13)},
                      MatchCase{"manual_varied_hann", false, make(true, false, 17, 29)},
                      MatchCase{"scan_start", true, OperatorSettings{}},
                      MatchCase{"scan_window_jammer", true, make(true, false, 11, 5), 6, 7},
                      MatchCase{"scan_analysis", true, make(false, true, 3, 41), 13, 14}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
