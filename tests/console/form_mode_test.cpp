// Manual and auto-adaptation modes: the switch, the scan timer and what its ticks show.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "engine/beamforming_engine.h"
#include "tests/support/form_fixture.h"

namespace {

class FormModeTest : public FormTest {};

TEST_F(FormModeTest, SwitchStartsTicksOneIntervalLaterAndStopsThem) {
    QSignalSpy ticks(form.Timer1, &QTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    flipSwitch();
    ASSERT_TRUE(form.iSwitchRocker2->isActive());
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_TRUE(form.iXYPlot3->channel(0).points().isEmpty());  // nothing at once

    // Not at once but one interval later; how late a loaded machine delivers it is not the
    // console's to say, so only the wait bounds it from above.
    ASSERT_TRUE(ticks.wait(3000));
    const qint64 first = clock.elapsed();
    EXPECT_GE(first, 950);
    // The tick ran a scan cycle at start settings: beams 0..2, beam 0 suppressed.
    EXPECT_EQ(contentsOf(form), freshScan(OperatorSettings{}, 0, 2, 0));
    EXPECT_EQ(form.iXYPlot3->channel(0).count(), 32);

    ASSERT_TRUE(ticks.wait(3000));
    EXPECT_GE(clock.elapsed() - first, 950);

    flipSwitch();
    EXPECT_FALSE(form.iSwitchRocker2->isActive());
    EXPECT_FALSE(form.Timer1->isActive());
    const ChartContents last = contentsOf(form);
    const auto count = ticks.count();
    EXPECT_FALSE(ticks.wait(1300));
    EXPECT_EQ(ticks.count(), count);
    EXPECT_EQ(contentsOf(form), last);  // the charts keep the last results
}

TEST_F(FormModeTest, SwitchingOnAgainRestartsTheInterval) {
    flipSwitch();
    flipSwitch();
    flipSwitch();
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_GT(form.Timer1->remainingTime(), 900);
}

TEST_F(FormModeTest, CalculWorksDuringAutoAdaptationUntilTheNextTick) {
    QSignalSpy ticks(form.Timer1, &QTimer::timeout);
    flipSwitch();
    clickCalcul();
    EXPECT_EQ(contentsOf(form), freshManual(OperatorSettings{}));
    EXPECT_EQ(form.iXYPlot3->channel(0).count(), 64);
    ASSERT_TRUE(ticks.wait(3000));
    EXPECT_EQ(contentsOf(form), freshScan(OperatorSettings{}, 0, 2, 0));
}

struct ScanCase {
    double target, jammer;
    bool analysis;
    int first, last, suppressed;
};

TEST_F(FormModeTest, TicksComputeTheKnobsWindowOrAllBeamsUnderAnalysis) {
    const ScanCase cases[] = {
        {30.0, 35.0, false, 5, 7, 6},   // the jammer inside the window is flattened
        {80.0, 0.0, false, 13, 15, 0},  // the window stops at beam 15
        {30.0, 35.0, true, 0, 15, 16},  // analysis: all beams, none flattened
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " " << c.jammer << " " << c.analysis);
        form.iKnob2->setPosition(c.target);
        form.iKnob1->setPosition(c.jammer);
        form.CheckBox2->setChecked(c.analysis);
        form.scrut();
        EXPECT_EQ(contentsOf(form), replay(freshCycle(form, CycleKind::Scan)));
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(form.iXYPlot1->channel(i).count(), i >= c.first && i <= c.last ? 32 : 0) << i;
        }
        const BeamformingEngine& e = form.engine();
        EXPECT_EQ(e.active, (BeamWindow{c.first, c.last, c.suppressed}));
    }
}

TEST_F(FormModeTest, ASelectionUnderAnalysisShowsOnTheFirstTickAfterIt) {
    form.CheckBox2->setChecked(true);
    form.iKnob2->setPosition(30.0);
    form.scrut();
    EXPECT_EQ(form.engine().active.last, 15);
    EXPECT_EQ(std::tuple(form.engine().selected.first, form.engine().selected.last),
              std::tuple(5, 7));
    form.CheckBox2->setChecked(false);
    form.scrut();
    EXPECT_EQ(std::tuple(form.engine().active.first, form.engine().active.last), std::tuple(5, 7));
}

}  // namespace
