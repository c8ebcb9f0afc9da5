/*
 * Test helpers for a shown TForm1. They drive its controls with real mouse clicks, read back what
 * its three charts hold, and rebuild what a fresh engine would show from a RecordingPort.
 * Comparing the two ChartContents maps with firstDifference checks the window against a clean
 * engine. clickCalcul arms a ChartFlushWatch that waitForCharts then needs, so they must be called
 * in that order.
 */
#include "tests/support/form_fixture.h"

#include <QMenuBar>

#include <QTest>
#include <sstream>
#include <string>

#include "engine/beamforming_engine.h"
#include "engine/sector_selection.h"

void FormTest::SetUp() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

QScrollBar* FormTest::bar(int number) {
    return form.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(number));
}

std::vector<QWidget*> FormTest::tabStops() {
    std::vector<QWidget*> stops = {form.iXYPlot1};
    // Each of the 32 scroll bars follows iXYPlot1, before the switch, check boxes, knobs and the
    // other plots.
    for (int n = 1; n <= 32; ++n)
        stops.push_back(bar(n));
    for (QWidget* w : std::initializer_list<QWidget*>{
             form.iSwitchRocker2, form.CheckBox1, form.CheckBox2, form.Button2, form.iKnob2,
             form.iKnob1, form.iXYPlot2, form.iXYPlot3, form.VrStrEdit1}) {
        stops.push_back(w);
    }
    return stops;
}

XYPlot& FormTest::plot(Chart chart) {
    return form.chartAdapter().plot(chart);
}

void FormTest::clickCalcul() {
    // Made before the click: the charts may draw any time after it.
    lastCalculDrawn_.emplace({form.iXYPlot1, form.iXYPlot2, form.iXYPlot3});
    QTest::mouseClick(form.Button2, Qt::LeftButton);
}

void FormTest::chooseDisplayItem(QAction* item) {
    QMenuBar* bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(form.Affichage1->menuAction()).center());
    // The menu must be open before its item can be clicked by geometry; then the test waits until
    // it closes again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Affichage1->isVisible(); }, 5000));
    QTest::mouseClick(form.Affichage1, Qt::LeftButton, {},
                      form.Affichage1->actionGeometry(item).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Affichage1->isVisible(); }, 5000));
}

void FormTest::waitForCharts() {
    // Calling this without an earlier clickCalcul fails here instead of waiting on nothing.
    ASSERT_TRUE(lastCalculDrawn_) << "no calcul to wait for";
    ASSERT_TRUE(lastCalculDrawn_->wait(5000)) << "the charts never drew";
}

void FormTest::flipSwitch() {
    QTest::mouseClick(form.iSwitchRocker2, Qt::LeftButton, {},
                      form.iSwitchRocker2->rect().center());
}

std::vector<int> litLamps(const LedMatrix& row) {
    std::vector<int> lit;
    for (int k = 0; k < row.colCount(); ++k) {
        // Only row 0 of the matrix is read.
        if (row.indicatorActive(0, k)) lit.push_back(k);
    }
    return lit;
}

ChartContents replay(const RecordingPort& port) {
    ChartContents contents;
    // Keys are made first so the map has the same channels as contentsOf, even for channels the
    // port never reached.
    for (int i = 0; i < kShownBeams; ++i)
        contents[{Chart::BeamPatterns, i}];
    contents[{Chart::Envelope, 0}];
    contents[{Chart::PolarTrace, 0}];
    for (const ChartCall& call : port.calls) {
        QList<QPointF>& points = contents[{call.chart, call.channel}];
        // Calls are replayed in order. For example, Clear, a point, Clear, then two points on
        // BeamPatterns channel 3 leaves two points.
        if (call.op == ChartCall::Op::Clear) {
            points.clear();
        } else {
            points.append(QPointF(call.x, call.y));
        }
    }
    return contents;
}

ChartContents contentsOf(TForm1& form) {
    ChartContents contents;
    for (int i = 0; i < form.iXYPlot1->channelCount(); ++i) {
        // The channel count comes from the plot itself, so an extra or missing channel shows up in
        // firstDifference's size check.
        contents[{Chart::BeamPatterns, i}] = form.iXYPlot1->channel(i).points();
    }
    contents[{Chart::Envelope, 0}] = form.iXYPlot2->channel(0).points();
    contents[{Chart::PolarTrace, 0}] = form.iXYPlot3->channel(0).points();
    return contents;
}

ChartContents freshManual(const OperatorSettings& settings) {
    // A new engine per call keeps state from earlier cycles out of the expectation.
    auto engine = std::make_unique<BeamformingEngine>();
    RecordingPort port;
    engine->manualCycle(settings, port);
    return replay(port);
}

ChartContents freshScan(const OperatorSettings& settings, int first, int last, int jammer) {
    auto engine = std::make_unique<BeamformingEngine>();
    // The selection is given directly here, not derived from knob positions as in freshCycle.
    engine->selected = {first, last, jammer};
    RecordingPort port;
    engine->scanCycle(settings, port);
    return replay(port);
}

RecordingPort freshCycle(const TForm1& form, CycleKind kind) {
    auto engine = std::make_unique<BeamformingEngine>();
    NoLamps none;
    // Both knobs are applied before the cycle, as the window's handlers did, with NoLamps so no
    // lamp row is touched.
    selectTarget(*engine, form.iKnob2->position(), none);
    selectJammer(*engine, form.iKnob1->position(), none);
    RecordingPort port;
    if (kind == CycleKind::Manual) {
        engine->manualCycle(form.operatorSettings(), port);
    } else {
        engine->scanCycle(form.operatorSettings(), port);
    }
    return port;
}

std::string firstDifference(const ChartContents& shown, const ChartContents& wanted) {
    // With equal sizes, finding every wanted key in shown proves that the key sets are the same.
    if (shown.size() != wanted.size()) {
        return "channel sets differ: " + std::to_string(shown.size()) + " shown, " +
               std::to_string(wanted.size()) + " wanted";
    }
    for (const auto& [key, points] : wanted) {
        const auto it = shown.find(key);
        std::ostringstream where;
        where << chartRoleName(key.first) << " channel " << key.second << ": ";
        if (it == shown.end()) return where.str() + "missing";
        const QList<QPointF>& got = it->second;
        if (got.size() != points.size()) {
            where << got.size() << " points shown, " << points.size() << " wanted";
            return where.str();
        }
        for (qsizetype i = 0; i < points.size(); ++i) {
            // The first mismatch ends the search and yields one line, such as "… channel 2: point
            // 5 is (x, y), wanted (x', y')".
            if (got[i] != points[i]) {
                where << "point " << i << " is (" << got[i].x() << ", " << got[i].y()
                      << "), wanted (" << points[i].x() << ", " << points[i].y() << ")";
                return where.str();
            }
        }
    }
    return {};
}
