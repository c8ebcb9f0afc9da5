#pragma once

#include <string>
#include <string_view>

#include "engine/chart_port.h"

// The console's name of the chart, which the CSV's chart column carries: iXYPlot1, 2 or 3.
std::string_view csvChartName(Chart chart);

// Writes every chart call as one CSV line, op,chart,channel,x,y, each number the shortest
// text that reads back as the same double. Collects into a string so that nothing reaches
// the terminal until the whole run has succeeded.
class CsvPort : public ChartPort {
public:
    CsvPort();
    void clearChannel(Chart chart, int channel) override;
    void addPoint(Chart chart, int channel, double x, double y) override;
    const std::string& text() const { return text_; }

private:
    void appendNumber(double value);
    std::string text_;
};
