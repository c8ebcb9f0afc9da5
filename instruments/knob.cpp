#include "instruments/knob.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "instruments/knob_geometry.h"
#include "instruments/pixel_font.h"
#include "instruments/scale_ticks.h"

namespace {

// n steps of size step from zero. For steps whose reciprocal is a whole number (0.1, 0.25, 0.5)
// dividing gives the correctly rounded decimal, so 565 steps of 0.1 are exactly 56.5.
double fromSteps(double n, double step) {
    const double inverse = 1.0 / step;
    const double whole = std::round(inverse);
    if (whole >= 1.0 && std::abs(inverse - whole) <= 1e-9 * whole) return n / whole;
    return n * step;
}

double snapToGrid(double value, double step) {
    if (!(step > 0.0)) return value;
    return fromSteps(std::round(value / step), step);
}

}  // namespace

Knob::Knob(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Knob::setPosition(double position) {
    if (std::isnan(position)) return;
    const double clamped = std::clamp(position, min_, std::max(min_, max_));
    if (clamped == position_) return;
    position_ = clamped;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, position_);
        QAccessible::updateAccessibility(&event);
    }
    emit positionChanged(position_);
}

void Knob::setPositionMin(double min) {
    if (min == min_) return;
    min_ = min;
    if (max_ < min_) max_ = min_;
    update();
    setPosition(position_);
}

void Knob::setPositionMax(double max) {
    if (max == max_) return;
    max_ = max;
    if (min_ > max_) min_ = max_;
    update();
    setPosition(position_);
}

void Knob::setKeyArrowStepSize(double step) {
    if (step > 0.0) arrowStep_ = step;
}

void Knob::setKeyPageStepSize(double step) {
    if (step > 0.0) pageStep_ = step;
}

void Knob::setMouseWheelStepSize(double step) {
    if (step > 0.0) wheelStep_ = step;
}

void Knob::setKnobRadius(int radius) {
    knobRadius_ = std::max(radius, 4);
    updateGeometry();
    update();
}

void Knob::setReadoutPrecision(int decimals) {
    precision_ = std::clamp(decimals, 0, 10);
    update();
}

QSize Knob::sizeHint() const {
    // The smallest box: a zero-sized one makes the scale hug the cap.
    const KnobGeometry g(QRectF(0, 0, 0, 0), knobRadius_, fontMetrics());
    const int side = static_cast<int>(std::ceil(2 * g.outerRadius())) + 4;
    return {side, side + static_cast<int>(std::ceil(g.readoutHeight()))};
}

QSize Knob::minimumSizeHint() const {
    return sizeHint();
}

void Knob::stepBy(double step, int steps) {
    if (steps == 0) return;
    // Exactly `steps` steps from where the knob stands (0.6 and Page Up give 1.6), then onto the
    // arrow keys' grid, counted in whole steps from zero: repeated steps never drift off it.
    double next = snapToGrid(position_ + steps * step, arrowStep_);
    // A step finer than half the grid would round back to where the knob stands: it moves to the
    // neighbouring grid point instead, so that every press and notch turns the knob.
    const bool up = steps > 0;
    if (up ? next <= position_ : next >= position_) {
        const double here = position_ / arrowStep_;
        const double nearest = std::round(here);
        const double onGrid = std::abs(here - nearest) <= 1e-9 * std::max(1.0, std::abs(here))
                                  ? nearest
                                  : (up ? std::floor(here) : std::ceil(here));
        next = fromSteps(onGrid + (up ? 1.0 : -1.0), arrowStep_);
    }
    setPosition(next);
}

void Knob::keyPressEvent(QKeyEvent* event) {
    // With Alt, Ctrl or Meta a key is a command of the window (a step back, a menu), not a turn:
    // where the window has none for it, it must not turn the knob unseen.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            stepBy(arrowStep_, 1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Left:
            stepBy(arrowStep_, -1);
            break;
        case Qt::Key_PageUp:
            stepBy(pageStep_, 1);
            break;
        case Qt::Key_PageDown:
            stepBy(pageStep_, -1);
            break;
        case Qt::Key_Home:
            setPosition(min_);
            break;
        case Qt::Key_End:
            setPosition(max_);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void Knob::wheelEvent(QWheelEvent* event) {
    // Touchpads deliver fractions of a notch; only whole notches move the knob.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / 120;
    wheelRemainder_ -= notches * 120;
    if (notches != 0) stepBy(wheelStep_, notches);
    event->accept();
}

void Knob::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const KnobGeometry g(rect(), knobRadius_, fontMetrics());
    const QPointF d = event->position() - g.center();
    if (std::hypot(d.x(), d.y()) > g.outerRadius() + 2) return;
    dragging_ = true;
    setPositionFromPoint(event->position());
    event->accept();
}

void Knob::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseMoveEvent(event);
    setPositionFromPoint(event->position());
    event->accept();
}

void Knob::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void Knob::setPositionFromPoint(const QPointF& point) {
    const KnobGeometry g(rect(), knobRadius_, fontMetrics());
    const QPointF d = point - g.center();
    // Right at the centre the angle means nothing.
    if (std::hypot(d.x(), d.y()) < 3.0) return;
    const double fraction = g.fractionAt(point);
    // The drag lands on the arrow-key grid so the readout shows the position exactly.
    setPosition(snapToGrid(min_ + fraction * (max_ - min_), arrowStep_));
}

void Knob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const KnobGeometry g(rect(), knobRadius_, fontMetrics());
    const QPointF c = g.center();
    const double span = max_ - min_;
    const auto fractionOf = [&](double v) { return span > 0 ? (v - min_) / span : 0.0; };

    // Graduation: major ticks with labels, minor ticks between.
    const double major = niceTickInterval(span, g.maxLabelCount(span, min_, max_));
    const double minor = g.minorInterval(major);
    const QColor ink = isEnabled() ? QColor(20, 20, 20)
                                   : palette().color(QPalette::Disabled, QPalette::WindowText);
    p.setPen(QPen(ink, 1.0));
    const double arc = g.tickOuter();
    p.drawArc(QRectF(c.x() - arc, c.y() - arc, 2 * arc, 2 * arc),
              static_cast<int>((KnobGeometry::kStartDegrees - KnobGeometry::kSweepDegrees) * 16),
              static_cast<int>(KnobGeometry::kSweepDegrees * 16));
    for (const ScaleTick& t : scaleTicks(min_, max_, minor)) {
        const double f = fractionOf(t.value);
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
    p.drawEllipse(c, r * 0.78, r * 0.78);

    // Pointer line from near the centre to the rim.
    const double f = fractionOf(position_);
    p.setPen(QPen(QColor(200, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(g.onDial(f, r * 0.25), g.onDial(f, r - 1.5));

    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r + 2.5, r + 2.5);
    }

    // Readout: a recessed display under the dial.
    const QString text = QString::number(position_, 'f', precision_);
    const QRectF box = g.readoutRect(fontMetrics().horizontalAdvance(text));
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    p.setBrush(QColor(12, 16, 12));
    p.drawRoundedRect(box, 2, 2);
    p.setPen(QColor(90, 255, 90));
    p.drawText(box, Qt::AlignCenter, text);
}
