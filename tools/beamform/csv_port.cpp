/*
 * Turns the engine's chart calls into CSV text. csvChartName gives each chart its console name,
 * and shortestText formats doubles with std::to_chars. CsvPort writes its header when it is
 * constructed, then one line per call, reusing line_ as its buffer.
 */
#include "tools/beamform/csv_port.h"

#include <charconv>

std::string_view csvChartName(Chart chart) {
    switch (chart) {
        case Chart::BeamPatterns:
            return "iXYPlot1";
        case Chart::Envelope:
            return "iXYPlot2";
        case Chart::PolarTrace:
            return "iXYPlot3";
    }
    // Reached only for a Chart value outside the three enumerators, so the function still returns
    // a name.
    return "?";
}

std::string_view shortestText(double value, char (&buffer)[32]) {
    // Without a format argument, std::to_chars gives the shortest text that reads back as the same
    // double. That text is at most 24 characters, so 32 is enough.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

CsvPort::CsvPort(TextOutput& out) : out_(out) {
    out_.write("op,chart,channel,x,y\n");
}

void CsvPort::clearChannel(Chart chart, int channel) {
    line_ = "clear,";
    line_ += csvChartName(chart);
    // A clear line leaves x and y empty, so every line has the header's five columns.
    line_ += ',' + std::to_string(channel) + ",,\n";
    out_.write(line_);
}

void CsvPort::addPoint(Chart chart, int channel, double x, double y) {
    char number[32];
    line_ = "add,";
    line_ += csvChartName(chart);
    line_ += ',' + std::to_string(channel) + ',';
    // x and y share one buffer. The view of x is appended into line_ before shortestText
    // overwrites the buffer for y.
    line_ += shortestText(x, number);
    line_ += ',';
    line_ += shortestText(y, number);
    line_ += '\n';
    out_.write(line_);
}
