/*
 * Checks the two-state rocker: it starts off and changes silently when set from code. A left click
 * or Space flips it and emits changed once per flip, while other keys, a right click or a press
 * released outside it do nothing. Each test gets a freshly shown 20 by 53 rocker and a spy
 * counting its changed signals.
 */
#include "instruments/switch_rocker.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class SwitchRockerTest : public ::testing::Test {
protected:
    SwitchRockerTest() {
        rocker.resize(20, 53);
        rocker.show();
    }
    SwitchRocker rocker;
    // Declared after the rocker, so it is built after it and connects to a live object.
    QSignalSpy changed{&rocker, &SwitchRocker::changed};
};

TEST_F(SwitchRockerTest, StartsInactive) {
    EXPECT_FALSE(rocker.isActive());
}

TEST_F(SwitchRockerTest, SettingFromCodeDoesNotSignal) {
    rocker.setActive(true);
    EXPECT_TRUE(rocker.isActive());
    rocker.setActive(false);
    EXPECT_FALSE(rocker.isActive());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(SwitchRockerTest, ClickFlipsAndSignalsOncePerFlip) {
    // Both (10, 20) and (10, 40) lie inside the 20 by 53 rocker. Each click toggles the state, so
    // two clicks go on, then off.
    QTest::mouseClick(&rocker, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_TRUE(rocker.isActive());
    EXPECT_EQ(changed.count(), 1);
    QTest::mouseClick(&rocker, Qt::LeftButton, {}, QPoint(10, 40));
    EXPECT_FALSE(rocker.isActive());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SwitchRockerTest, SpaceFlipsOtherKeysDoNot) {
    rocker.setFocus();
    QTest::keyClick(&rocker, Qt::Key_Return);
    QTest::keyClick(&rocker, Qt::Key_A);
    EXPECT_EQ(changed.count(), 0);
    QTest::keyClick(&rocker, Qt::Key_Space);
    EXPECT_TRUE(rocker.isActive());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SwitchRockerTest, ReleasingOutsideCancelsTheFlip) {
    QTest::mousePress(&rocker, Qt::LeftButton, {}, QPoint(10, 20));
    // (60, 80) is outside the 20 by 53 rocker, so releasing there leaves the state and the signal
    // count unchanged.
    QTest::mouseRelease(&rocker, Qt::LeftButton, {}, QPoint(60, 80));
    EXPECT_FALSE(rocker.isActive());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(SwitchRockerTest, RightClickDoesNothing) {
    QTest::mouseClick(&rocker, Qt::RightButton, {}, QPoint(10, 20));
    EXPECT_FALSE(rocker.isActive());
    EXPECT_EQ(changed.count(), 0);
}

// Uses its own window, since Tab needs a widget before the rocker to move from, and focus needs an
// exposed window.
TEST(SwitchRocker, TakesFocusFromTabAndFromAClick) {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* switchRocker = new SwitchRocker(&window);
    switchRocker->setGeometry(0, 30, 20, 53);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), switchRocker);
    before->setFocus();
    QTest::mouseClick(switchRocker, Qt::LeftButton, {}, switchRocker->rect().center());
    EXPECT_EQ(window.focusWidget(), switchRocker);
}

}  // namespace
