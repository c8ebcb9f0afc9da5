#pragma once

#include <QWidget>

// A two-position rocker switch. changed() reports the operator's flips only, so that code setting
// the state does not re-enter the handler.
class SwitchRocker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive)

public:
    explicit SwitchRocker(QWidget* parent = nullptr);

    bool isActive() const { return active_; }
    // No changed() signal.
    void setActive(bool active);
    // Flips the switch as the operator does: changed() follows.
    void toggle();

    QSize sizeHint() const override { return {20, 53}; }

signals:
    // The operator flipped the switch (mouse click, or Space while it has focus).
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tells assistive technology that the switch moved.
    void announceState();

    bool active_ = false;
    bool pressed_ = false;
};
