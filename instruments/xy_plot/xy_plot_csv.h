#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

#include "instruments/xy_plot/xy_plot_readout.h"

class QIODevice;

// One channel's points as the CSV writer sees them: the ones on screen.
struct XYPlotCsvChannel {
    QString name;
    QString title;
    QList<QPointF> points;
};

// Channels whose abscissae all rise and all come from one channel's set make one row per x: x,
// the readout's derived column if it has one, then a column per channel titled by its title,
// empty where that channel has no point. Other data makes one row per point,
// "channel,title,x,y". A header row always. Numbers are the shortest text that reads back as
// the same double, with a point whatever the locale; text is UTF-8.
void writeXYPlotCsv(QIODevice& device, const std::vector<XYPlotCsvChannel>& channels,
                    const XYPlotReadout& readout);

// The shortest text that reads back as exactly `value`, with a point: "0.1", "-80", "1e+300".
QByteArray shortestNumber(double value);
