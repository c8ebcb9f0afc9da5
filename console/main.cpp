#include <QIcon>
#include <QTimer>
#include <cstring>
#include <exception>

#include "TDeviceSelector.h"
#include "TForm1.h"
#include "beamformer_application.h"
#include "instrument_fonts.h"

namespace {

// "--first-paint": leave as soon as the main window has been painted once, so that the time
// from process start to a usable window can be measured from outside.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Queued: the rest of this paint pass (the child controls) finishes first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

bool hasArgument(int argc, char** argv, const char* wanted) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], wanted) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    BeamformerApplication application(argc, argv);
    try {
        installInstrumentFonts();
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
        QApplication::setApplicationName(QStringLiteral("beamformer"));

        TForm1 Form1;
        TDeviceSelector DeviceSelector;  // hidden until the Help item shows it
        Form1.setDeviceSelector(&DeviceSelector);

        QuitAfterFirstPaint firstPaint;
        if (hasArgument(argc, argv, "--first-paint")) Form1.installEventFilter(&firstPaint);

        Form1.show();
        QApplication::exec();
        return 0;
    } catch (...) {
        BeamformerApplication::showException(std::current_exception());
        return 1;
    }
}
