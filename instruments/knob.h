/*
 * Declares a rotary knob widget with a double position kept within [positionMin, positionMax].
 * Keys, the wheel and mouse drags move it in steps, and positionChanged reports each real change.
 */
#pragma once

#include <QWidget>

// A rotary knob with a graduated dial and a numeric readout. The position is a double within
// [positionMin, positionMax]; the arrow keys, Page Up/Down, the wheel and a mouse drag move it.
class Knob : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(double positionMin READ positionMin WRITE setPositionMin)
    Q_PROPERTY(double positionMax READ positionMax WRITE setPositionMax)
    Q_PROPERTY(double keyArrowStepSize READ keyArrowStepSize WRITE setKeyArrowStepSize)
    Q_PROPERTY(double keyPageStepSize READ keyPageStepSize WRITE setKeyPageStepSize)
    Q_PROPERTY(double mouseWheelStepSize READ mouseWheelStepSize WRITE setMouseWheelStepSize)
    Q_PROPERTY(int knobRadius READ knobRadius WRITE setKnobRadius)
    Q_PROPERTY(int readoutPrecision READ readoutPrecision WRITE setReadoutPrecision)

public:
    explicit Knob(QWidget* parent = nullptr);

    double position() const { return position_; }
    // Clamps into [positionMin, positionMax]; emits positionChanged only on a real change.
    void setPosition(double position);
    double positionMin() const { return min_; }
    // Raising the minimum above the maximum also lifts the maximum, then clamps the position
    // again.
    void setPositionMin(double min);
    double positionMax() const { return max_; }
    // Lowering the maximum below the minimum pulls the minimum down to match.
    void setPositionMax(double max);
    double keyArrowStepSize() const { return arrowStep_; }
    // Step setters ignore zero and negative values.
    void setKeyArrowStepSize(double step);
    double keyPageStepSize() const { return pageStep_; }
    void setKeyPageStepSize(double step);
    double mouseWheelStepSize() const { return wheelStep_; }
    void setMouseWheelStepSize(double step);
    int knobRadius() const { return knobRadius_; }
    // Radii under 4 are raised to 4.
    void setKnobRadius(int radius);
    // Decimals in the readout.
    int readoutPrecision() const { return precision_; }
    // Decimals are clamped to 0..10.
    void setReadoutPrecision(int decimals);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void positionChanged(double position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void stepBy(double step, int steps);
    void setPositionFromPoint(const QPointF& point);

    double position_ = 0.0;
    double min_ = 0.0;
    double max_ = 100.0;
    // The arrow step is also the grid that drags and steps snap onto.
    double arrowStep_ = 0.1;
    double pageStep_ = 1.0;
    double wheelStep_ = 1.0;
    int knobRadius_ = 15;
    int precision_ = 1;
    // Set by a left press within the dial. Cleared on a left release.
    bool dragging_ = false;
    // Holds wheel angle that has not yet made up a full 120-unit notch. Partial touchpad scrolls
    // build up here.
    int wheelRemainder_ = 0;
};
