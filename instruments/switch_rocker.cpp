#include "instruments/switch_rocker.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

SwitchRocker::SwitchRocker(QWidget* parent) : QWidget(parent) {
    // StrongFocus lets Tab and clicks give the switch focus, so Space reaches keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SwitchRocker::setActive(bool active) {
    // Setting the same state returns early: no repaint and no accessibility event.
    if (active == active_) return;
    active_ = active;
    update();
    announceState();
}

void SwitchRocker::toggle() {
    active_ = !active_;
    update();
    announceState();
    emit changed();
}

void SwitchRocker::announceState() {
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    // The event names the checked state as what changed.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void SwitchRocker::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // Remembered so that a release flips the switch only if the press also landed here with the
    // left button.
    pressed_ = true;
    event->accept();
}

void SwitchRocker::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    // Like a button: letting go outside the switch cancels the flip.
    if (rect().contains(event->position().toPoint())) toggle();
    event->accept();
}

void SwitchRocker::keyPressEvent(QKeyEvent* event) {
    // Auto-repeats are ignored, so holding Space flips the switch once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        toggle();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SwitchRocker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // Bezel: a dark housing with a lit top edge.
    QLinearGradient housing(outer.topLeft(), outer.topRight());
    housing.setColorAt(0.0, QColor(70, 70, 74));
    housing.setColorAt(0.5, QColor(40, 40, 44));
    housing.setColorAt(1.0, QColor(22, 22, 24));
    p.setPen(QPen(QColor(10, 10, 10), 1.0));
    p.setBrush(housing);
    p.drawRoundedRect(outer, 3, 3);

    // A 3-pixel rim of housing is left round the well.
    const QRectF well = outer.adjusted(3, 3, -3, -3);
    const double mid = well.center().y();
    const QRectF top(well.left(), well.top(), well.width(), mid - well.top());
    const QRectF bottom(well.left(), mid, well.width(), well.bottom() - mid);

    // The pressed-in half is in shadow, the raised half catches the light, so the tilt shows at a
    // glance; the "I" half pressed in means on.
    auto half = [&](const QRectF& r, bool pressedIn, bool upper) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        if (pressedIn) {
            g.setColorAt(0.0, QColor(30, 30, 32));
            g.setColorAt(1.0, QColor(55, 55, 58));
        } else if (upper) {
            g.setColorAt(0.0, QColor(200, 200, 204));
            g.setColorAt(1.0, QColor(120, 120, 126));
        } else {
            g.setColorAt(0.0, QColor(120, 120, 126));
            g.setColorAt(1.0, QColor(200, 200, 204));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(r);
    };
    // Active presses the top (I) half in and raises the bottom; inactive does the reverse.
    half(top, active_, true);
    half(bottom, !active_, false);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.drawLine(QPointF(well.left(), mid), QPointF(well.right(), mid));
    p.setBrush(Qt::NoBrush);
    p.drawRect(well);

    // Markings: "I" on the upper half, "O" on the lower; the one pressed in glows.
    const double cx = well.center().x();
    const QColor onMark = active_ ? QColor(80, 255, 80) : QColor(40, 40, 40);
    p.setPen(QPen(onMark, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, top.top() + top.height() * 0.3),
               QPointF(cx, top.top() + top.height() * 0.7));
    const QColor offMark = active_ ? QColor(40, 40, 40) : QColor(230, 230, 230);
    p.setPen(QPen(offMark, 1.6));
    // The O ring's radius is a fifth of the lower half's smaller side.
    const double r = std::min(bottom.width(), bottom.height()) * 0.2;
    p.drawEllipse(bottom.center(), r, r);

    if (hasFocus()) {
        // Dotted in the palette's highlight colour, one pixel inside the housing's outline.
        p.setPen(QPen(palette().highlight().color(), 1.0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 2, 2);
    }
}
