// Every control of the console can be reached and operated, on a small screen and from the
// keyboard, and shows when it has the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <vector>

#include "tests/support/form_fixture.h"

namespace {

class FormReachTest : public FormTest {
protected:
    // The window at this size, laid out.
    void resizeTo(QSize size) {
        form.resize(size);
        QCoreApplication::processEvents();
    }
    QScrollArea& scroll() { return *form.clientScroll; }
    QSize design() const { return {TForm1::kClientWidth, TForm1::kClientHeight}; }
    int menuHeight() const { return form.menuBar()->height(); }
};

struct WindowCase {
    const char* what;
    int width, height;  // of the client area under the menu
    bool horizontalBar, verticalBar;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.what;
}

class ScrollBarsWhenNeeded : public FormReachTest,
                             public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ScrollBarsWhenNeeded, AppearOnlyWhereTheDesignDoesNotFit) {
    const WindowCase& c = GetParam();
    resizeTo(QSize(c.width, c.height + menuHeight()));
    EXPECT_EQ(scroll().horizontalScrollBar()->isVisible(), c.horizontalBar);
    EXPECT_EQ(scroll().verticalScrollBar()->isVisible(), c.verticalBar);
    // Nothing in the design moves or grows with the window.
    EXPECT_EQ(form.centralwidget->size(), design());
    EXPECT_EQ(form.centralwidget->pos(), QPoint(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScrollBarsWhenNeeded,
                         ::testing::Values(WindowCase{"the design's size", 1288, 741, false, false},
                                           WindowCase{"larger", 1600, 1000, false, false},
                                           WindowCase{"a 1280x720 projector", 1280, 690, true,
                                                      true},
                                           WindowCase{"a 1024x768 screen", 1010, 710, true, true},
                                           WindowCase{"only too narrow", 1100, 900, true, false},
                                           WindowCase{"only too short", 1500, 600, false, true}));

TEST_F(FormReachTest, ScrollingBringsEveryCornerIntoViewAndOperable) {
    resizeTo(QSize(900, 500));
    // To the far corner with the mouse, a page at a time, as an operator would: a click in each
    // bar's groove beside its end arrow.
    for (QScrollBar* bar : {scroll().horizontalScrollBar(), scroll().verticalScrollBar()}) {
        const QPoint nearEnd = bar->orientation() == Qt::Horizontal
                                   ? QPoint(bar->width() - 20, bar->height() / 2)
                                   : QPoint(bar->width() / 2, bar->height() - 20);
        for (int click = 0; click < 50 && bar->value() < bar->maximum(); ++click)
            QTest::mouseClick(bar, Qt::LeftButton, {}, nearEnd);
        EXPECT_EQ(bar->value(), bar->maximum());
    }
    QCoreApplication::processEvents();
    const QRect viewport = scroll().viewport()->rect();
    const QRect plot(form.iXYPlot3->mapTo(scroll().viewport(), QPoint(0, 0)),
                     form.iXYPlot3->size());
    EXPECT_TRUE(viewport.contains(plot)) << "the polar chart cannot be brought into view";

    // And the bottom of the last slider, operated there with the mouse.
    const QPoint bottom = bar(32)->rect().bottomLeft() + QPoint(8, -3);
    ASSERT_TRUE(viewport.contains(bar(32)->mapTo(scroll().viewport(), bottom)));
    const int before = bar(32)->value();
    QTest::mouseClick(bar(32), Qt::LeftButton, {}, bottom);
    EXPECT_GT(bar(32)->value(), before);
}

TEST_F(FormReachTest, FocusMovedByTabScrollsTheControlIntoView) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    resizeTo(QSize(700, 400));
    form.iXYPlot2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the polar chart
    QCoreApplication::processEvents();
    const QRect viewport = scroll().viewport()->rect();
    const QRect plot(form.iXYPlot3->mapTo(scroll().viewport(), QPoint(0, 0)),
                     form.iXYPlot3->size());
    EXPECT_TRUE(viewport.intersects(plot)) << "the focused chart stays out of sight";
}

TEST_F(FormReachTest, FitsTheScreenItStartsOn) {
    // The offscreen screen is smaller than the design: the window takes the screen instead.
    TForm1 fresh;
    fresh.fitToScreen();
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    const QRect available = fresh.screen()->availableGeometry();
    ASSERT_LT(available.width(), TForm1::kClientWidth) << "this test needs a small screen";
    EXPECT_TRUE(available.contains(fresh.frameGeometry()))
        << "the frame and the menu leave the screen";
    EXPECT_TRUE(fresh.clientScroll->horizontalScrollBar()->isVisible());
}

// Tab round the whole window: every stop must look different with the focus than without.
TEST_F(FormReachTest, EveryTabStopShowsItHasTheFocus) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const std::vector<QWidget*> stops = tabStops();
    // The window gave the first stop the focus when it was shown.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QApplication::focusWidget()->clearFocus();
    std::vector<QImage> without;
    for (QWidget* w : stops)
        without.push_back(w->grab().toImage());
    form.VrStrEdit1->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = stops[i];
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(w == QApplication::focusWidget() ||
                    w->isAncestorOf(QApplication::focusWidget()));
        EXPECT_NE(w->grab().toImage(), without[i]) << "no visible focus mark";
    }
}

struct CalculKey {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const CalculKey& c, std::ostream* os) {
    *os << c.what;
}

class CalculFromTheKeyboard : public FormReachTest,
                              public ::testing::WithParamInterface<CalculKey> {};

TEST_P(CalculFromTheKeyboard, PressesTheFocusedButton) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Button2->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(form.Button2, &QPushButton::clicked);
    QTest::keyClick(form.Button2, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(clicked.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, CalculFromTheKeyboard,
                         ::testing::Values(CalculKey{"Space", Qt::Key_Space, {}},
                                           CalculKey{"Return", Qt::Key_Return, {}},
                                           CalculKey{"Enter", Qt::Key_Enter, Qt::KeypadModifier}));

// A key held down sends repeated presses; one press is one cycle, as with Space on a button.
TEST_F(FormReachTest, AHeldReturnCalculatesOnce) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Button2->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(form.Button2, &QPushButton::clicked);
    QTest::simulateEvent(form.Button2, true, Qt::Key_Return, {}, QStringLiteral("\r"), false);
    for (int repeat = 0; repeat < 3; ++repeat)
        QTest::simulateEvent(form.Button2, true, Qt::Key_Return, {}, QStringLiteral("\r"), true);
    QTest::simulateEvent(form.Button2, false, Qt::Key_Return, {}, QStringLiteral("\r"), false);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(FormReachTest, ReturnElsewhereDoesNotCalculate) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QSignalSpy clicked(form.Button2, &QPushButton::clicked);
    form.VrStrEdit1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.VrStrEdit1, Qt::Key_Return);
    form.iKnob2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.iKnob2, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
}

}  // namespace
