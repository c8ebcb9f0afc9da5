#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAbstractSlider;

// Shows a slider's value in a tooltip while the pointer rests on it and while its thumb is
// dragged, in its owner's terms (a weight, an angle) rather than as the raw position. Owned by
// the slider.
class SliderValueTip : public QObject {
    Q_OBJECT

public:
    SliderValueTip(QAbstractSlider* slider, std::function<QString(int value)> text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNearThumb();

    QAbstractSlider* slider_;
    std::function<QString(int)> text_;
};
