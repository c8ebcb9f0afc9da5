#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

// The application object. Whatever an event handler throws (button, menu item, knob, switch,
// timer) is caught here, shown in the standard error box, and the message loop goes on with
// whatever the handler had changed before the exception.
class BeamformerApplication : public QApplication {
    Q_OBJECT

public:
    // Receives the text that would go into the error box. Tests install one to read the
    // message instead of facing a modal box; an empty presenter restores the box.
    using ExceptionPresenter = std::function<void(const QString& message)>;

    BeamformerApplication(int& argc, char** argv);
    ~BeamformerApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an exception as the standard error box does: a critical message box titled with
    // the application name, whose text is what() of a std::exception with its controls and
    // bidirectional characters escaped (printableUtf8), and empty for anything else. Usable
    // from main for failures at start-up; without an application object the message goes to
    // the standard error stream.
    static void showException(const std::exception_ptr& error);

    // The text showException shows for this exception.
    static QString exceptionMessage(const std::exception_ptr& error);

    static void setExceptionPresenter(ExceptionPresenter presenter);
};
