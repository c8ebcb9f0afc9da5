/*
 * Filters the slider's tooltip events and listens to its press and drag signals, each time showing
 * the value, formatted by the owner's function, in a Qt tooltip.
 */
#include "instruments/slider_value_tip.h"

#include <QAbstractSlider>
#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

SliderValueTip::SliderValueTip(QAbstractSlider* slider, std::function<QString(int)> text)
    : QObject(slider), slider_(slider), text_(std::move(text)) {
    slider->installEventFilter(this);
    // While dragged the value changes under the pointer: the tip follows it at once, without
    // waiting for the pointer to rest.
    connect(slider, &QAbstractSlider::sliderMoved, this, &SliderValueTip::showNearThumb);
    connect(slider, &QAbstractSlider::sliderPressed, this, &SliderValueTip::showNearThumb);
}

void SliderValueTip::showNearThumb() {
    const QPoint pointer = slider_->mapFromGlobal(QCursor::pos());
    // A pointer outside the slider, possible mid-drag, puts the tip at the slider's centre
    // instead.
    const QPoint at = slider_->rect().contains(pointer) ? pointer : slider_->rect().center();
    // sliderPosition, the thumb's place, which during a drag can differ from value().
    QToolTip::showText(slider_->mapToGlobal(at), text_(slider_->sliderPosition()), slider_);
}

bool SliderValueTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == slider_ && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), text_(slider_->value()), slider_);
        // Consumed, so the slider's own tooltip text is not shown over this one.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
