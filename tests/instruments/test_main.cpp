// One QApplication for all instrument tests, on the offscreen platform so they run without a
// display, with the fonts the console uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const char* font :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (QFile::exists(font)) QFontDatabase::addApplicationFont(font);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
