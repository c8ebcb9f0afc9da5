/*
 * Writes channels as CSV text to a device. When every channel's abscissae are finite and strictly
 * rising, and all of them lie among the abscissae of the channel with the most points, one wide
 * table results: an x column, an optional derived column, and one column per channel, left empty
 * where that channel has no point. Otherwise each point gets its own row, tagged with its
 * channel's name and title. Numbers are written in their shortest round-trip form.
 */
#include "instruments/xy_plot/xy_plot_csv.h"

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Quotes only text holding a comma, quote or line break, doubling inner quotes: a"b becomes
// "a""b".
QByteArray quoted(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') &&
        !bytes.contains('\r')) {
        return bytes;
    }
    return '"' + bytes.replace('"', "\"\"") + '"';
}

// An empty channel rises; a single point must still be finite.
bool rises(const QList<QPointF>& points) {
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (!std::isfinite(points[i].x())) return false;
        if (i > 0 && !(points[i].x() > points[i - 1].x())) return false;
    }
    return true;
}

// The abscissae every channel draws from, rising, when one channel holds them all and each
// channel's rise; none otherwise.
std::optional<QList<double>> sharedAbscissae(const std::vector<XYPlotCsvChannel>& channels) {
    const XYPlotCsvChannel* widest = nullptr;
    for (const XYPlotCsvChannel& c : channels) {
        if (!rises(c.points)) return std::nullopt;
        // On a tie in size, the first channel listed stays the widest.
        if (widest == nullptr || c.points.size() > widest->points.size()) widest = &c;
    }
    QList<double> xs;
    // With no channels the wide table is only its header.
    if (widest == nullptr) return xs;
    for (const QPointF& p : widest->points)
        xs.push_back(p.x());
    for (const XYPlotCsvChannel& c : channels) {
        for (const QPointF& p : c.points) {
            // The binary search is valid because the widest channel's abscissae were just checked
            // to rise.
            if (!std::binary_search(xs.cbegin(), xs.cend(), p.x())) return std::nullopt;
        }
    }
    return xs;
}

void writeWide(QIODevice& device, const std::vector<XYPlotCsvChannel>& channels,
               const QList<double>& xs, const XYPlotReadout& readout) {
    // The derived column appears only when it has a name and a function to fill it.
    const bool derived = !readout.derivedColumn.isEmpty() && readout.derived;
    QByteArray text = "x";
    if (derived) text += ',' + quoted(readout.derivedColumn);
    for (const XYPlotCsvChannel& c : channels)
        text += ',' + quoted(c.title);
    text += '\n';
    // Each channel's points rise through the same abscissae: one cursor per channel.
    std::vector<qsizetype> next(channels.size(), 0);
    for (double x : xs) {
        text += shortestNumber(x);
        if (derived) text += ',' + shortestNumber(readout.derived(x));
        for (std::size_t i = 0; i < channels.size(); ++i) {
            text += ',';
            const QList<QPointF>& points = channels[i].points;
            // Since each channel rises through a subset of xs, its next point is either at this x
            // or later, so one comparison per row decides the cell.
            if (next[i] < points.size() && points[next[i]].x() == x) {
                text += shortestNumber(points[next[i]].y());
                ++next[i];
            }
        }
        text += '\n';
    }
    device.write(text);
}

void writeLong(QIODevice& device, const std::vector<XYPlotCsvChannel>& channels) {
    QByteArray text = "channel,title,x,y\n";
    for (const XYPlotCsvChannel& c : channels) {
        const QByteArray head = quoted(c.name) + ',' + quoted(c.title) + ',';
        for (const QPointF& p : c.points)
            text += head + shortestNumber(p.x()) + ',' + shortestNumber(p.y()) + '\n';
    }
    device.write(text);
}

}  // namespace

QByteArray shortestNumber(double value) {
    // The longest shortest form of a double, such as -2.2250738585072014e-308, is 24 characters,
    // within 32.
    char digits[32];
    // Without a precision to_chars gives the shortest round trip, in the C locale.
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    return QByteArray(digits, static_cast<qsizetype>(result.ptr - digits));
}

void writeXYPlotCsv(QIODevice& device, const std::vector<XYPlotCsvChannel>& channels,
                    const XYPlotReadout& readout) {
    // The wide layout needs shared abscissae; any channel breaking the rule sends all channels to
    // the long layout.
    if (const std::optional<QList<double>> xs = sharedAbscissae(channels)) {
        writeWide(device, channels, *xs, readout);
    } else {
        writeLong(device, channels);
    }
}
