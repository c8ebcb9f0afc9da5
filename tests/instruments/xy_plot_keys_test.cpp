// A focused chart takes its toolbar's actions from the keyboard, and shows that it has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_save_dialog.h"
#include "tests/support/answer_modal.h"

namespace {

using Button = XYPlot::Button;

// Points every 16 along x on two channels, as the beam chart gets them.
class XYPlotKeysTest : public ::testing::Test {
protected:
    // Two channels of 32 points at x = 0, 16, ..., 496: channel k sits 10 dB above the last, plus
    // a ramp of i mod 5. The window must be active for keys to reach the focused view.
    XYPlotKeysTest() {
        plot.resize(449, 394);
        plot.setChannelCount(2);
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < 32; ++i)
                plot.channel(k).addXY(i * 16.0, -40.0 + 10.0 * k + (i % 5));
        }
        plot.show();
        plot.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&plot));
        plot.setFocus();
        // The flush may already have come during show, so the wait runs only if the spy has seen
        // none.
        if (flushed.count() == 0) {
            EXPECT_TRUE(flushed.wait(2000));
        }
        // The chart lays its axes out in events the flush posts.
        QCoreApplication::processEvents();
    }

    // A key as the operator types it, to whatever has the focus inside the chart.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Goes to the application's focus widget, not to the plot, so a key works only if the
        // chart placed the focus where it handles keys.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    XYPlot plot;
    QSignalSpy flushed{&plot, &XYPlot::flushed};
};

TEST_F(XYPlotKeysTest, TheChartTakesTheFocusOnItsView) {
    EXPECT_TRUE(plot.hasFocus());
    // Focus set on the plot ends up on its chart view, the widget that takes the keys.
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(plot.chartView()));
}

TEST_F(XYPlotKeysTest, PPausesAndResumes) {
    type(Qt::Key_P);
    EXPECT_TRUE(plot.isPaused());
    type(Qt::Key_P);
    EXPECT_FALSE(plot.isPaused());
}

// Each zoom-in halves the x span and Minus undoes one step. Plus gives 1/2; Equal and keypad Plus
// bring it to 1/8; Minus returns to 1/4; 0 restores the full span and clears the zoomed state.
TEST_F(XYPlotKeysTest, PlusZoomsInMinusStepsBackZeroGoesToTheFullView) {
    const double fullSpan = plot.xAxisMax() - plot.xAxisMin();
    type(Qt::Key_Plus);
    EXPECT_TRUE(plot.isZoomed());
    EXPECT_DOUBLE_EQ(plot.xAxisMax() - plot.xAxisMin(), fullSpan / 2);
    type(Qt::Key_Equal);  // "+" without Shift
    type(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(plot.xAxisMax() - plot.xAxisMin(), fullSpan / 8);
    type(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(plot.xAxisMax() - plot.xAxisMin(), fullSpan / 4);
    type(Qt::Key_0);
    EXPECT_FALSE(plot.isZoomed());
    EXPECT_DOUBLE_EQ(plot.xAxisMax() - plot.xAxisMin(), fullSpan);
}

TEST_F(XYPlotKeysTest, CTogglesTheCursorAndTheArrowsMoveItFromPointToPoint) {
    type(Qt::Key_C);
    ASSERT_TRUE(plot.isCursorActive());
    plot.setCursorX(250.0);  // between the points at 240 and 256: snaps to 256
    EXPECT_EQ(plot.cursorX(), 256.0);
    // From 256, two Rights give 272 then 288. Three Lefts then step back through 272 and 256 to
    // 240.
    type(Qt::Key_Right);
    EXPECT_EQ(plot.cursorX(), 272.0);
    type(Qt::Key_Right);
    EXPECT_EQ(plot.cursorX(), 288.0);
    type(Qt::Key_Left);
    type(Qt::Key_Left);
    type(Qt::Key_Left);
    EXPECT_EQ(plot.cursorX(), 240.0);
    // The last point is as far as it goes.
    plot.setCursorX(496.0);
    type(Qt::Key_Right);
    EXPECT_EQ(plot.cursorX(), 496.0);
    type(Qt::Key_C);
    EXPECT_FALSE(plot.isCursorActive());
    type(Qt::Key_Right);
    EXPECT_EQ(plot.cursorX(), 496.0) << "the arrows move no cursor that is off";
}

TEST_F(XYPlotKeysTest, TheCursorStepsOnlyOverShownChannelsAndTheView) {
    // Channel 1 is replaced by one hidden point at 250, between 240 and 256. A fresh flush is
    // awaited so the chart has taken the change before the cursor moves.
    plot.channel(1).clear();
    plot.channel(1).addXY(250.0, 0.0);
    plot.channel(1).setVisible(false);
    const int before = flushed.count();
    ASSERT_TRUE(flushed.wait(2000));
    ASSERT_GT(flushed.count(), before);
    type(Qt::Key_C);
    plot.setCursorX(240.0);
    type(Qt::Key_Right);
    EXPECT_EQ(plot.cursorX(), 256.0) << "stepped onto a hidden channel's point";
}

TEST_F(XYPlotKeysTest, TheCursorStopsAtTheLastPointInView) {
    // The view holds 124..372, so the last point in view is 368. 40 Rights is more than the steps
    // needed to get there.
    type(Qt::Key_Plus);  // the middle half of 0..496 in view
    type(Qt::Key_C);
    double last = plot.cursorX();
    for (int i = 0; i < 40; ++i) {
        type(Qt::Key_Right);
        last = plot.cursorX();
    }
    EXPECT_LE(last, plot.xAxisMax());
    EXPECT_GT(last + 16.0, plot.xAxisMax()) << "stopped short of the last point in view";
    // Every point lies on a multiple of 16, so a remainder of zero means the cursor stopped on
    // one.
    EXPECT_EQ(std::fmod(last, 16.0), 0.0) << "not on a point";
}

TEST_F(XYPlotKeysTest, CtrlCCopiesThePicture) {
    // Cleared first, so a non-null image can only come from this key.
    QGuiApplication::clipboard()->clear();
    type(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_FALSE(plot.isCursorActive()) << "Ctrl+C is not C";
}

TEST_F(XYPlotKeysTest, CtrlSOpensTheSaveDialog) {
    QObject scope;
    bool asked = false;
    // Rejecting the dialog in the callback closes it, so the key press returns and the test goes
    // on.
    answerNextModal<XYPlotSaveDialog>(scope, [&](XYPlotSaveDialog* dialog) {
        asked = true;
        dialog->reject();
    });
    type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked);
}

// A key does nothing where its button is hidden, as on the console's polar chart.
struct HiddenCase {
    const char* what;
    std::vector<Button> hidden;
    int key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const HiddenCase& c, std::ostream* os) {
    *os << c.what;
}

class XYPlotHiddenKeys : public XYPlotKeysTest, public ::testing::WithParamInterface<HiddenCase> {};

// After each key, every effect any of these keys could have is checked, so a key reaching another
// button's action also fails. The callback fails the test if the save dialog opens.
TEST_P(XYPlotHiddenKeys, DoNothing) {
    for (Button b : GetParam().hidden)
        plot.setButtonShown(b, false);
    const double span = plot.xAxisMax() - plot.xAxisMin();
    QGuiApplication::clipboard()->clear();
    QObject scope;
    answerNextModal<XYPlotSaveDialog>(scope, [](XYPlotSaveDialog* dialog) {
        ADD_FAILURE() << "the save dialog opened";
        dialog->reject();
    });
    type(GetParam().key, GetParam().modifiers);
    // Lets anything the key posted run before checking.
    QCoreApplication::processEvents();
    EXPECT_FALSE(plot.isPaused());
    EXPECT_FALSE(plot.isZoomed());
    EXPECT_EQ(plot.xAxisMax() - plot.xAxisMin(), span);
    EXPECT_FALSE(plot.isCursorActive());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, XYPlotHiddenKeys,
    ::testing::Values(HiddenCase{"P", {Button::Pause, Button::Resume}, Qt::Key_P, {}},
                      HiddenCase{"plus", {Button::ZoomIn}, Qt::Key_Plus, {}},
                      HiddenCase{"C", {Button::Cursor}, Qt::Key_C, {}},
                      HiddenCase{"Ctrl+C", {Button::Copy}, Qt::Key_C, Qt::ControlModifier},
                      HiddenCase{"Ctrl+S", {Button::Save}, Qt::Key_S, Qt::ControlModifier}));

// Three charts in one window, as on the console: each key reaches the focused one only (window-wide
// shortcuts would clash there and none would fire).
TEST(XYPlotKeysInOneWindow, ReachOnlyTheFocusedChart) {
    QWidget window;
    // Declared after the window, so the charts are destroyed first and leave it before it is
    // destroyed.
    XYPlot charts[3];
    for (int i = 0; i < 3; ++i) {
        charts[i].setParent(&window);
        charts[i].setGeometry(i * 300, 0, 290, 300);
    }
    window.resize(900, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus moves left to right and nothing is resumed or unzoomed, so after chart f takes P and
    // Plus, charts 0..f are paused and zoomed and the rest are untouched. For example, focused = 1
    // expects charts 0 and 1 changed and chart 2 not.
    for (int focused = 0; focused < 3; ++focused) {
        SCOPED_TRACE(focused);
        charts[focused].setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(charts[i].isPaused(), i <= focused) << "chart " << i;
            EXPECT_EQ(charts[i].isZoomed(), i <= focused) << "chart " << i;
        }
    }
}

// grab() shows the widget as on screen, while picture() is the export: the two grabs must differ
// and the two pictures must match.
TEST_F(XYPlotKeysTest, FocusIsMarkedOnScreenButNotInThePicture) {
    const QImage focused = plot.grab().toImage();
    const QImage pictureFocused = plot.picture();
    plot.clearFocus();
    // Lets the repaint after the focus loss happen before grabbing.
    QCoreApplication::processEvents();
    const QImage unfocused = plot.grab().toImage();
    EXPECT_NE(focused, unfocused) << "no focus mark";
    EXPECT_EQ(pictureFocused, plot.picture()) << "the focus mark went into the picture";
}

}  // namespace
