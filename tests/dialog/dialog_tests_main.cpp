// One application object for the whole run: the console's own, so that the tests of its
// exception handling go through the real notify().

#include <gtest/gtest.h>

#include "beamformer_application.h"
#include "console_fonts.h"

int main(int argc, char** argv) {
    // Window placement and activation must not depend on a desktop's window manager.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    BeamformerApplication app(argc, argv);
    installConsoleFonts();
    return RUN_ALL_TESTS();
}
