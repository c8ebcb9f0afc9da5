#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QPointF>
#include <QScrollBar>
#include <map>
#include <utility>

#include "TForm1.h"
#include "chart_port.h"
#include "recording_port.h"

// A shown main window, fresh for every test.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;

    // ScrollBar1 .. ScrollBar32 by number.
    QScrollBar* bar(int number);
    XYPlot& plot(Chart chart);
    // Waits until the three charts have drawn what the last cycle sent them.
    void waitForCharts();
    void clickCalcul();

    TForm1 form;
};

// What every channel of the three charts holds, keyed by chart and channel index.
using ChartContents = std::map<std::pair<Chart, int>, QList<QPointF>>;

// The channels as a recording port saw them: each clear empties, each point appends.
ChartContents replay(const RecordingPort& port);
// The 18 channels of the window's charts as they stand.
ChartContents contentsOf(TForm1& form);
// The charts a fresh engine would show after the given cycles.
ChartContents freshManual(const OperatorSettings& settings);
ChartContents freshScan(const OperatorSettings& settings, int first, int last, int jammer);
