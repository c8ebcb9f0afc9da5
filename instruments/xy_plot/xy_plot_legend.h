#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "instruments/xy_plot/xy_plot_theme.h"

class QPainter;

// The legend of an XYPlot: a compact table of the channels listed in it, with a value column
// while the data cursor is on; a hidden channel stays listed, greyed. It flows into more columns
// when the rows do not fit the height.
class XYPlotLegend {
public:
    struct Entry {
        QString title;
        QColor color;
        QString value;  // empty unless the cursor reads the channel
        bool shown = true;
    };

    XYPlotLegend(const QFont& font, const QFont& headerFont);

    void setEntries(std::vector<Entry> entries, bool showValues);
    bool isEmpty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    // The size the legend takes when given at most maxHeight pixels of height.
    QSizeF boxSize(double maxHeight) const;
    // The entries' colours are drawn as given; the box and the text in the theme's.
    void paint(QPainter& painter, const QRectF& area, XYPlotTheme theme = XYPlotTheme::Dark) const;
    // The entry whose row holds a point given relative to the legend's top left, when it takes
    // the given size; -1 for none (the headers, the margins).
    int entryAt(const QPointF& point, const QSizeF& area) const;

private:
    int rowsPerColumn(double maxHeight) const;
    double columnWidth() const;
    double valueWidth() const;

    QFont font_;
    QFont headerFont_;
    std::vector<Entry> entries_;
    bool showValues_ = false;
};
