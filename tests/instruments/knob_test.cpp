#include "instruments/knob.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <ostream>

#include "instruments/knob_geometry.h"
#include "instruments/scale_ticks.h"

// Readable names for the parameterized cases.
void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << "x" << size.height();
}

namespace {

// The knob as the console configures it.
class KnobTest : public ::testing::Test {
public:
    KnobTest() {
        knob.resize(111, 109);
        knob.setPositionMax(90);
        knob.show();
        knob.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&knob));
    }
    void wheel(int delta) {
        const QPointF at(55, 50);
        QWheelEvent event(at, knob.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&knob, &event);
    }
    Knob knob;
    QSignalSpy changed{&knob, &Knob::positionChanged};
};

TEST_F(KnobTest, SettingUpTheRangeDoesNotSignal) {
    knob.setPositionMin(0);
    knob.setPositionMax(90);
    knob.setPosition(0);
    EXPECT_EQ(changed.count(), 0);
}

struct ClampCase {
    double requested;
    double taken;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.requested << " -> " << c.taken;
}

class KnobClamp : public KnobTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(KnobClamp, ClampsIntoTheRangeBeforeTakingIt) {
    knob.setPosition(GetParam().requested);
    EXPECT_EQ(knob.position(), GetParam().taken);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDouble(), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Positions, KnobClamp,
                         ::testing::Values(ClampCase{45.5, 45.5}, ClampCase{95, 90},
                                           ClampCase{1e9, 90}, ClampCase{90, 90},
                                           ClampCase{5.625, 5.625}));

TEST_F(KnobTest, NeverSignalsTheSameValue) {
    knob.setPosition(0);   // already there
    knob.setPosition(-3);  // clamps to 0, where it is
    EXPECT_EQ(changed.count(), 0);
    knob.setPosition(10);
    knob.setPosition(10);
    EXPECT_EQ(changed.count(), 1);
    knob.setPosition(200);  // 90
    knob.setPosition(300);  // 90 again
    EXPECT_EQ(changed.count(), 2);
    QTest::keyClick(&knob, Qt::Key_Up);  // at the top already
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(KnobTest, NarrowingTheRangeMovesThePositionOnce) {
    knob.setPosition(80);
    changed.clear();
    knob.setPositionMax(50);
    EXPECT_EQ(knob.position(), 50.0);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(KnobTest, ArrowStepsLandExactlyOnTheDecimalGrid) {
    for (int i = 0; i < 565; ++i)
        QTest::keyClick(&knob, Qt::Key_Up);
    EXPECT_EQ(knob.position(), 56.5);
    EXPECT_EQ(changed.count(), 565);
    EXPECT_EQ(changed.last().at(0).toDouble(), 56.5);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&knob, Qt::Key_Down);
    EXPECT_EQ(knob.position(), 56.2);
    QTest::keyClick(&knob, Qt::Key_Right);
    QTest::keyClick(&knob, Qt::Key_Left);
    QTest::keyClick(&knob, Qt::Key_Left);
    EXPECT_EQ(knob.position(), 56.1);
}

// With Alt, Ctrl or Meta a key belongs to the window (Alt+Left steps a lesson back); where the
// window does not take it, the knob must not turn unseen.
TEST_F(KnobTest, ModifiedKeysDoNotTurnIt) {
    knob.setPosition(30.0);
    changed.clear();
    for (const Qt::KeyboardModifier modifier :
         {Qt::AltModifier, Qt::ControlModifier, Qt::MetaModifier})
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End})
            QTest::keyClick(&knob, key, modifier);
    EXPECT_EQ(knob.position(), 30.0);
    EXPECT_EQ(changed.count(), 0);
    QTest::keyClick(&knob, Qt::Key_Left, Qt::ShiftModifier);  // Shift is no command
    EXPECT_EQ(knob.position(), 29.9);
}

TEST_F(KnobTest, ArrowStepFromAnOffGridPositionSnapsToTheGrid) {
    knob.setPosition(5.625);
    QTest::keyClick(&knob, Qt::Key_Up);
    EXPECT_EQ(knob.position(), 5.7);
}

TEST_F(KnobTest, DownAtTheMinimumStaysWithoutSignal) {
    QTest::keyClick(&knob, Qt::Key_Down);
    QTest::keyClick(&knob, Qt::Key_PageDown);
    EXPECT_EQ(knob.position(), 0.0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(KnobTest, PageHomeAndEndKeys) {
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&knob, Qt::Key_PageUp);
    EXPECT_EQ(knob.position(), 3.0);
    QTest::keyClick(&knob, Qt::Key_PageDown);
    EXPECT_EQ(knob.position(), 2.0);
    QTest::keyClick(&knob, Qt::Key_End);
    EXPECT_EQ(knob.position(), 90.0);
    QTest::keyClick(&knob, Qt::Key_PageUp);
    EXPECT_EQ(knob.position(), 90.0);
    QTest::keyClick(&knob, Qt::Key_Home);
    EXPECT_EQ(knob.position(), 0.0);
    EXPECT_EQ(changed.count(), 6);
}

TEST_F(KnobTest, WheelStepsByWholeNotches) {
    wheel(120);
    EXPECT_EQ(knob.position(), 1.0);
    wheel(360);
    EXPECT_EQ(knob.position(), 4.0);
    wheel(-120);
    EXPECT_EQ(knob.position(), 3.0);
    // Half notches from a touchpad add up.
    wheel(60);
    EXPECT_EQ(knob.position(), 3.0);
    wheel(60);
    EXPECT_EQ(knob.position(), 4.0);
}

// A page key or a wheel notch adds one step to where the knob stands, then lands on the arrow
// grid and in the range; the old arithmetic snapped to the page grid (0.6 -> 2.0).
struct StepCase {
    const char* what;
    double from;
    std::function<void(KnobTest&)> act;
    int times;
    double to;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.what;
}

class KnobSteps : public KnobTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(KnobSteps, OneStepFromWhereItStandsOnTheTenthGrid) {
    const StepCase& c = GetParam();
    knob.setPosition(c.from);
    for (int i = 0; i < c.times; ++i)
        c.act(*this);
    EXPECT_EQ(knob.position(), c.to);
}

const auto pageUp = [](KnobTest& t) { QTest::keyClick(&t.knob, Qt::Key_PageUp); };
const auto pageDown = [](KnobTest& t) { QTest::keyClick(&t.knob, Qt::Key_PageDown); };
const auto notchUp = [](KnobTest& t) { t.wheel(120); };
const auto notchDown = [](KnobTest& t) { t.wheel(-120); };
const auto arrowUp = [](KnobTest& t) { QTest::keyClick(&t.knob, Qt::Key_Up); };
// A wheel step of 0.04 on the 0.1 grid.
const auto fineNotchUp = [](KnobTest& t) {
    t.knob.setMouseWheelStepSize(0.04);
    t.wheel(120);
};
const auto fineNotchDown = [](KnobTest& t) {
    t.knob.setMouseWheelStepSize(0.04);
    t.wheel(-120);
};

INSTANTIATE_TEST_SUITE_P(
    PageAndWheel, KnobSteps,
    ::testing::Values(StepCase{"page up from 0.6", 0.6, pageUp, 1, 1.6},
                      StepCase{"page down from 10.3", 10.3, pageDown, 1, 9.3},
                      StepCase{"notch up from 0.6", 0.6, notchUp, 1, 1.6},
                      StepCase{"notch down from 45.7", 45.7, notchDown, 1, 44.7},
                      // Set from code or by a screen reader, a position may be off the grid;
                      // the step rounds it onto it.
                      StepCase{"page up from 33.4567", 33.4567, pageUp, 1, 34.5},
                      StepCase{"page up from 56.24", 56.24, pageUp, 1, 57.2},
                      // Many steps do not drift off the grid.
                      StepCase{"89 pages up from 0.3", 0.3, pageUp, 89, 89.3},
                      StepCase{"80 notches down from 85.9", 85.9, notchDown, 80, 5.9},
                      StepCase{"899 arrows up from 0.1", 0.1, arrowUp, 899, 90.0},
                      // The ends hold.
                      StepCase{"page down from 0.6", 0.6, pageDown, 1, 0.0},
                      StepCase{"page up from 89.5", 89.5, pageUp, 1, 90.0},
                      StepCase{"notch up from 89.95", 89.95, notchUp, 1, 90.0},
                      // Steps finer than half the grid still move the knob, to the next point.
                      StepCase{"fine notch up from 0.6", 0.6, fineNotchUp, 1, 0.7},
                      StepCase{"fine notch up from 0.65", 0.65, fineNotchUp, 1, 0.7},
                      StepCase{"fine notch down from 0.6", 0.6, fineNotchDown, 1, 0.5},
                      StepCase{"fine notch down from 0.65", 0.65, fineNotchDown, 1, 0.6},
                      StepCase{"30 fine notches up from 0.3", 0.3, fineNotchUp, 30, 3.3},
                      StepCase{"fine notch down from 0", 0.0, fineNotchDown, 1, 0.0}));

TEST_F(KnobTest, ClickOnTheDialTurnsTheKnobThereAndTakesFocus) {
    const KnobGeometry g(knob.rect(), knob.knobRadius(), knob.fontMetrics());
    // Straight up is the middle of the sweep.
    QTest::mouseClick(&knob, Qt::LeftButton, {}, g.onDial(0.5, g.tickOuter()).toPoint());
    EXPECT_NEAR(knob.position(), 45.0, 1.0);
    EXPECT_TRUE(knob.hasFocus());
    // Just past the far right of the sweep, in the gap at the bottom: the nearer end. (Exactly
    // at the end, rounding to a whole pixel may land a hair inside the sweep.)
    QTest::mouseClick(&knob, Qt::LeftButton, {}, g.onDial(1.03, g.tickOuter()).toPoint());
    EXPECT_EQ(knob.position(), 90.0);
}

TEST_F(KnobTest, DragTurnsTheKnobOntoTheArrowGrid) {
    const KnobGeometry g(knob.rect(), knob.knobRadius(), knob.fontMetrics());
    QTest::mousePress(&knob, Qt::LeftButton, {}, g.onDial(0.1, g.tickOuter()).toPoint());
    QMouseEvent move(QEvent::MouseMove, g.onDial(0.3, g.tickOuter()),
                     knob.mapToGlobal(g.onDial(0.3, g.tickOuter())), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&knob, &move);
    QTest::mouseRelease(&knob, Qt::LeftButton, {}, g.onDial(0.3, g.tickOuter()).toPoint());
    EXPECT_NEAR(knob.position(), 27.0, 1.0);
    const double tenths = knob.position() * 10.0;
    EXPECT_EQ(std::round(tenths) / 10.0, knob.position());
}

TEST(KnobGeometry, FractionAtWrapsTheBottomGapToTheNearerEnd) {
    const KnobGeometry g(QRectF(0, 0, 111, 109), 15, QFontMetricsF(QFont()));
    const QPointF c = g.center();
    EXPECT_NEAR(g.fractionAt(g.onDial(0.25, 30)), 0.25, 1e-9);
    EXPECT_EQ(g.fractionAt(c + QPointF(-5, 30)), 0.0);  // below, left of the middle
    EXPECT_EQ(g.fractionAt(c + QPointF(5, 30)), 1.0);   // below, right of the middle
}

class KnobFits : public ::testing::TestWithParam<QSize> {};

TEST_P(KnobFits, DialLabelsAndReadoutStayInsideTheBox) {
    Knob knob;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    knob.setFont(font);
    knob.setPositionMax(90);
    knob.resize(GetParam());
    const QRectF box(knob.rect());
    const KnobGeometry g(box, knob.knobRadius(), knob.fontMetrics());
    const double major = niceTickInterval(90, g.maxLabelCount(90, 0, 90));
    EXPECT_EQ(major, 10.0) << "labels every 10 on a 0..90 dial";
    const QRectF readout = g.readoutRect(knob.fontMetrics().horizontalAdvance("88.8"));
    EXPECT_TRUE(box.contains(readout));
    QRectF previous;
    for (const ScaleTick& t : scaleTicks(0, 90, major)) {
        const QRectF label = g.labelRect(t.value / 90.0, t.label);
        EXPECT_TRUE(box.contains(label)) << t.label.toStdString();
        EXPECT_FALSE(label.intersects(readout)) << t.label.toStdString();
        EXPECT_FALSE(label.intersects(previous)) << t.label.toStdString();
        // Labels clear the tick ring.
        const QPointF tickEnd = g.onDial(t.value / 90.0, g.tickOuter());
        EXPECT_FALSE(label.contains(tickEnd)) << t.label.toStdString();
        previous = label;
    }
}

INSTANTIATE_TEST_SUITE_P(ConsoleBoxes, KnobFits,
                         ::testing::Values(QSize(111, 109), QSize(122, 109)));

}  // namespace
