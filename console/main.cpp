#include <QIcon>
#include <QTimer>
#include <exception>
#include <iostream>

#include "TDeviceSelector.h"
#include "TForm1.h"
#include "beamform/command_line.h"
#include "beamform/text_output.h"
#include "beamformer_application.h"
#include "console_look.h"
#include "console_options.h"
#include "console_translations.h"
#include "instrument_accessibility.h"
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

}  // namespace

int main(int argc, char** argv) {
    const ConsoleOptions options = takeConsoleOptions(argc, argv);
    if (!options.error.empty()) {
        std::cerr << options.error << '\n';
        return 2;
    }
    if (options.help || options.version) {
        reportClosedPipesAsErrors();
        return printAll(options.help ? consoleUsageText() : consoleVersionText(), "beamformer");
    }
    // Qt reads its scale factor when the application object is made, and from then on lays out
    // and draws everything in device-independent pixels: text and lines stay sharp.
    if (options.zoom != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(options.zoom, 'g', 17));

    BeamformerApplication application(argc, argv);
    // What Qt did not take is no option of anyone's.
    if (argc > 1) {
        std::cerr << "beamformer: unknown option '" << printable(argv[1]) << "' (see --help)\n";
        return 2;
    }
    try {
        applyDesignLook(application);
        installInstrumentFonts();
        installInstrumentAccessibility();
        for (const QString& missing : installConsoleTranslations(application, options.language)) {
            std::cerr << "beamformer: no translation " << missing.toStdString()
                      << "; those texts stay in English\n";
        }
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
        QApplication::setApplicationName(QStringLiteral("beamformer"));
        QApplication::setApplicationVersion(QStringLiteral(BEAMFORMING_VERSION));
        // The window is matched to its desktop entry (its icon, its name in the task bar).
        QGuiApplication::setDesktopFileName(QStringLiteral(BEAMFORMER_APP_ID));

        TForm1 Form1;
        TDeviceSelector DeviceSelector;  // hidden until the Help item shows it
        Form1.setDeviceSelector(&DeviceSelector);

        Form1.startAs(options);

        QuitAfterFirstPaint firstPaint;
        if (options.quitAfterFirstPaint) Form1.installEventFilter(&firstPaint);

        Form1.fitToScreen();
        Form1.show();
        QApplication::exec();
        return 0;
    } catch (...) {
        BeamformerApplication::showException(std::current_exception());
        return 1;
    }
}
