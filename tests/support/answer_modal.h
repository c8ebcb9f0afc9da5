#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

// Runs action on the next modal dialog of type T to come up, from inside the dialog's own event
// loop; gives up with scope.
template <typename T>
void answerNextModal(QObject& scope, std::function<void(T*)> action) {
    auto* poll = new QTimer(&scope);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, &scope, [poll, action = std::move(action)] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        poll->stop();
        action(dialog);
        // A test whose answer left its dialog open fails instead of waiting forever.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->reject();
        }
    });
    poll->start();
}
