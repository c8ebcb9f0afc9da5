#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

// Closes every message box that opens while it lives, from inside the box's own modal loop,
// noting what it showed.
class ErrorBoxCloser : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        Qt::TextFormat format;
    };

    ErrorBoxCloser() {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->textFormat()});
            box->done(QMessageBox::Ok);
        });
        poll_.start();
    }

    std::vector<Seen> boxes;

private:
    QTimer poll_;
};
