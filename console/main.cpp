#include <QIcon>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "console/TDeviceSelector.h"
#include "console/TForm1.h"
#include "console/beamformer_application.h"
#include "console/console_look.h"
#include "console/console_options.h"
#include "console/console_scale.h"
#include "console/console_translations.h"
#include "console/display_opening.h"
#include "console/lesson_session.h"
#include "console/teaching_settings.h"
#include "console/zoom_to_fit.h"
#include "instruments/instrument_accessibility.h"
#include "instruments/instrument_fonts.h"
#include "io/text_output.h"

namespace {

// "--first-paint": leave as soon as the main window has been painted once, so that the time
// from process start to a usable window can be measured from outside, and say what was painted:
// the window and the screen it is on, in device-independent pixels, and the scale.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto* window = static_cast<const QWidget*>(watched);
            const QRect frame = window->frameGeometry();
            const QRect screen = window->screen()->availableGeometry();
            std::cout << "first paint: window " << frame.width() << 'x' << frame.height() << " at "
                      << frame.x() << ',' << frame.y() << "; screen " << screen.width() << 'x'
                      << screen.height() << " at " << screen.x() << ',' << screen.y() << "; scale "
                      << window->devicePixelRatioF() << std::endl;
            // Queued: the rest of this paint pass (the child controls) finishes first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // As given, for --zoom fit to start the console again with them.
    const std::vector<std::string> given(argv, argv + argc);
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
    // and draws everything in device-independent pixels: text and lines stay sharp. --zoom fit
    // measures at 1 and starts again with the zoom found (console/zoom_to_fit.h says why).
    if (const std::string ignored =
            settleScaleFactor(options.zoomToFit ? std::optional(1.0) : options.zoom);
        !ignored.empty()) {
        std::cerr << ignored << '\n';
    }

    DisplayOpening opening(argc, argv);
    if (options.zoomToFit) {
        const MeasuredZoom measured =
            measureZoomToFit(argc, argv, options.geometry, TForm1::plannedDesignSize());
        // What Qt said while measuring, it says again in the run that follows.
        std::cerr << restartAs(measured, argumentsAtZoom(given, measured.zoom)) << '\n';
        return 1;
    }
    BeamformerApplication application(argc, argv);
    opening.opened();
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

        // The display menu as the last run left it, changed for this run by the options. Made
        // before the window, which may announce a choice until it is gone.
        const std::unique_ptr<QSettings> settings = consoleSettings();
        const RememberedView stored = readTeachingView(*settings);
        // A lesson starts from the original view: what could not be read back is not missed.
        if (!stored.complaint.empty() && !options.lesson)
            std::cerr << "beamformer: " << stored.complaint << '\n';
        TeachingView remembered = stored.view;
        TeachingView shown;

        TForm1 Form1;
        TDeviceSelector DeviceSelector;  // hidden until the Help item shows it
        Form1.setDeviceSelector(&DeviceSelector);

        Form1.setTeachingView(options.startingView(remembered));
        shown = Form1.teachingView();
        QObject::connect(
            &Form1, &TForm1::teachingViewChosen, &Form1,
            [&settings, &remembered, &shown](const TeachingView& chosen, bool originalView) {
                remembered = rememberedAfterChoice(remembered, shown, chosen, originalView);
                shown = chosen;
                if (const auto failure = writeTeachingView(*settings, remembered))
                    std::cerr << "beamformer: " << *failure << '\n';
            });

        // What a lesson opened from the menu shows is its own: not remembered, but the view the
        // operator's next choice starts from.
        QObject::connect(&Form1, &TForm1::teachingViewSetByLesson, &Form1,
                         [&shown](const TeachingView& view) { shown = view; });

        Form1.startAs(options);

        QuitAfterFirstPaint firstPaint;
        if (options.quitAfterFirstPaint) Form1.installEventFilter(&firstPaint);

        Form1.fitToScreen(options.geometry, settledScaleFactor());
        Form1.show();
        if (!options.lessonRefusal.empty()) {
            std::cerr << "beamformer: " << options.lessonRefusal << '\n';
            // Once the window is up: the box stands over it, not alone.
            QTimer::singleShot(0, &Form1, [&Form1, &options] {
                Form1.lessons().refuse(QString::fromStdString(options.refusedLessonFile),
                                       options.lessonRefusal);
            });
        }
        QApplication::exec();
        return 0;
    } catch (...) {
        BeamformerApplication::showException(std::current_exception());
        return 1;
    }
}
