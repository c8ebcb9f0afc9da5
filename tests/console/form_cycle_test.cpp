// The start state, "calcul", the settings a cycle reads, and the knobs' selection.
#include <QChart>
#include <QTest>
#include <QTimer>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/beamforming_engine.h"
#include "tests/support/form_fixture.h"

namespace {

using FormCycleTest = FormTest;

TEST_F(FormCycleTest, StartsInManualModeWithEmptyChartsAndSectorZero) {
    QTest::qWait(0);  // a cycle queued at start-up would have run by now
    // Each entry is keyed by a chart and a channel index; all must be empty before any cycle.
    for (const auto& [key, points] : contentsOf(form)) {
        EXPECT_TRUE(points.isEmpty()) << chartRoleName(key.first) << " " << key.second;
    }
    EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{0});
    EXPECT_EQ(litLamps(*form.iLedMatrix2), std::vector<int>{0});
    EXPECT_FALSE(form.iSwitchRocker2->isActive());
    EXPECT_FALSE(form.Timer1->isActive());
    // One cycle a second while the switch runs; the precise timer type keeps that interval from
    // being coarsened.
    EXPECT_EQ(form.Timer1->interval(), 1000);
    EXPECT_EQ(form.Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_FALSE(form.CheckBox2->isChecked());
    // Bars are numbered from 1 in pairs: beam g's amplitude is bar 2g+1 and its phase bar 2g+2, so
    // beam 0 uses bars 1 and 2.
    for (int g = 0; g < 16; ++g) {
        EXPECT_EQ(bar(2 * g + 1)->value(), -100);
        EXPECT_EQ(bar(2 * g + 2)->value(), 45);
    }
    EXPECT_EQ(form.iKnob1->position(), 0.0);
    EXPECT_EQ(form.iKnob2->position(), 0.0);
    const BeamformingEngine& e = form.engine();
    // Both windows start on beams 0 to 2 with beam 0 as the jammer, as sector 0 gives.
    EXPECT_EQ(e.active, (BeamWindow{0, 2, 0}));
    EXPECT_EQ(e.selected, (BeamWindow{0, 2, 0}));
}

TEST_F(FormCycleTest, CalculShowsWhatTheEngineComputes) {
    clickCalcul();
    const ChartContents shown = contentsOf(form);
    // Compared with freshManual for the default settings; the counts below then pin 32 points for
    // each beam and for the envelope, and 64 for the polar trace.
    EXPECT_EQ(shown, freshManual(OperatorSettings{}));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(shown.at({Chart::BeamPatterns, i}).size(), 32);
    EXPECT_EQ(shown.at({Chart::Envelope, 0}).size(), 32);
    EXPECT_EQ(shown.at({Chart::PolarTrace, 0}).size(), 64);
    // And it reaches the screen, not only the channel lists.
    waitForCharts();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(form.iXYPlot1->displayedCount(i), 32);
    EXPECT_EQ(form.iXYPlot2->displayedCount(0), 32);
    EXPECT_EQ(form.iXYPlot3->displayedCount(0), 64);
}

TEST_F(FormCycleTest, TwoCalculsInARowShowTheSame) {
    clickCalcul();
    const ChartContents first = contentsOf(form);
    clickCalcul();
    EXPECT_EQ(contentsOf(form), first);
}

// Whether two curves are the same numbers, point for point (QPointF's own == is fuzzy).
bool sameCurve(const QList<QPointF>& a, const QList<QPointF>& b) {
    // Passing both ranges also makes differing lengths unequal; NaN levels count as equal because
    // NaN == NaN is false.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](QPointF p, QPointF q) {
        return p.x() == q.x() && (p.y() == q.y() || (std::isnan(p.y()) && std::isnan(q.y())));
    });
}

// A series takes new points only from a calcul that changed them: a replace costs Qt Charts a
// stroked outline of the curve and the chart a repaint.
TEST_F(FormCycleTest, ACalculReplacesOnlyTheCurvesItChanged) {
    clickCalcul();
    waitForCharts();
    std::map<std::pair<Chart, int>, int> replaced;
    for (const Chart chart : {Chart::BeamPatterns, Chart::Envelope, Chart::PolarTrace}) {
        const QList<QAbstractSeries*> series = plot(chart).chart()->series();
        for (qsizetype i = 0; i < series.size(); ++i) {
            const std::pair<Chart, int> key{chart, static_cast<int>(i)};
            replaced[key] = 0;
            // Counts pointsReplaced per series from here on, so a later calcul shows which curves
            // it actually rewrote.
            QObject::connect(static_cast<QXYSeries*>(series[i]), &QXYSeries::pointsReplaced,
                             [&replaced, key] { ++replaced[key]; });
        }
    }
    // 16 beam patterns, the envelope and the polar trace make 18 series.
    ASSERT_EQ(replaced.size(), 18U);

    clickCalcul();
    waitForCharts();
    for (const auto& [key, count] : replaced)
        EXPECT_EQ(count, 0) << chartRoleName(key.first) << " " << key.second << ", same points";

    // The third beam's phase, one step from the keyboard: its pattern and the sums change.
    const ChartContents before = contentsOf(form);
    const int phase = bar(6)->value();
    // PageDown moves by the page step; the test only needs the value to change.
    QTest::keyClick(bar(6), Qt::Key_PageDown);
    ASSERT_NE(bar(6)->value(), phase);
    clickCalcul();
    waitForCharts();
    const ChartContents after = contentsOf(form);
    int changed = 0;
    for (const auto& [key, count] : replaced) {
        // sameCurve, not QPointF's fuzzy ==, decides which curves changed, so a tiny change still
        // counts as one replacement.
        const bool differs = !sameCurve(before.at(key), after.at(key));
        changed += differs ? 1 : 0;
        EXPECT_EQ(count, differs ? 1 : 0) << chartRoleName(key.first) << " " << key.second;
        EXPECT_EQ(plot(key.first).displayedCount(key.second), after.at(key).size());
    }
    EXPECT_GT(changed, 0);
    // If every curve changed, the case could not tell a selective replace from replacing
    // everything.
    EXPECT_LT(changed, 18) << "no curve kept: the case shows nothing";
}

// Every slider set to a value of its own, so that a slider read for the wrong beam or the wrong
// quantity shows up.
OperatorSettings distinctSettings(bool window, bool analysis) {
    OperatorSettings s;
    s.windowOn = window;
    s.interferenceAnalysis = analysis;
    for (std::size_t g = 0; g < 16; ++g) {
        // Beam 0 gets -100 and 90, beam 15 gets -55 and 15: each value appears only once per
        // quantity.
        s.amplitudePosition[g] = -100 + 3 * static_cast<int>(g);
        s.phasePosition[g] = 90 - 5 * static_cast<int>(g);
    }
    return s;
}

TEST_F(FormCycleTest, CycleReadsTheBoxesAndEachBeamsTwoSliders) {
    for (bool window : {false, true}) {
        for (bool analysis : {false, true}) {
            SCOPED_TRACE(testing::Message() << "window " << window << " analysis " << analysis);
            const OperatorSettings wanted = distinctSettings(window, analysis);
            form.CheckBox1->setChecked(window);
            form.CheckBox2->setChecked(analysis);
            for (int g = 0; g < 16; ++g) {
                bar(2 * g + 1)->setValue(wanted.amplitudePosition[static_cast<std::size_t>(g)]);
                bar(2 * g + 2)->setValue(wanted.phasePosition[static_cast<std::size_t>(g)]);
            }
            // The form must read back exactly the values set, before any cycle runs.
            EXPECT_TRUE(form.operatorSettings() == wanted);
            clickCalcul();
            EXPECT_EQ(contentsOf(form), freshManual(wanted));
        }
    }
}

TEST_F(FormCycleTest, ASliderOrABoxActsOnlyAtTheNextCycle) {
    clickCalcul();
    const ChartContents before = contentsOf(form);
    // A click at (6, 12) falls on the box's indicator, which toggles it as an operator's click
    // does.
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(6, 12));
    ASSERT_TRUE(form.CheckBox1->isChecked());
    form.CheckBox2->setChecked(true);
    // A single step from -100 gives -99 on bar 5, which is beam 2's amplitude.
    bar(5)->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // as the operator's arrow
    bar(6)->setValue(0);
    QTest::qWait(0);
    EXPECT_EQ(contentsOf(form), before);

    clickCalcul();
    OperatorSettings now;
    now.windowOn = true;
    now.interferenceAnalysis = true;
    // Only beam 2 was moved, so every other slider keeps its default here.
    now.amplitudePosition[2] = -99;
    now.phasePosition[2] = 0;
    EXPECT_EQ(contentsOf(form), freshManual(now));
    EXPECT_NE(contentsOf(form), before);
}

struct KnobCase {
    double position;
    int lamp;  // -1: none
    int first, last;
};

// The smallest double above 90, used to check the knob's clamp.
const double kAbove90 = std::nextafter(90.0, 100.0);

// The knob clamps into 0..90, so only in-range positions reach the handler from the knob.
const KnobCase kKnobCases[] = {
    {0.0, 0, 0, 2},       {5.625, 0, 0, 2},     {std::nextafter(5.625, 6.0), 1, 1, 3},
    {11.25, 2, 2, 4},     {30.0, 5, 5, 7},      {56.25, 9, 9, 11},
    {56.5, 10, 10, 12},   {73.125, 13, 13, 15}, {78.75, 14, 13, 15},
    {84.375, 15, 13, 15}, {90.0, 15, 13, 15},
};

TEST_F(FormCycleTest, TargetKnobLightsOneLampAndSetsTheBeamWindow) {
    for (const KnobCase& c : kKnobCases) {
        SCOPED_TRACE(c.position);
        form.iKnob2->setPosition(c.position == 0.0 ? 1.0 : 0.0);  // so the next set is a change
        form.iKnob2->setPosition(c.position);
        EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{c.lamp});
        EXPECT_EQ(litLamps(*form.iLedMatrix2), std::vector<int>{0});  // the other row is left
        const BeamformingEngine& e = form.engine();
        EXPECT_EQ(std::tuple(e.active.first, e.active.last), std::tuple(c.first, c.last));
        EXPECT_EQ(std::tuple(e.selected.first, e.selected.last), std::tuple(c.first, c.last));
        // Turning only the target knob must leave the jammer beam at 0 in both windows.
        EXPECT_EQ(std::tuple(e.active.jammer, e.selected.jammer), std::tuple(0, 0));
    }
}

TEST_F(FormCycleTest, JammerKnobLightsOneLampAndSetsTheSuppressedBeam) {
    for (const KnobCase& c : kKnobCases) {
        SCOPED_TRACE(c.position);
        form.iKnob1->setPosition(c.position == 0.0 ? 1.0 : 0.0);
        form.iKnob1->setPosition(c.position);
        EXPECT_EQ(litLamps(*form.iLedMatrix2), std::vector<int>{c.lamp});
        EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{0});
        const BeamformingEngine& e = form.engine();
        EXPECT_EQ(std::tuple(e.active.jammer, e.selected.jammer), std::tuple(c.lamp, c.lamp));
        // The target window keeps its start-up beams 0 to 2 while the jammer moves.
        EXPECT_EQ(std::tuple(e.active.first, e.active.last), std::tuple(0, 2));
    }
}

TEST_F(FormCycleTest, KnobKeysReachTheHandlerAndStartNoCycle) {
    form.iKnob2->setFocus();
    // Thirty PageUps from 0 reach 30.0, so each step is one degree.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(form.iKnob2, Qt::Key_PageUp);
    EXPECT_EQ(form.iKnob2->position(), 30.0);
    EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{5});
    EXPECT_EQ(form.engine().active.first, 5);
    // End drives the knob to its top, 90, in sector 15.
    QTest::keyClick(form.iKnob1, Qt::Key_End);
    EXPECT_EQ(litLamps(*form.iLedMatrix2), std::vector<int>{15});
    EXPECT_EQ(form.engine().selected.jammer, 15);
    // Lets any queued work run, so a cycle started by the keys would have filled the charts.
    QTest::qWait(0);
    for (const auto& [key, points] : contentsOf(form))
        EXPECT_TRUE(points.isEmpty());
}

TEST_F(FormCycleTest, KnobClampsAPositionAbove90IntoSector15) {
    // The handler sees the clamped 90.0, and 90 belongs to sector 15.
    form.iKnob2->setPosition(kAbove90);
    EXPECT_EQ(form.iKnob2->position(), 90.0);
    EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{15});
}

}  // namespace
