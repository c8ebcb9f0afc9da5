/*
 * Gives each form test a window that is shown and exposed, plus helpers to find scroll bars by
 * number, map the Chart enum to a plot, wait for the three charts to draw and click the calcul
 * button. ChartContents maps keyed by chart and channel come either from the plots on screen or
 * from replaying the calls a fresh BeamformingEngine made to a RecordingPort during one manual or
 * scan cycle, so tests can compare the window against the engine alone.
 */
#include "form_fixture.h"

#include <QSignalSpy>
#include <QTest>

#include "beamforming_engine.h"
#include "chart_flush_watch.h"

void FormTest::SetUp() {
    form.show();
    // Every test starts with the form shown and exposed, and a failed wait stops the test before
    // any check.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

QScrollBar* FormTest::bar(int number) {
    return form.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(number));
}

XYPlot& FormTest::plot(Chart chart) {
    switch (chart) {
        case Chart::iXYPlot1:
            return *form.iXYPlot1;
        case Chart::iXYPlot2:
            return *form.iXYPlot2;
        case Chart::iXYPlot3:
            return *form.iXYPlot3;
    }
    // Reached only for a value outside the three cases, and falls back to iXYPlot1.
    return *form.iXYPlot1;
}

void FormTest::waitForCharts() {
    ChartFlushWatch watch{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    ASSERT_TRUE(watch.wait(5000)) << "the charts never drew";
}

void FormTest::clickCalcul() {
    QTest::mouseClick(form.Button2, Qt::LeftButton);
}

// Each call's list is created on first use; Clear empties it and any other call appends one point,
// so only the points after the last Clear remain. For example, Clear, (1,2), Clear, (3,4) leaves
// [(3,4)].
ChartContents replay(const RecordingPort& port) {
    ChartContents contents;
    for (const ChartCall& call : port.calls) {
        QList<QPointF>& points = contents[{call.chart, call.channel}];
        if (call.op == ChartCall::Op::Clear) {
            points.clear();
        } else {
            points.append(QPointF(call.x, call.y));
        }
    }
    return contents;
}

// Reads every channel of iXYPlot1 but only channel 0 of iXYPlot2 and of iXYPlot3.
ChartContents contentsOf(TForm1& form) {
    ChartContents contents;
    for (int i = 0; i < form.iXYPlot1->channelCount(); ++i) {
        contents[{Chart::iXYPlot1, i}] = form.iXYPlot1->channel(i).points();
    }
    contents[{Chart::iXYPlot2, 0}] = form.iXYPlot2->channel(0).points();
    contents[{Chart::iXYPlot3, 0}] = form.iXYPlot3->channel(0).points();
    return contents;
}

ChartContents freshManual(const OperatorSettings& settings) {
    auto engine = std::make_unique<BeamformingEngine>();
    RecordingPort port;
    engine->manualCycle(settings, port);
    return replay(port);
}

ChartContents freshScan(const OperatorSettings& settings, int first, int last, int jammer) {
    auto engine = std::make_unique<BeamformingEngine>();
    engine->selectedFirst = first;
    engine->selectedLast = last;
    engine->selectedJammer = jammer;
    RecordingPort port;
    engine->scanCycle(settings, port);
    ChartContents contents = replay(port);
    // Channels outside the window were cleared and never filled.
    for (int i = 0; i < kShownBeams; ++i)
        contents[{Chart::iXYPlot1, i}];
    return contents;
}
