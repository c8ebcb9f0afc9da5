// The console looks as designed whatever the desktop's palette says.
#include "console/console_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "console/TForm1.h"

namespace {

// A dark desktop, as a dark theme through qt6ct gives it: light text on dark grey.
QPalette darkDesktop() {
    QPalette dark;
    const QColor window(0x2D, 0x2D, 0x30);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base,
                                     QPalette::AlternateBase, QPalette::ToolTipBase}) {
        dark.setColor(role, window);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText}) {
        dark.setColor(role, QColor(0xE0, 0xE0, 0xE0));
    }
    dark.setColor(QPalette::Highlight, QColor(0x3A, 0x6E, 0xA5));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Mid, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

// What a platform theme hands Qt: the application's palette, and palettes of its own for some
// classes of widget and for tooltips, which win over the application's.
void desktopGives(const QPalette& palette) {
    QApplication::setPalette(palette);
    for (const char* className :
         {"QLabel", "QAbstractButton", "QCheckBox", "QMenuBar", "QMenu", "QLineEdit"}) {
        QApplication::setPalette(palette, className);
    }
    QToolTip::setPalette(palette);
}

// The console as it starts on a desktop whose palette is `desktop`.
QImage consoleOn(const QPalette& desktop) {
    desktopGives(desktop);
    applyDesignLook(*qApp);
    TForm1 form;
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return form.grab().toImage();
}

class ConsoleLook : public ::testing::Test {
protected:
    // The next tests get the console's look back, whatever this one left.
    void TearDown() override { applyDesignLook(*qApp); }
};

TEST_F(ConsoleLook, ADarkDesktopPaletteChangesNothing) {
    const QImage light = consoleOn(QApplication::style()->standardPalette());
    const QImage dark = consoleOn(darkDesktop());
    ASSERT_EQ(light.size(), dark.size());
    EXPECT_EQ(light, dark);
}

TEST_F(ConsoleLook, IsFusionWithTheDesignColours) {
    desktopGives(darkDesktop());
    applyDesignLook(*qApp);
    TForm1 form;
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
    for (QWidget* w :
         {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.iKnob2),
          static_cast<QWidget*>(form.Panel18), static_cast<QWidget*>(form.CheckBox1)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));  // clBtnFace
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::white));
    }
    EXPECT_EQ(form.Label66->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(form.MainMenu1->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xFF, 0xFF, 0xE1));
    // The design's own colours stay on top of the palette.
    EXPECT_EQ(form.Label67->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(ConsoleLook, ADesktopThemeChangeWhileRunningIsUndone) {
    applyDesignLook(*qApp);
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The desktop switches to a dark theme: Qt takes its palettes, then tells the windows.
    desktopGives(darkDesktop());
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(&form, &themeChange);
    // Qt hands a new palette on to the windows in posted events: wait for all of them.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return form.palette().color(QPalette::Window) == QColor(0xF0, 0xF0, 0xF0) &&
               form.Label66->palette().color(QPalette::Window) == QColor(0xF0, 0xF0, 0xF0) &&
               form.MainMenu1->palette().color(QPalette::WindowText) == QColor(Qt::black) &&
               QToolTip::palette().color(QPalette::ToolTipBase) == QColor(0xFF, 0xFF, 0xE1);
    }));
}

TEST(DesignPalette, SetsEveryRoleOfEveryGroup) {
    // A role left unset would show the desktop's colour through.
    const QPalette p = designPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            EXPECT_TRUE(p.isBrushSet(static_cast<QPalette::ColorGroup>(group),
                                     static_cast<QPalette::ColorRole>(role)))
                << "group " << group << " role " << role;
        }
    }
}

}  // namespace
