// Faults inside the running console: an exception part-way through a cycle, and a lamp row that
// no longer has the lamp a knob asks for. Each must reach the operator as the error box, through
// the application's event dispatch, and leave a console that goes on working.
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <stdexcept>
#include <string>

#include "engine/beamforming_engine.h"
#include "instruments/xy_plot/chart_flush_watch.h"
#include "tests/support/captured_errors.h"
#include "tests/support/error_box_closer.h"
#include "tests/support/form_fixture.h"

namespace {

// Passes every chart call on to the window's charts and throws instead of making call number
// `failAt` (counted from 1). It fails once only: the next cycle goes through whole.
class FailingPort : public ChartPort {
public:
    FailingPort(ChartPort& charts, int failAt, bool standard)
        : charts_(charts), failAt_(failAt), standard_(standard) {}

    void clearChannel(Chart chart, int channel) override {
        step();
        charts_.clearChannel(chart, channel);
    }
    void addPoint(Chart chart, int channel, double x, double y) override {
        step();
        charts_.addPoint(chart, channel, x, y);
    }

    int calls() const { return calls_; }
    static std::string message(int call) {
        return "chart call " + std::to_string(call) + " failed";
    }

private:
    void step() {
        if (++calls_ != failAt_) return;
        if (standard_) throw std::runtime_error(message(failAt_));
        throw 42;  // not a standard exception: the box shows an empty message
    }

    ChartPort& charts_;
    int failAt_;
    bool standard_;
    int calls_ = 0;
};

enum class Trigger { CalculClick, TimerTick };
enum class FailAt { FirstClear, FirstPoint, MidBeams, LastPoint };

struct CycleFault {
    const char* name;
    Trigger trigger;
    FailAt failAt;
    bool standard;
};

const CycleFault kCycleFaults[] = {
    {"CalculFirstClear", Trigger::CalculClick, FailAt::FirstClear, true},
    {"CalculFirstPoint", Trigger::CalculClick, FailAt::FirstPoint, true},
    {"CalculMidBeams", Trigger::CalculClick, FailAt::MidBeams, true},
    {"CalculLastPoint", Trigger::CalculClick, FailAt::LastPoint, true},
    {"CalculNotStandard", Trigger::CalculClick, FailAt::MidBeams, false},
    {"TickFirstClear", Trigger::TimerTick, FailAt::FirstClear, true},
    {"TickFirstPoint", Trigger::TimerTick, FailAt::FirstPoint, true},
    {"TickMidBeams", Trigger::TimerTick, FailAt::MidBeams, true},
    {"TickLastPoint", Trigger::TimerTick, FailAt::LastPoint, true},
};

class CycleFaultTest : public FormTest, public ::testing::WithParamInterface<CycleFault> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Settings away from the start values, so that a cycle drawn from stale or default
        // settings would not pass for the right one.
        form.iKnob2->setPosition(40.0);
        form.iKnob1->setPosition(47.0);
        form.CheckBox1->setChecked(true);
        bar(17)->setValue(-30);
        bar(20)->setValue(10);
        if (GetParam().trigger == Trigger::TimerTick) {
            flipSwitch();
            ASSERT_TRUE(form.Timer1->isActive());
        }
    }

    // The cycle the trigger runs, on a fresh engine with the same settings and knob choices.
    RecordingPort wantedCycle() {
        return freshCycle(
            form, GetParam().trigger == Trigger::CalculClick ? CycleKind::Manual : CycleKind::Scan);
    }

    int failingCall(const RecordingPort& cycle) {
        const int clears = 18;
        switch (GetParam().failAt) {
            case FailAt::FirstClear:
                return 1;
            case FailAt::FirstPoint:
                return clears + 1;
            case FailAt::MidBeams:  // polar trace and part of the beam patterns drawn
                return static_cast<int>(cycle.calls.size()) / 2;
            case FailAt::LastPoint:
                return static_cast<int>(cycle.calls.size());
        }
        return 1;
    }

    // Both go through the application's event dispatch, as the operator's click and the
    // timer's own event do: the exception has to pass through notify to be shown.
    void trigger() {
        if (GetParam().trigger == Trigger::CalculClick) {
            clickCalcul();
        } else {
            QTimerEvent tick(form.Timer1->timerId());
            QCoreApplication::sendEvent(form.Timer1, &tick);
        }
    }
};

TEST_P(CycleFaultTest, IsShownOnceAndTheNextCycleDrawsWholeCharts) {
    const CycleFault& fault = GetParam();
    const RecordingPort wanted = wantedCycle();
    ASSERT_EQ(wanted.calls.front().op, ChartCall::Op::Clear);
    ASSERT_EQ(wanted.calls[18].op, ChartCall::Op::Add);  // 18 clears, then the points
    const int failAt = failingCall(wanted);

    CapturedErrors errors;
    FailingPort failing(form.chartAdapter(), failAt, fault.standard);
    form.setCyclePortForTest(&failing);
    trigger();

    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0].toStdString(),
              fault.standard ? FailingPort::message(failAt) : std::string());
    EXPECT_EQ(failing.calls(), failAt) << "the cycle went on after the exception";
    // The charts keep what the cycle had sent before it failed, and nothing else.
    RecordingPort before;
    before.calls.assign(wanted.calls.begin(), wanted.calls.begin() + (failAt - 1));
    EXPECT_EQ(contentsOf(form), replay(before));

    // The loop goes on, and the next cycle draws whole charts, on screen too.
    ChartFlushWatch watch{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    trigger();
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(contentsOf(form), replay(wanted));
    ASSERT_TRUE(watch.wait(5000));
    for (int i = 0; i < kShownBeams; ++i)
        EXPECT_EQ(form.iXYPlot1->displayedCount(i), form.iXYPlot1->channel(i).count()) << i;
    EXPECT_EQ(form.iXYPlot2->displayedCount(0), 32);
    EXPECT_EQ(form.iXYPlot3->displayedCount(0), fault.trigger == Trigger::CalculClick ? 64 : 32);
    form.setCyclePortForTest(nullptr);
    EXPECT_EQ(form.Timer1->isActive(), fault.trigger == Trigger::TimerTick);
}

INSTANTIATE_TEST_SUITE_P(Faults, CycleFaultTest, ::testing::ValuesIn(kCycleFaults),
                         [](const auto& info) { return std::string(info.param.name); });

struct LampFault {
    const char* name;
    bool target;
    int columns;  // the broken matrix's column count
};

const LampFault kLampFaults[] = {
    {"TargetRowOfTen", true, 10},
    {"JammerRowOfTen", false, 10},
    {"TargetRowOfNone", true, 0},
};

class LampFaultTest : public FormTest, public ::testing::WithParamInterface<LampFault> {};

// The selection switches every lamp of its row off before lighting one: a row shorter than
// 16 fails at its first missing column, whatever the knob's sector.
TEST_P(LampFaultTest, IsShownInTheErrorBoxAndTheKnobWorksOnceTheRowIsWhole) {
    const LampFault& fault = GetParam();
    Knob& knob = fault.target ? *form.iKnob2 : *form.iKnob1;
    LedMatrix& row = fault.target ? *form.iLedMatrix1 : *form.iLedMatrix2;
    LedMatrix& otherRow = fault.target ? *form.iLedMatrix2 : *form.iLedMatrix1;
    row.setColCount(fault.columns);
    for (int k = 0; k < fault.columns; ++k)
        row.setIndicatorActive(0, k, true);

    {
        ErrorBoxCloser closer;
        knob.setFocus();
        QTest::keyClick(&knob, Qt::Key_End);  // through notify, as the operator's key
        ASSERT_EQ(closer.boxes.size(), 1u);
        EXPECT_TRUE(closer.boxes[0].text.contains(QStringLiteral("(0, %1)").arg(fault.columns)))
            << closer.boxes[0].text.toStdString();
        EXPECT_EQ(closer.boxes[0].icon, QMessageBox::Critical);
    }
    // What the handler had done before it failed stays done: the knob moved, and the lamps the
    // row has were switched off.
    EXPECT_EQ(knob.position(), 90.0);
    EXPECT_EQ(litLamps(row), std::vector<int>{});
    EXPECT_TRUE(otherRow.indicatorActive(0, 0));

    // The loop goes on; with the row whole again the next turn lights the one right lamp.
    row.setColCount(16);
    QTest::keyClick(&knob, Qt::Key_PageDown);
    EXPECT_EQ(knob.position(), 89.0);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(row.indicatorActive(0, k), k == 15) << k;
    const BeamformingEngine& e = form.engine();
    if (fault.target) {
        EXPECT_EQ(std::tuple(e.selected.first, e.selected.last), std::tuple(13, 15));
    } else {
        EXPECT_EQ(e.selected.jammer, 15);
    }
    clickCalcul();
    EXPECT_EQ(form.iXYPlot3->channel(0).count(), 64);
}

INSTANTIATE_TEST_SUITE_P(Faults, LampFaultTest, ::testing::ValuesIn(kLampFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
