#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

// The legend of an XYPlot: a compact table of the channels shown in it, with a value column
// while the data cursor is on. It flows into more columns when the rows do not fit the height.
class XYPlotLegend {
public:
    struct Entry {
        QString title;
        QColor color;
        QString value;  // empty unless the cursor reads the channel
    };

    XYPlotLegend(const QFont& font, const QFont& headerFont);

    void setEntries(std::vector<Entry> entries, bool showValues);
    bool isEmpty() const { return entries_.empty(); }
    // The size the legend takes when given at most maxHeight pixels of height.
    QSizeF size(double maxHeight) const;
    void paint(QPainter& painter, const QRectF& area) const;

private:
    int rowsPerColumn(double maxHeight) const;
    double columnWidth() const;
    double valueWidth() const;

    QFont font_;
    QFont headerFont_;
    std::vector<Entry> entries_;
    bool showValues_ = false;
};
