// The running console under a seeded random operator for many cycles: after every cycle the
// charts hold one whole cycle, exactly what a fresh engine computes from the same settings and
// knob choices, the screen shows the same points, the lamps follow the knobs, and the resident
// memory stays flat.
//
// SOAK_CYCLES sets the number of cycles (default below, a few seconds), SOAK_SEED the operator.
#include <QAbstractSeries>
#include <QChart>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QXYSeries>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "console/TDeviceSelector.h"
#include "engine/beamforming_engine.h"
#include "engine/sector_selection.h"
#include "instruments/xy_plot/chart_flush_watch.h"
#include "tests/support/form_fixture.h"
#include "tests/support/run_environment.h"

namespace {

constexpr long kDefaultCycles = 200;
constexpr long kWarmUpCycles = 100;  // resident memory is measured from here on
constexpr long kRssMarginBytes = 5L * 1024 * 1024;

enum class Cycle { None, Manual, Scan };

// Knob positions the operator lands on exactly now and then: every sector bound, the odd
// bound 56.5 and its neighbour 56.25, and the doubles just around a bound.
const double kKnobBounds[] = {0.0,
                              5.625,
                              std::nextafter(5.625, 6.0),
                              11.25,
                              16.875,
                              22.5,
                              28.125,
                              33.75,
                              39.375,
                              45.0,
                              50.625,
                              56.25,
                              std::nextafter(56.5, 0.0),
                              56.5,
                              61.875,
                              67.5,
                              73.125,
                              78.75,
                              84.375,
                              std::nextafter(84.375, 0.0),
                              90.0};

class ConsoleSoak : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form.setDeviceSelector(&dialog);
        // Real ticks still come once a second while the soak runs; each is a scan cycle that
        // the shadow engine and the expectations must see too.
        QObject::connect(form.Timer1, &QTimer::timeout, [this] {
            shadow->scanCycle(form.operatorSettings(), discard);
            last = Cycle::Scan;
            ++realTicks;
        });
    }

    double knobPosition() {
        if (chance(0.3)) {
            std::uniform_int_distribution<std::size_t> pick(0, std::size(kKnobBounds) - 1);
            return kKnobBounds[pick(random)];
        }
        return std::uniform_real_distribution<double>(0.0, 90.0)(random);
    }

    // The knob's own handler runs the window's selection; the shadow runs the same selection
    // when the knob really moved, as the knob raises its event only then.
    void turn(Knob& knob, void (*select)(BeamformingEngine&, double, LampRow&)) {
        const double before = knob.position();
        const double wanted = knobPosition();
        knob.setPosition(wanted);
        ASSERT_EQ(knob.position(), wanted);
        NoLamps none;
        if (wanted != before) select(*shadow, wanted, none);
    }

    void moveSliders() {
        const bool all = chance(0.1);
        const int moves = all ? 32 : std::uniform_int_distribution<int>(0, 3)(random);
        for (int m = 0; m < moves; ++m) {
            const int number = all ? m + 1 : std::uniform_int_distribution<int>(1, 32)(random);
            QScrollBar* slider = bar(number);
            if (chance(0.2)) {
                // As the operator's arrows and page clicks, ends of the range included.
                constexpr QAbstractSlider::SliderAction kActions[] = {
                    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                    QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
                    QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
                slider->triggerAction(kActions[std::uniform_int_distribution<int>(0, 5)(random)]);
            } else {
                slider->setValue(std::uniform_int_distribution<int>(slider->minimum(),
                                                                    slider->maximum())(random));
            }
        }
    }

    void openAndCloseHelp() {
        const bool byButton = chance(0.5);
        bool closed = false;
        QTimer::singleShot(0, &dialog, [&] {
            if (byButton) {
                QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            } else {
                dialog.close();
            }
            closed = true;
        });
        form.Elabfaisc();
        ASSERT_TRUE(closed);
        ASSERT_FALSE(dialog.isVisible());
    }

    void operatorActs() {
        if (chance(0.3)) turn(*form.iKnob2, selectTarget);
        if (chance(0.3)) turn(*form.iKnob1, selectJammer);
        moveSliders();
        if (chance(0.15)) form.CheckBox1->click();
        if (chance(0.15)) form.CheckBox2->click();
        if (chance(0.03)) flipSwitch();
        ASSERT_EQ(form.Timer1->isActive(), form.iSwitchRocker2->isActive());
        if (chance(0.02)) openAndCloseHelp();
    }

    // "calcul" through a real click; in auto-adaptation mostly the timer's handler, called
    // directly instead of waiting a second for each tick.
    void runCycle() {
        const bool scan = form.iSwitchRocker2->isActive() && chance(0.7);
        if (scan) {
            form.scrut();
            shadow->scanCycle(form.operatorSettings(), discard);
            last = Cycle::Scan;
        } else {
            clickCalcul();
            last = Cycle::Manual;
        }
    }

    // Runs the event loop until the charts have handed the last cycle's points to the screen.
    // A real tick during the wait may have sent newer points after that: hand those over too.
    void waitForScreen(ChartFlushWatch& watch) {
        const long ticks = realTicks;
        ASSERT_TRUE(watch.wait(5000)) << "the charts never drew";
        if (ticks != realTicks) {
            form.iXYPlot1->flush();
            form.iXYPlot2->flush();
            form.iXYPlot3->flush();
        }
    }

    // What a fresh engine shows for the last cycle: the knobs' choices applied to it as
    // selections, then one cycle of the same kind on the same settings.
    ChartContents expectedCharts() {
        return replay(
            freshCycle(form, last == Cycle::Manual ? CycleKind::Manual : CycleKind::Scan));
    }

    void checkCounts(const ChartContents& shown) {
        const BeamformingEngine& e = form.engine();
        for (int i = 0; i < kShownBeams; ++i) {
            const bool drawn = last == Cycle::Manual || (i >= e.active.first && i <= e.active.last);
            ASSERT_EQ(shown.at({Chart::BeamPatterns, i}).size(), drawn ? 32 : 0) << "channel " << i;
        }
        ASSERT_EQ(shown.at({Chart::Envelope, 0}).size(), 32);
        ASSERT_EQ(shown.at({Chart::PolarTrace, 0}).size(), last == Cycle::Manual ? 64 : 32);
    }

    void checkScreen(XYPlot& plot) {
        const QList<QAbstractSeries*> series = plot.chart()->series();
        ASSERT_EQ(series.size(), plot.channelCount());
        for (int i = 0; i < plot.channelCount(); ++i) {
            const auto* xy = qobject_cast<const QXYSeries*>(series[i]);
            ASSERT_NE(xy, nullptr);
            ASSERT_EQ(xy->points(), plot.channel(i).points())
                << plot.titleText().toStdString() << " channel " << i << " on screen";
        }
    }

    void checkAfterCycle() {
        const ChartContents shown = contentsOf(form);
        checkCounts(shown);
        ASSERT_EQ(firstDifference(shown, expectedCharts()), "");
        checkScreen(*form.iXYPlot1);
        checkScreen(*form.iXYPlot2);
        checkScreen(*form.iXYPlot3);

        const BeamformingEngine& e = form.engine();
        ASSERT_EQ(e.active, shadow->active);
        ASSERT_EQ(e.selected, shadow->selected);

        ASSERT_EQ(litLamps(*form.iLedMatrix1),
                  std::vector<int>{*sectorOf(form.iKnob2->position())});
        ASSERT_EQ(litLamps(*form.iLedMatrix2),
                  std::vector<int>{*sectorOf(form.iKnob1->position())});
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    TDeviceSelector dialog;
    std::mt19937_64 random;
    std::unique_ptr<BeamformingEngine> shadow = std::make_unique<BeamformingEngine>();
    RecordingPort discard;  // the shadow's charts; emptied after each use
    Cycle last = Cycle::None;
    long realTicks = 0;
};

TEST_F(ConsoleSoak, RandomOperatorInAutoAdaptation) {
    const long cycles = environmentNumber("SOAK_CYCLES", kDefaultCycles);
    const auto seed = static_cast<std::uint64_t>(environmentNumber("SOAK_SEED", 20120801));
    random.seed(seed);
    RecordProperty("seed", std::to_string(seed));
    std::cout << "soak: " << cycles << " cycles, SOAK_SEED=" << seed << std::endl;

    flipSwitch();
    ASSERT_TRUE(form.iSwitchRocker2->isActive());
    long warmResident = 0;
    for (long cycle = 1; cycle <= cycles; ++cycle) {
        operatorActs();
        if (HasFatalFailure()) break;
        ChartFlushWatch watch{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
        runCycle();
        waitForScreen(watch);
        checkAfterCycle();
        discard.calls.clear();
        if (HasFailure()) {
            ADD_FAILURE() << "after cycle " << cycle << " of seed " << seed;
            break;
        }
        if (cycle == kWarmUpCycles) warmResident = residentBytes();
    }
    std::cout << "soak: " << realTicks << " ticks of the timer came in between" << std::endl;

    if (cycles > kWarmUpCycles && residentSizeIsMeaningful() && !HasFailure()) {
        const long endResident = residentBytes();
        std::cout << "soak: resident " << warmResident / 1024 << " KiB after " << kWarmUpCycles
                  << " cycles, " << endResident / 1024 << " KiB at the end" << std::endl;
        EXPECT_LE(endResident - warmResident, kRssMarginBytes);
    }
}

}  // namespace
