#include "console/beamformer_application.h"

#include <QMessageBox>
#include <iostream>
#include <utility>

#include "instruments/printable_qstring.h"

namespace {

BeamformerApplication::ExceptionPresenter& installedPresenter() {
    static BeamformerApplication::ExceptionPresenter presenter;
    return presenter;
}

}  // namespace

BeamformerApplication::BeamformerApplication(int& argc, char** argv) : QApplication(argc, argv) {}

BeamformerApplication::~BeamformerApplication() = default;

bool BeamformerApplication::notify(QObject* receiver, QEvent* event) {
    std::exception_ptr error;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        error = std::current_exception();
    }
    // Shown outside the handler: the box runs its own loop, which may dispatch more events.
    showException(error);
    return false;
}

QString BeamformerApplication::exceptionMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // The message may quote a name or an argument: it must read in the order it is stored.
        return printableUtf8(e.what());
    } catch (...) {
        // Not a standard exception: nothing to say about it but that it happened.
        return {};
    }
}

void BeamformerApplication::showException(const std::exception_ptr& error) {
    const QString message = exceptionMessage(error);
    if (const ExceptionPresenter& presenter = installedPresenter()) {
        presenter(message);
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::cerr << message.toLocal8Bit().constData() << std::endl;
        return;
    }
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    // A message may quote a name, which is text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void BeamformerApplication::setExceptionPresenter(ExceptionPresenter presenter) {
    installedPresenter() = std::move(presenter);
}
