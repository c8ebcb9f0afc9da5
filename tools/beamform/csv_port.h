#pragma once

#include <string>
#include <string_view>

#include "engine/chart_port.h"
#include "io/text_output.h"

// The console's name of the chart, which the CSV's chart column carries: iXYPlot1, 2 or 3.
std::string_view csvChartName(Chart chart);

// The shortest text that reads back as the same double.
std::string_view shortestText(double value, char (&buffer)[32]);

// Writes every chart call as one CSV line, op,chart,channel,x,y, each number the shortest text
// that reads back as the same double. Lines go to the output as they come; the header goes
// first.
class CsvPort : public ChartPort {
public:
    explicit CsvPort(TextOutput& out);
    void clearChannel(Chart chart, int channel) override;
    void addPoint(Chart chart, int channel, double x, double y) override;

private:
    TextOutput& out_;
    std::string line_;  // reused: a cycle's hundreds of lines allocate once
};
