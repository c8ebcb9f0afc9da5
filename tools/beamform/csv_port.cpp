#include "beamform/csv_port.h"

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
    return "?";
}

CsvPort::CsvPort() : text_("op,chart,channel,x,y\n") {}

void CsvPort::clearChannel(Chart chart, int channel) {
    text_ += "clear,";
    text_ += csvChartName(chart);
    text_ += ',' + std::to_string(channel) + ",,\n";
}

void CsvPort::addPoint(Chart chart, int channel, double x, double y) {
    text_ += "add,";
    text_ += csvChartName(chart);
    text_ += ',' + std::to_string(channel) + ',';
    appendNumber(x);
    text_ += ',';
    appendNumber(y);
    text_ += '\n';
}

void CsvPort::appendNumber(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}
