/*
 * Sets the look of a Qt chart and its category axes in a dark or a light theme, and picks the
 * colours the plot draws over the chart. styleChart and styleAxis set fonts, margins and behaviour
 * once and then apply the dark colours. setChartColours and setAxisColours change colours alone,
 * both reading the one ChartColours table that chartColours picks. readableColour darkens an
 * owner's colour for the light theme by measuring its luminance against white.
 */
#include "instruments/xy_plot/xy_plot_style.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <cmath>

#include "instruments/pixel_font.h"

namespace {

// One theme's chart colours; the tables below fill them by position in this field order, so moving
// a field gives every table's colours to other parts.
struct ChartColours {
    QColor background;
    QColor border;
    QColor plotBackground;
    QColor plotBorder;
    QColor title;
    QColor grid;
    QColor axisLine;
    QColor labels;
};

const ChartColours kDarkChart{QColor(22, 22, 26),    QColor(70, 70, 76),    QColor(0, 0, 0),
                              QColor(95, 95, 100),   QColor(255, 255, 255), QColor(58, 58, 64),
                              QColor(150, 150, 156), QColor(255, 255, 255)};
// Paper: the grid light enough to stay behind the traces, the frame and the text near black.
const ChartColours kLightChart{QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255),
                               QColor(90, 90, 96),    QColor(0, 0, 0),       QColor(185, 185, 192),
                               QColor(70, 70, 76),    QColor(0, 0, 0)};

// Any theme but Light gets the dark table.
const ChartColours& chartColours(XYPlotTheme theme) {
    return theme == XYPlotTheme::Light ? kLightChart : kDarkChart;
}

// WCAG 2's relative luminance of an sRGB colour.
double luminance(const QColor& color) {
    // Undoes the sRGB curve on a channel in 0..1: linear below 0.04045, a 2.4 power above; 0.5
    // gives about 0.214.
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

}  // namespace

QPen cosmeticPen(const QColor& color, Qt::PenStyle style) {
    // Cosmetic with width 1.0: one device pixel whatever the painter's transform.
    QPen pen(color, 1.0, style);
    pen.setCosmetic(true);
    return pen;
}

void styleChart(QChart* chart) {
    // The plot paints its own legend, with the cursor readings in it.
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setTitleFont(pixelFont(QStringLiteral("Arial"), 19, true));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // The chart starts in the screen's dark colours; a later setChartColours changes only colours,
    // leaving the font and margins set here.
    setChartColours(chart, XYPlotTheme::Dark);
}

void setChartColours(QChart* chart, XYPlotTheme theme) {
    const ChartColours& c = chartColours(theme);
    chart->setBackgroundBrush(c.background);
    chart->setBackgroundPen(cosmeticPen(c.border));
    chart->setPlotAreaBackgroundBrush(c.plotBackground);
    chart->setPlotAreaBackgroundPen(cosmeticPen(c.plotBorder));
    chart->setTitleBrush(c.title);
}

void styleAxis(QCategoryAxis* axis) {
    axis->setLabelsFont(axisLabelsFont());
    axis->setTitleFont(pixelFont(QStringLiteral("Arial"), 13, true));
    axis->setShadesVisible(false);
    setAxisColours(axis, XYPlotTheme::Dark);
}

void setAxisColours(QCategoryAxis* axis, XYPlotTheme theme) {
    const ChartColours& c = chartColours(theme);
    axis->setLabelsColor(c.labels);
    axis->setTitleBrush(c.labels);
    axis->setLinePen(cosmeticPen(c.axisLine));
    axis->setGridLinePen(cosmeticPen(c.grid, Qt::DotLine));
}

QFont axisLabelsFont() {
    return pixelFont(QStringLiteral("Tahoma"), 11);
}

// Built once, on the first call; the returned reference stays valid for the life of the program.
// The values fill XYPlotOverlayColours by position, in its field order.
const XYPlotOverlayColours& overlayColours(XYPlotTheme theme) {
    static const XYPlotOverlayColours dark{
        QColor(85, 85, 92),    QColor(8, 8, 10, 235), QColor(0, 255, 255),  QColor(255, 255, 255),
        QColor(120, 120, 128), QColor(90, 200, 255),  QColor(0, 0, 0, 210), QColor(0, 0, 0, 170)};
    // On white the cyan of the dark panel would all but vanish: a deep teal and blue instead.
    static const XYPlotOverlayColours light{QColor(110, 110, 118),      QColor(255, 255, 255, 235),
                                            QColor(0, 95, 115),         QColor(0, 0, 0),
                                            QColor(135, 135, 142),      QColor(0, 90, 170),
                                            QColor(255, 255, 255, 225), QColor(255, 255, 255, 200)};
    return theme == XYPlotTheme::Light ? light : dark;
}

QColor readableColour(const QColor& color, XYPlotTheme theme) {
    // An invalid colour is returned untouched, as is every colour in the dark theme.
    if (theme == XYPlotTheme::Dark || !color.isValid()) return color;
    // 1.05 / (L + 0.05) >= 4.5 against white's luminance of 1.
    constexpr double kDarkEnough = 1.05 / 4.5 - 0.05;
    QColor darker = color;
    // Each step scales red, green and blue by 0.95, keeping their ratios and the alpha; pure
    // yellow (1, 1, 0) starts at 0.928 and first passes the bound after 15 steps. The cap of 100
    // steps leaves at most 0.95^100, about 0.006, of each channel.
    for (int step = 0; step < 100 && luminance(darker) > kDarkEnough; ++step) {
        darker = QColor::fromRgbF(darker.redF() * 0.95f, darker.greenF() * 0.95f,
                                  darker.blueF() * 0.95f, darker.alphaF());
    }
    return darker;
}
