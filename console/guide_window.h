#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;
class QUrl;

// The guide: what the console shows and the physics behind it, as pages compiled in, in the
// language the console speaks. Its links to the built-in lessons are not followed here: they are
// asked of whoever opens lessons.
class GuideWindow : public QWidget {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

signals:
    // A link "lesson:NAME" was followed: the built-in lesson NAME.
    void lessonAsked(const QString& name);

private:
    // Where a followed link leads: a lesson is asked for, a web address goes to the desktop's
    // browser, anything else is a place in the guide.
    void follow(const QUrl& link);

    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* contents_ = nullptr;
};
