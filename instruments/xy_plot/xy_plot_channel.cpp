#include "xy_plot_channel.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

XYPlotChannel::XYPlotChannel(const QString& name, QObject* parent)
    : QObject(parent), name_(name), title_(name) {}

void XYPlotChannel::setName(const QString& name) {
    name_ = name;
}

void XYPlotChannel::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    emit appearanceChanged();
}

void XYPlotChannel::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    emit appearanceChanged();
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
        throw std::out_of_range("XYPlotChannel " + name_.toStdString() + ": point " +
                                std::to_string(i) + " outside 0.." + std::to_string(count() - 1) +
                                " (" + std::to_string(count()) + " points)");
    }
    return points_[i];
}

double XYPlotChannel::valueAt(const QList<QPointF>& points_, double x) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (points_.isEmpty() || !std::isfinite(x)) return none;
    if (points_.size() == 1) return points_.front().x() == x ? points_.front().y() : none;
    // The first segment that spans x; traces need not be sorted (a polar trace turns back).
    for (qsizetype i = 1; i < points_.size(); ++i) {
        const QPointF& a = points_[i - 1];
        const QPointF& b = points_[i];
        const double lo = std::min(a.x(), b.x());
        const double hi = std::max(a.x(), b.x());
        if (x < lo || x > hi) continue;
        if (a.x() == b.x()) return a.y();
        return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    }
    return none;
}
