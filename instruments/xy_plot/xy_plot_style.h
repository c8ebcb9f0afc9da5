#pragma once

#include <QColor>
#include <QFont>
#include <QPen>

#include "instruments/xy_plot/xy_plot_theme.h"

class QCategoryAxis;
class QChart;

// One-pixel cosmetic pens keep QPainter on its fast line path: wider or non-cosmetic pens
// (dotted ones above all) are stroked into filled outlines, which costs milliseconds a repaint.
QPen cosmeticPen(const QColor& color, Qt::PenStyle style = Qt::SolidLine);

// The instrument's dark panel look.
void styleChart(QChart* chart);
void styleAxis(QCategoryAxis* axis);
// The colours alone, in either theme; the fonts and the layout stay as they are, so that a
// chart switched to another theme and back is laid out and drawn as before, to the pixel.
void setChartColours(QChart* chart, XYPlotTheme theme);
void setAxisColours(QCategoryAxis* axis, XYPlotTheme theme);
// The type of the axes' graduation labels, for whoever must know their width beforehand; the
// marks' labels are written in it too.
QFont axisLabelsFont();

// The colours of what the plot draws over the chart itself (legend, cursor and readout, the
// marks' label boxes), in one theme.
struct XYPlotOverlayColours {
    QColor legendFrame;
    QColor legendFill;
    QColor legendHeader;
    QColor legendText;
    QColor legendHiddenText;
    QColor cursor;
    QColor readoutFill;
    QColor markLabelBacking;
};
const XYPlotOverlayColours& overlayColours(XYPlotTheme theme);

// A colour the owner chose for the dark panel, as it is drawn in the theme: unchanged on the
// dark one; on the light one darkened, its hue kept, until text in it reads on white (a contrast
// of 4.5:1 at least).
QColor readableColour(const QColor& color, XYPlotTheme theme);
