/*
 * Lays out and paints a framed legend of channel entries under a header row, optionally with a
 * right-aligned value column, and maps a point back to an entry. setEntries replaces the content.
 * boxSize, paint and entryAt each recompute the rows per column from a height and the column width
 * from the fonts and entries. They therefore agree only when given the same height, with nothing
 * changed in between. Entries fill a column from top to bottom, then continue in the next column.
 */
#include "instruments/xy_plot/xy_plot_legend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "instruments/xy_plot/xy_plot_style.h"

namespace {
// Padding inside the frame, length of the marker line, gap between marker, title and value, and
// gap between columns, all in pixels.
constexpr double kPad = 4.0;
constexpr double kMarker = 12.0;
constexpr double kGap = 4.0;
constexpr double kColumnGap = 8.0;
const QString kChannelHeader = QStringLiteral("Channel");
const QString kValueHeader = QStringLiteral("Value");
}  // namespace

XYPlotLegend::XYPlotLegend(const QFont& font, const QFont& headerFont)
    : font_(font), headerFont_(headerFont) {}

void XYPlotLegend::setEntries(std::vector<Entry> entries, bool showValues) {
    entries_ = std::move(entries);
    showValues_ = showValues;
}

double XYPlotLegend::valueWidth() const {
    if (!showValues_) return 0.0;
    const QFontMetricsF fm(font_);
    // The value column starts at the header's width, so the "Value" header always fits above it.
    double w = QFontMetricsF(headerFont_).horizontalAdvance(kValueHeader);
    for (const Entry& e : entries_)
        w = std::max(w, fm.horizontalAdvance(e.value));
    // The column is never narrower than "-00.00", even when every value is shorter or empty.
    return std::max(w, fm.horizontalAdvance(QStringLiteral("-00.00")));
}

double XYPlotLegend::columnWidth() const {
    const QFontMetricsF fm(font_);
    // The "Channel" header spans the marker and gap as well, so the titles alone need only the
    // header's width minus those two.
    double titles = QFontMetricsF(headerFont_).horizontalAdvance(kChannelHeader) - kMarker - kGap;
    for (const Entry& e : entries_)
        titles = std::max(titles, fm.horizontalAdvance(e.title));
    double w = kMarker + kGap + std::ceil(titles);
    // Two gaps separate the longest title from the value column.
    if (showValues_) w += kGap * 2 + std::ceil(valueWidth());
    return w;
}

int XYPlotLegend::rowsPerColumn(double maxHeight) const {
    const double row = QFontMetricsF(font_).height();
    const double header = QFontMetricsF(headerFont_).height() + 2.0;
    // For example, with a height of 200, padding of 4, a header of 16 + 2 and rows of 16: (200 - 8
    // - 18) / 16 = 10.875, which truncates to 10 rows.
    const int fit = static_cast<int>((maxHeight - 2 * kPad - header) / row);
    // At least one row, even in a box too short for any, so that callers can divide by the result.
    return std::max(1, fit);
}

QSizeF XYPlotLegend::boxSize(double maxHeight) const {
    if (entries_.empty()) return {0.0, 0.0};
    const int n = static_cast<int>(entries_.size());
    // Limited to the entry count, so three entries get a three-row box, not a tall empty one.
    const int rows = std::min(n, rowsPerColumn(maxHeight));
    // Rounds the division up; 23 entries at 10 rows give 3 columns, the last holding 3.
    const int columns = (n + rows - 1) / rows;
    const double row = QFontMetricsF(font_).height();
    const double header = QFontMetricsF(headerFont_).height() + 2.0;
    return {2 * kPad + columns * columnWidth() + (columns - 1) * kColumnGap,
            2 * kPad + header + rows * row};
}

void XYPlotLegend::paint(QPainter& p, const QRectF& area, XYPlotTheme theme) const {
    if (entries_.empty()) return;
    const XYPlotOverlayColours& colours = overlayColours(theme);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colours.legendFrame, 1.0));
    p.setBrush(colours.legendFill);
    // Inset by half a pixel so that the 1-pixel frame lies fully inside the area.
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));

    const QFontMetricsF fm(font_);
    const double row = fm.height();
    const double header = QFontMetricsF(headerFont_).height() + 2.0;
    const int rows = std::min(static_cast<int>(entries_.size()), rowsPerColumn(area.height()));
    const double colWidth = columnWidth();
    const int n = static_cast<int>(entries_.size());
    for (int first = 0, col = 0; first < n; first += rows, ++col) {
        const double x = area.left() + kPad + col * (colWidth + kColumnGap);
        double y = area.top() + kPad;
        p.setFont(headerFont_);
        p.setPen(colours.legendHeader);
        p.drawText(QRectF(x, y, colWidth, header), Qt::AlignLeft | Qt::AlignTop, kChannelHeader);
        if (showValues_) {
            p.drawText(QRectF(x, y, colWidth, header), Qt::AlignRight | Qt::AlignTop, kValueHeader);
        }
        y += header;
        p.setFont(font_);
        for (int i = first; i < std::min(n, first + rows); ++i, y += row) {
            const Entry& e = entries_[static_cast<std::size_t>(i)];
            // The marker's y is rounded and then offset by half a pixel, placing it on a pixel
            // centre rather than between rows of pixels.
            const double mid = std::round(y + row / 2.0) + 0.5;
            // A hidden channel keeps its row, dimmed, so that a click brings it back.
            QColor marker = e.color;
            if (!e.shown) marker.setAlpha(70);
            p.setPen(QPen(marker, 2.0));
            p.drawLine(QPointF(x, mid), QPointF(x + kMarker, mid));
            p.setPen(e.shown ? colours.legendText : colours.legendHiddenText);
            const QRectF text(x + kMarker + kGap, y, colWidth - kMarker - kGap, row);
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, e.title);
            if (showValues_) {
                // The value is drawn in the channel's full colour, even when the channel is
                // hidden.
                p.setPen(e.color);
                p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, e.value);
            }
        }
    }
    p.restore();
}

// The point is taken relative to the legend's own top-left corner, with the area's height deciding
// the rows just as in paint().
int XYPlotLegend::entryAt(const QPointF& point, const QSizeF& area) const {
    if (entries_.empty()) return -1;
    const double row = QFontMetricsF(font_).height();
    const double header = QFontMetricsF(headerFont_).height() + 2.0;
    const int rows = std::min(static_cast<int>(entries_.size()), rowsPerColumn(area.height()));
    const double columnStep = columnWidth() + kColumnGap;
    const double fromLeft = point.x() - kPad;
    const double fromTop = point.y() - kPad - header;
    if (fromLeft < 0 || fromTop < 0) return -1;
    // A point to the right of the last column yields a column index with no entries, which the
    // final bounds check turns into -1.
    const int column = static_cast<int>(fromLeft / columnStep);
    // The gap between two columns belongs to neither.
    if (fromLeft - column * columnStep > columnWidth()) return -1;
    // For example, with a 16-pixel row, a point 40 pixels below the header falls in row 2.
    const int rowIndex = static_cast<int>(fromTop / row);
    if (rowIndex >= rows) return -1;
    const int entry = column * rows + rowIndex;
    // The last column may be only partly filled, so a row below its final entry finds nothing.
    return entry < static_cast<int>(entries_.size()) ? entry : -1;
}
