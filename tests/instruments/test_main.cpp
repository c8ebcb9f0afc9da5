// One QApplication for all instrument tests, on the offscreen platform so they run without a
// display, with the fonts the console uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only the regular face: Wine's bold Tahoma renders as spaced-out regular, Qt's synthetic
    // bold looks right.
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma)) QFontDatabase::addApplicationFont(tahoma);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
