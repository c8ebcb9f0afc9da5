#include "instruments/knob_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "instruments/scale_ticks.h"

namespace {
constexpr double kDegree = std::numbers::pi / 180.0;
// Room left under the readout: captions are often placed right below a knob, overlapping the
// bottom of its box by a few pixels.
constexpr double kBottomMargin = 6.0;
}  // namespace

KnobGeometry::KnobGeometry(const QRectF& box, int knobRadius, const QFontMetricsF& metrics)
    : box_(box), knobRadius_(knobRadius), metrics_(metrics) {
    const double dialHeight = box.height() - readoutHeight() - kBottomMargin;
    center_ = QPointF(box.center().x(), box.top() + dialHeight / 2.0);
    // Labels as far out as the box allows, so that they stand apart; never closer to the cap
    // than a tick's length.
    const double room = std::min(box.width() / 2.0, dialHeight / 2.0) - 1.0;
    tickOuter_ = std::max(knobRadius_ + 9.0, room - 1.5 - labelDepth());
}

double KnobGeometry::labelDepth() const {
    return std::max(metrics_.height(), metrics_.horizontalAdvance(QStringLiteral("00")) + 2.0);
}

QPointF KnobGeometry::onDial(double fraction, double radius) const {
    const double a = (kStartDegrees - kSweepDegrees * fraction) * kDegree;
    return center_ + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

QRectF KnobGeometry::labelRect(double fraction, const QString& text) const {
    const double w = metrics_.horizontalAdvance(text) + 2.0;
    const double h = metrics_.height();
    const double a = (kStartDegrees - kSweepDegrees * fraction) * kDegree;
    const double c = std::abs(std::cos(a));
    const double s = std::abs(std::sin(a));
    // Distance from a box's centre to its edge along the ray, so every label just clears the
    // tick ring whatever its width.
    const double toEdge = std::min(c > 1e-9 ? (w / 2.0) / c : 1e9, s > 1e-9 ? (h / 2.0) / s : 1e9);
    const QPointF at = onDial(fraction, tickOuter() + 1.5 + toEdge);
    return QRectF(at.x() - w / 2.0, at.y() - h / 2.0, w, h);
}

QRectF KnobGeometry::readoutRect(double textWidth) const {
    const double h = readoutHeight();
    const double w = std::max(textWidth + 10.0, 2.0 * knobRadius_ + 6.0);
    return QRectF(center_.x() - w / 2.0, box_.bottom() - kBottomMargin - h - 0.5, w, h);
}

double KnobGeometry::fractionAt(const QPointF& point) const {
    const QPointF d = point - center_;
    const double a = std::atan2(-d.y(), d.x()) / kDegree;
    const double t = std::fmod(kStartDegrees - a + 720.0, 360.0);
    if (t <= kSweepDegrees) return t / kSweepDegrees;
    return t < kSweepDegrees + (360.0 - kSweepDegrees) / 2.0 ? 1.0 : 0.0;
}

int KnobGeometry::maxLabelCount(double span, double min, double max) const {
    const double widest = std::max(metrics_.horizontalAdvance(scaleLabel(min, span / 10.0)),
                                   metrics_.horizontalAdvance(scaleLabel(max, span / 10.0)));
    const double arc = kSweepDegrees * kDegree * (tickOuter() + 2.0 + metrics_.height() / 2.0);
    return std::max(3, static_cast<int>(arc / (widest + 3.0)) + 1);
}

double KnobGeometry::minorInterval(double majorInterval) const {
    // Halves keep the minor ticks several pixels apart even on a small dial.
    return majorInterval / 2.0;
}
