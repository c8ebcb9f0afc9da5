#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QPointF>
#include <QScrollBar>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/TForm1.h"
#include "engine/chart_port.h"
#include "engine/recording_port.h"
#include "instruments/xy_plot/chart_flush_watch.h"

// A shown main window, fresh for every test.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;

    // ScrollBar1 .. ScrollBar32 by number.
    QScrollBar* bar(int number);
    // The window's Tab stops in the design's order, from iXYPlot1 to VrStrEdit1.
    std::vector<QWidget*> tabStops();
    XYPlot& plot(Chart chart);
    // Clicks "calcul"; waitForCharts() then waits until the charts have drawn its cycle.
    void clickCalcul();
    void waitForCharts();
    void flipSwitch();
    // Opens "Affichage" on the menu bar with the mouse and clicks the item.
    void chooseDisplayItem(QAction* item);

    TForm1 form;

private:
    std::optional<ChartFlushWatch> lastCalculDrawn_;
};

// The columns lit in a lamp row.
std::vector<int> litLamps(const LedMatrix& row);

// What every channel of the three charts holds, keyed by chart and channel index.
using ChartContents = std::map<std::pair<Chart, int>, QList<QPointF>>;

// The 18 channels as a recording port left them: each clear empties, each point appends;
// a channel the port never reached is there, empty.
ChartContents replay(const RecordingPort& port);
// The 18 channels of the window's charts as they stand.
ChartContents contentsOf(TForm1& form);
// The charts a fresh engine would show after the given cycles.
ChartContents freshManual(const OperatorSettings& settings);
ChartContents freshScan(const OperatorSettings& settings, int first, int last, int jammer);

// The first channel where the two differ, point by point; empty when they agree. Keeps a
// failure report to one line instead of two dumps of 18 channels.
std::string firstDifference(const ChartContents& shown, const ChartContents& wanted);

enum class CycleKind { Manual, Scan };
// The cycle a fresh engine runs on the window's settings, with the window's knob positions
// applied to it as selections.
RecordingPort freshCycle(const TForm1& form, CycleKind kind);
