// The entry point of every test program that shows widgets: one application object for the
// whole run, as a program has at run time, on the offscreen platform unless QT_QPA_PLATFORM
// names another, with the instruments' fonts and accessibility. Built with CONSOLE_APPLICATION,
// the object is the console's own, so that what a handler throws goes through its real notify(),
// with the console's look and language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "instruments/instrument_accessibility.h"
#include "instruments/instrument_fonts.h"
#ifdef CONSOLE_APPLICATION
#include "console/beamformer_application.h"
#include "console/console_look.h"
#include "console/console_translations.h"
using TestApplication = BeamformerApplication;
#else
using TestApplication = QApplication;
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Qt's file dialog keeps its history and last folder in the user's configuration: tests
    // read and write a throwaway one instead.
    QStandardPaths::setTestModeEnabled(true);
    // The programs a test starts (the console remembers its display menu) get an empty
    // configuration of their own, not the user's.
    const QTemporaryDir configuration;
    if (configuration.isValid()) qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    // And the windows under test keep what they remember (the recent lessons) in this process's
    // own folder: test mode would give every test program running at once the same one.
    if (configuration.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuration.path());
    TestApplication application(argc, argv);
    // Windows closed by one test must not end the application under the tests that follow.
    QApplication::setQuitOnLastWindowClosed(false);
    installInstrumentFonts();
    installInstrumentAccessibility();
#ifdef CONSOLE_APPLICATION
    // The console's tests see it as it starts: its look, in French.
    applyDesignLook(application);
    installConsoleTranslations(application, ConsoleOptions::Language::French);
#endif
    return RUN_ALL_TESTS();
}
