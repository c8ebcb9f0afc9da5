#include "instruments/xy_plot/xy_plot_style.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>

#include "instruments/pixel_font.h"

namespace {

const QColor kChartBackground(22, 22, 26);
const QColor kPlotBackground(0, 0, 0);
const QColor kGrid(58, 58, 64);
const QColor kAxisLine(150, 150, 156);

}  // namespace

QPen cosmeticPen(const QColor& color, Qt::PenStyle style) {
    QPen pen(color, 1.0, style);
    pen.setCosmetic(true);
    return pen;
}

void styleChart(QChart* chart) {
    // The plot paints its own legend, with the cursor readings in it.
    chart->legend()->hide();
    chart->setBackgroundBrush(kChartBackground);
    chart->setBackgroundPen(cosmeticPen(QColor(70, 70, 76)));
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundBrush(kPlotBackground);
    chart->setPlotAreaBackgroundPen(cosmeticPen(QColor(95, 95, 100)));
    chart->setPlotAreaBackgroundVisible(true);
    chart->setTitleFont(pixelFont(QStringLiteral("Arial"), 19, true));
    chart->setTitleBrush(Qt::white);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
}

void styleAxis(QCategoryAxis* axis) {
    axis->setLabelsFont(axisLabelsFont());
    axis->setLabelsColor(Qt::white);
    axis->setTitleFont(pixelFont(QStringLiteral("Arial"), 13, true));
    axis->setTitleBrush(Qt::white);
    axis->setLinePen(cosmeticPen(kAxisLine));
    axis->setGridLinePen(cosmeticPen(kGrid, Qt::DotLine));
    axis->setShadesVisible(false);
}

QFont axisLabelsFont() {
    return pixelFont(QStringLiteral("Tahoma"), 11);
}
