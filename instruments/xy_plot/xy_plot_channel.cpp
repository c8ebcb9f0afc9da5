/*
 * Holds one trace's points and its looks: a title cut by boundedPlotText, a colour with an
 * optional light-theme colour, and legend and drawing visibility. Each look setter emits
 * appearanceChanged, but only when the stored value actually changes. Every clear or addXY emits
 * pointsChanged. The static nearestTo picks a point by abscissa for readouts.
 */
#include "instruments/xy_plot/xy_plot_channel.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "instruments/xy_plot/xy_plot_text.h"

XYPlotChannel::XYPlotChannel(const QString& name, QObject* parent)
    : QObject(parent), name_(name), title_(boundedPlotText(name)) {}

// Emits nothing, and the title keeps its own text; only the constructor seeds the title from the
// name.
void XYPlotChannel::setName(const QString& name) {
    name_ = name;
}

void XYPlotChannel::setTitle(const QString& title) {
    const QString bounded = boundedPlotText(title);
    // Compares the cut text, so a longer title whose cut matches the current one emits nothing.
    if (bounded == title_) return;
    title_ = bounded;
    emit appearanceChanged();
}

void XYPlotChannel::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    emit appearanceChanged();
}

void XYPlotChannel::setLightColor(const QColor& color) {
    if (color == lightColor_) return;
    lightColor_ = color;
    emit appearanceChanged();
}

QColor XYPlotChannel::colorIn(XYPlotTheme theme) const {
    // An invalid light colour, as at first, falls back to the channel's own colour.
    return theme == XYPlotTheme::Light && lightColor_.isValid() ? lightColor_ : color_;
}

void XYPlotChannel::setVisibleInLegend(bool visible) {
    if (visible == visibleInLegend_) return;
    visibleInLegend_ = visible;
    emit appearanceChanged();
}

void XYPlotChannel::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    emit appearanceChanged();
}

void XYPlotChannel::clear() {
    points_.clear();
    emit pointsChanged();
}

void XYPlotChannel::addXY(double x, double y) {
    points_.append(QPointF(x, y));
    emit pointsChanged();
}

QPointF XYPlotChannel::point(int i) const {
    if (i < 0 || i >= count()) {
        // With 3 points, asking for 5 reads "point 5 outside 0..2 (3 points)"; with none, "0..-1
        // (0 points)".
        throw std::out_of_range("XYPlotChannel " + name_.toStdString() + ": point " +
                                std::to_string(i) + " outside 0.." + std::to_string(count() - 1) +
                                " (" + std::to_string(count()) + " points)");
    }
    return points_[i];
}

qsizetype XYPlotChannel::nearestTo(const QList<QPointF>& points, double x, double lo, double hi) {
    qsizetype best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double px = points[i].x();
        // The negated test also drops every point when lo or hi is NaN.
        if (!(px >= lo && px <= hi)) continue;  // NaN abscissae too
        const double distance = std::abs(px - x);
        // The strict comparison keeps the first of equals: for x = 2 with abscissae 1 then 3,
        // index 0 wins.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}
