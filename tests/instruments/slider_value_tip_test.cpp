/*
 * Checks that a value tip attached to a vertical scroll bar shows the bar's value, formatted, in a
 * tooltip, both when the pointer rests on the bar and while its thumb is dragged. The fixture
 * builds and shows the bar and attaches the tip before each test. thumb() finds where the style
 * draws the thumb, so a drag can start on it.
 */
#include "instruments/slider_value_tip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

namespace {

class SliderValueTipTest : public ::testing::Test {
protected:
    SliderValueTipTest() {
        bar.setRange(-100, 0);
        bar.setValue(-100);
        bar.setGeometry(0, 0, 17, 185);
        // No pointer to the tip is kept here. The formatter maps -100 to "weight 1.00" and 0 to
        // "weight 0.00".
        new SliderValueTip(&bar,
                           [](int v) { return QString("weight %1").arg(-v * 0.01, 0, 'f', 2); });
        bar.show();
        QApplication::setActiveWindow(&bar);
    }

    // Asks the style for the thumb's rectangle from the bar's current state, so a press lands on
    // the thumb and not on the groove.
    QRect thumb() {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                           QStyle::SC_ScrollBarSlider, &bar);
    }

    QScrollBar bar{Qt::Vertical};
};

TEST_F(SliderValueTipTest, ShowsTheValueWhileThePointerRests) {
    QTest::mouseMove(&bar, bar.rect().center());
    // Polls for up to 3000 ms rather than checking right after the move.
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), "weight 1.00");
}

TEST_F(SliderValueTipTest, FollowsTheThumbWhileDragged) {
    const QPoint grab = thumb().center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
    const QPoint down = grab + QPoint(0, 60);
    // The move is sent with the left button held, so the thumb drags. The two ASSERTs make sure 60
    // pixels down leaves the position strictly inside -100..0.
    QMouseEvent move(QEvent::MouseMove, down, bar.mapToGlobal(down), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    ASSERT_LT(bar.sliderPosition(), 0);
    ASSERT_GT(bar.sliderPosition(), -100);
    EXPECT_TRUE(QToolTip::isVisible());
    // Built from sliderPosition rather than value, since the tip follows the dragged thumb.
    EXPECT_EQ(QToolTip::text(), QString("weight %1").arg(-bar.sliderPosition() * 0.01, 0, 'f', 2));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, down);
}

}  // namespace
