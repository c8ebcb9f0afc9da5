#include <gtest/gtest.h>

#include "beamformer_application.h"
#include "console_fonts.h"

// One application object for every test, as the console has at run time. Windows closed by a
// test must not end the application under the tests that follow.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    BeamformerApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installConsoleFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
