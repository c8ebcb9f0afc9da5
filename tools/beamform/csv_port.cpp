#include "csv_port.h"

#include <charconv>

CsvPort::CsvPort() : text_("op,chart,channel,x,y\n") {}

void CsvPort::clearChannel(Chart chart, int channel) {
    text_ += "clear,";
    text_ += chartName(chart);
    text_ += ',' + std::to_string(channel) + ",,\n";
}

void CsvPort::addPoint(Chart chart, int channel, double x, double y) {
    text_ += "add,";
    text_ += chartName(chart);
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
