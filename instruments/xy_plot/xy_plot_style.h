#pragma once

#include <QColor>
#include <QPen>

class QCategoryAxis;
class QChart;

// One-pixel cosmetic pens keep QPainter on its fast line path: wider or non-cosmetic pens
// (dotted ones above all) are stroked into filled outlines, which costs milliseconds a repaint.
QPen cosmeticPen(const QColor& color, Qt::PenStyle style = Qt::SolidLine);

// The instrument's dark panel look.
void styleChart(QChart* chart);
void styleAxis(QCategoryAxis* axis);
