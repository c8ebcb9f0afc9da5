#include "console_snapshot.h"

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "TForm1.h"
#include "console_look.h"
#include "console_translations.h"
#include "instrument_fonts.h"
#include "whole_file.h"
#include "xy_plot/chart_flush_watch.h"

namespace {

constexpr int kFlushTimeoutMs = 10000;

std::unique_ptr<QApplication> makeApplicationIfNone() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A command-line tool should not pass on the platform plugin's chatter (no runtime
    // folder, no size hints offscreen); errors still get through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
    });
    // QApplication keeps references to these for its whole life.
    static int argc = 1;
    static char name[] = "beamform";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

std::optional<std::string> writeConsoleSnapshot(const SnapshotRequest& request) {
    const std::unique_ptr<QApplication> ownApplication = makeApplicationIfNone();
    // The picture shows the console as it starts: its look, its language.
    if (ownApplication) {
        applyDesignLook(*ownApplication);
        installConsoleTranslations(*ownApplication, ConsoleOptions::Language::French);
    }
    installInstrumentFonts();

    TForm1 form;
    form.setAttribute(Qt::WA_DontShowOnScreen);  // rendered for the picture, never on a screen
    form.show();

    form.setOperatorSettings(request.settings);
    // Through the knobs, so their handlers light the lamps and set the beam window.
    if (request.target) form.iKnob2->setPosition(*request.target);
    if (request.jammer) form.iKnob1->setPosition(*request.jammer);

    ChartFlushWatch watch{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    if (request.scan) {
        // The first tick would come a second later; the picture is taken long before.
        form.iSwitchRocker2->setActive(true);
        form.manuel();
        for (int i = 0; i < request.cycles; ++i)
            form.scrut();
    } else {
        form.calcul();
    }
    const bool anyCycle = !request.scan || request.cycles > 0;
    if (anyCycle && !watch.wait(kFlushTimeoutMs)) {
        return "the charts did not draw, nothing written to " + request.file;
    }
    QString why;
    if (!writeWholeImage(QString::fromStdString(request.file), form.grab().toImage(), "PNG",
                         &why)) {
        return "cannot write " + request.file + ": " + why.toStdString();
    }
    return std::nullopt;
}
