// The entry point of every test program that shows widgets: one application object for the
// whole run, as a program has at run time, on the offscreen platform unless QT_QPA_PLATFORM
// names another, with the instruments' fonts. Built with CONSOLE_APPLICATION, the object is the
// console's own, so that what a handler throws goes through its real notify().
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "instrument_fonts.h"
#ifdef CONSOLE_APPLICATION
#include "beamformer_application.h"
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
    TestApplication application(argc, argv);
    // Windows closed by one test must not end the application under the tests that follow.
    QApplication::setQuitOnLastWindowClosed(false);
    installInstrumentFonts();
    return RUN_ALL_TESTS();
}
