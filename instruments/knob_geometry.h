#pragma once

#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>

// Where the parts of a Knob go inside its box: the dial sweeps 270 degrees clockwise from the
// lower left, ticks ring the cap, labels ring the ticks, the readout sits underneath.
class KnobGeometry {
public:
    static constexpr double kSweepDegrees = 270.0;
    static constexpr double kStartDegrees = 225.0;

    KnobGeometry(const QRectF& box, int knobRadius, const QFontMetricsF& metrics);

    QPointF center() const { return center_; }
    // The scale grows into the box; the cap keeps its own radius inside it.
    double tickOuter() const { return tickOuter_; }
    double tickInner() const { return tickOuter_ - 6.0; }
    // Radius reached by the labels.
    double outerRadius() const { return tickOuter_ + 1.5 + labelDepth(); }
    double readoutHeight() const { return metrics_.height() + 4.0; }

    // The point at the given radius for a fraction 0..1 of the sweep.
    QPointF onDial(double fraction, double radius) const;
    // The box of a label, pushed out until it clears the ticks.
    QRectF labelRect(double fraction, const QString& text) const;
    QRectF readoutRect(double textWidth) const;
    // The fraction of the sweep pointed at from the centre; the gap at the bottom goes to the
    // nearer end.
    double fractionAt(const QPointF& point) const;

    // How many labels fit round the dial without touching.
    int maxLabelCount(double span, double min, double max) const;
    double minorInterval(double majorInterval) const;

private:
    // How far a label reaches out from the tick ring: its height at the top, its width at the
    // sides; the larger bounds both.
    double labelDepth() const;

    QRectF box_;
    double tickOuter_;
    double knobRadius_;
    QFontMetricsF metrics_;
    QPointF center_;
};
