#pragma once

#include <QColor>
#include <QFont>
#include <QPen>

class QCategoryAxis;
class QChart;

// One-pixel cosmetic pens keep QPainter on its fast line path: wider or non-cosmetic pens
// (dotted ones above all) are stroked into filled outlines, which costs milliseconds a repaint.
QPen cosmeticPen(const QColor& color, Qt::PenStyle style = Qt::SolidLine);

// The instrument's dark panel look.
void styleChart(QChart* chart);
void styleAxis(QCategoryAxis* axis);
// The type of the axes' graduation labels, for whoever must know their width beforehand; the
// marks' labels are written in it too.
QFont axisLabelsFont();
