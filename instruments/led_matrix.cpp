/*
 * Draws a grid of lamps and keeps one lit flag per lamp, row by row. Each geometry setter clamps
 * its value and calls resizeMatrix, which clears every flag, fixes the widget to sizeHint and
 * repaints, so lamps must be lit after the last geometry change; the colour setter keeps them.
 * setIndicatorActive and indicatorActive reach the flags through indexOf, which throws outside the
 * grid, while paintEvent reads them directly.
 */
#include "instruments/led_matrix.h"

#include <QAccessible>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <stdexcept>
#include <string>

LedMatrix::LedMatrix(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rect with the window brush before drawing, so Qt need not erase
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resizeMatrix();
}

void LedMatrix::setRowCount(int rows) {
    // Zero rows is allowed: the vector is then empty and every lamp index throws.
    rows_ = std::max(rows, 0);
    resizeMatrix();
}

void LedMatrix::setColCount(int cols) {
    cols_ = std::max(cols, 0);
    resizeMatrix();
}

void LedMatrix::setIndicatorWidth(int width) {
    lampWidth_ = std::max(width, 1);
    resizeMatrix();
}

void LedMatrix::setIndicatorHeight(int height) {
    lampHeight_ = std::max(height, 1);
    resizeMatrix();
}

void LedMatrix::setSpacingHorizontal(int spacing) {
    spacingH_ = std::max(spacing, 0);
    resizeMatrix();
}

void LedMatrix::setSpacingVertical(int spacing) {
    spacingV_ = std::max(spacing, 0);
    resizeMatrix();
}

void LedMatrix::setIndicatorActiveColor(const QColor& color) {
    activeColor_ = color;
    update();
}

std::size_t LedMatrix::indexOf(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
        throw std::out_of_range("LedMatrix: lamp (" + std::to_string(row) + ", " +
                                std::to_string(col) + ") outside " + std::to_string(rows_) + " x " +
                                std::to_string(cols_));
    }
    // Row-major: with 16 columns, lamp (1, 3) is 1 * 16 + 3 = 19. The size_t casts keep the
    // product out of int arithmetic.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
}

void LedMatrix::setIndicatorActive(int row, int col, bool lit) {
    const std::size_t i = indexOf(row, col);
    // An unchanged lamp neither repaints nor sends an accessibility event.
    if (lit_[i] == lit) return;
    lit_[i] = lit;
    update();
    if (QAccessible::isActive()) {
        // The value screen readers see: the first lit lamp, row by row.
        QVariant first;
        for (std::size_t k = 0; k < lit_.size() && !first.isValid(); ++k) {
            // The flat index, as indexOf gives it; with no lamp lit the value stays an invalid
            // QVariant.
            if (lit_[k]) first = static_cast<int>(k);
        }
        QAccessibleValueChangeEvent event(this, first);
        QAccessible::updateAccessibility(&event);
    }
}

bool LedMatrix::indicatorActive(int row, int col) const {
    return lit_[indexOf(row, col)];
}

QSize LedMatrix::sizeHint() const {
    // With the defaults (1 x 16 lamps of 17 x 14, spacing 1): 10 + 16 * 18 = 298 wide and 10 + 1 *
    // 15 = 25 high.
    return {2 * kOuterMargin + cols_ * (lampWidth_ + spacingH_),
            2 * kOuterMargin + rows_ * (lampHeight_ + spacingV_)};
}

void LedMatrix::resizeMatrix() {
    // Resizing keeps nothing lit: a new geometry means new lamps.
    lit_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), false);
    // The fixed size keeps layouts from stretching the matrix; updateGeometry tells the layout the
    // hint changed.
    setFixedSize(sizeHint());
    updateGeometry();
    update();
}

void LedMatrix::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // A recessed black bezel, the way lamp strips sit in a front panel.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), palette().window());
    QLinearGradient bezel(frame.topLeft(), frame.bottomLeft());
    bezel.setColorAt(0.0, QColor(28, 28, 30));
    bezel.setColorAt(1.0, QColor(10, 10, 12));
    p.setPen(QPen(QColor(90, 90, 96), 1.0));
    p.setBrush(bezel);
    p.drawRoundedRect(frame, 2.0, 2.0);

    // darker(420) divides the colour's value by 4.2, giving unlit glass a dim tint of the active
    // colour.
    const QColor off = activeColor_.darker(420);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            // Lamps sit centred in their cells, so both spacings split on either side.
            const double x = kOuterMargin + c * (lampWidth_ + spacingH_) + spacingH_ / 2.0;
            const double y = kOuterMargin + r * (lampHeight_ + spacingV_) + spacingV_ / 2.0;
            const QRectF lamp(x + 0.5, y + 0.5, lampWidth_ - 1.0, lampHeight_ - 1.0);
            const bool lit = lit_[static_cast<std::size_t>(r * cols_ + c)];
            // A fifth of the shorter side: 14 / 5 = 2.8 pixels with the defaults.
            const double radius = std::min(lampWidth_, lampHeight_) / 5.0;
            if (lit) {
                // The glow's centre sits up and to the left of the lamp's, its radius three
                // quarters of the lamp's longer side.
                QRadialGradient glow(
                    lamp.center() - QPointF(lamp.width() * 0.15, lamp.height() * 0.2),
                    std::max(lamp.width(), lamp.height()) * 0.75);
                glow.setColorAt(0.0, activeColor_.lighter(190));
                glow.setColorAt(0.45, activeColor_);
                glow.setColorAt(1.0, activeColor_.darker(130));
                p.setBrush(glow);
                p.setPen(QPen(activeColor_.darker(200), 1.0));
            } else {
                QLinearGradient dark(lamp.topLeft(), lamp.bottomLeft());
                dark.setColorAt(0.0, off.lighter(160));
                dark.setColorAt(1.0, off);
                p.setBrush(dark);
                p.setPen(QPen(QColor(0, 0, 0), 1.0));
            }
            p.drawRoundedRect(lamp, radius, radius);
            // The glass catches a little light whether the lamp is lit or not.
            const QRectF shine(lamp.left() + 2, lamp.top() + 1.5, lamp.width() - 4,
                               lamp.height() * 0.35);
            QLinearGradient gloss(shine.topLeft(), shine.bottomLeft());
            // Alpha 150 when lit, 45 when dark, fading to clear at the bottom of the highlight.
            gloss.setColorAt(0.0, QColor(255, 255, 255, lit ? 150 : 45));
            gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(gloss);
            p.drawRoundedRect(shine, radius / 2, radius / 2);
        }
    }
}
