/*
 * Draws the knob in a fixed order: the graduation, then the skirt and cap, the pointer, the focus
 * ring and the readout. Each later layer paints over the earlier ones. KnobGeometry is rebuilt
 * from the current box and font on every paint, so it always follows a resize or a font change.
 * Values map to a fraction of the 270-degree sweep.
 */
#include "knob.h"

#include <QPainter>
#include <QRadialGradient>

#include "knob_geometry.h"
#include "scale_ticks.h"

void Knob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const KnobGeometry g(rect(), knobRadius_, fontMetrics());
    const QPointF c = g.center();
    const double span = max_ - min_;
    // A zero or inverted span maps every value to 0, the start of the sweep.
    const auto fractionOf = [&](double v) { return span > 0 ? (v - min_) / span : 0.0; };

    // Graduation: major ticks with labels, minor ticks between.
    const double major = niceTickInterval(span, g.maxLabelCount(span, min_, max_));
    const double minor = g.minorInterval(major);
    const QColor ink = isEnabled() ? QColor(20, 20, 20)
                                   : palette().color(QPalette::Disabled, QPalette::WindowText);
    p.setPen(QPen(ink, 1.0));
    const double arc = g.tickOuter();
    // Qt takes arc angles in sixteenths of a degree. Here the start is (225-270)*16 = -720, and
    // the sweep of 270*16 = 4320 runs counter-clockwise to 225 degrees.
    p.drawArc(QRectF(c.x() - arc, c.y() - arc, 2 * arc, 2 * arc),
              static_cast<int>((KnobGeometry::kStartDegrees - KnobGeometry::kSweepDegrees) * 16),
              static_cast<int>(KnobGeometry::kSweepDegrees * 16));
    for (const ScaleTick& t : scaleTicks(min_, max_, minor)) {
        const double f = fractionOf(t.value);
        // Minor ticks are 3 px long. Major ticks reach in from tickOuter to tickInner, which is 6
        // px.
        p.drawLine(g.onDial(f, g.tickOuter() - 3), g.onDial(f, g.tickOuter()));
    }
    p.setPen(QPen(ink, 1.6));
    const auto majorTicks = scaleTicks(min_, max_, major);
    for (const ScaleTick& t : majorTicks) {
        const double f = fractionOf(t.value);
        p.drawLine(g.onDial(f, g.tickInner()), g.onDial(f, g.tickOuter()));
    }
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Labels are drawn after the ticks, in the palette's text colour, so they follow the enabled
    // or disabled state.
    for (const ScaleTick& t : majorTicks) {
        p.drawText(g.labelRect(fractionOf(t.value), t.label), Qt::AlignCenter, t.label);
    }

    // The knob: a dark skirt, then a brushed-metal cap lit from the upper left.
    const double r = knobRadius_;
    QRadialGradient skirt(c + QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    skirt.setColorAt(0.0, QColor(90, 90, 95));
    skirt.setColorAt(1.0, QColor(15, 15, 18));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(skirt);
    p.drawEllipse(c, r, r);
    QRadialGradient cap(c + QPointF(-r * 0.35, -r * 0.4), r * 1.1);
    cap.setColorAt(0.0, QColor(245, 245, 248));
    cap.setColorAt(0.6, QColor(175, 176, 182));
    cap.setColorAt(1.0, QColor(105, 106, 112));
    p.setPen(QPen(QColor(60, 60, 64), 0.8));
    p.setBrush(cap);
    // The cap is 0.78 of the radius. For r = 15 that is 11.7, which leaves the darker skirt
    // showing as a ring.
    p.drawEllipse(c, r * 0.78, r * 0.78);

    // Pointer line from near the centre to the rim.
    const double f = fractionOf(position_);
    p.setPen(QPen(QColor(200, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The pointer runs from 0.25r to r - 1.5. For r = 15 that is 3.75 to 13.5.
    p.drawLine(g.onDial(f, r * 0.25), g.onDial(f, r - 1.5));

    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The focus ring sits 2.5 px outside the skirt.
        p.drawEllipse(c, r + 2.5, r + 2.5);
    }

    // Readout: a recessed display under the dial.
    const QString text = QString::number(position_, 'f', precision_);
    // The readout widens with the text but never gets narrower than the knob plus 6 px.
    const QRectF box = g.readoutRect(fontMetrics().horizontalAdvance(text));
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    p.setBrush(QColor(12, 16, 12));
    p.drawRoundedRect(box, 2, 2);
    p.setPen(QColor(90, 255, 90));
    p.drawText(box, Qt::AlignCenter, text);
}
