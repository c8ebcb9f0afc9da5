// What assistive technology reads from the instruments: role, name, value, and the actions it
// may take on the operator's behalf.
#include "instruments/instrument_accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QChartView>
#include <QSignalSpy>
#include <memory>

#include "instruments/knob.h"
#include "instruments/led_matrix.h"
#include "instruments/switch_rocker.h"
#include "instruments/xy_plot/xy_plot.h"

namespace {

// Installs the instrument interfaces once, before any test in the suite, so every query below goes
// through them.
class InstrumentAccessibility : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installInstrumentAccessibility(); }
};

TEST_F(InstrumentAccessibility, KnobIsASliderWithItsPositionAsValue) {
    Knob knob;
    knob.setPositionMax(90);
    knob.setPosition(30.25);
    knob.setAccessibleName(QStringLiteral("Target bearing"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&knob);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Slider);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Target bearing"));
    // The spoken value follows the one-decimal readout, while currentValue keeps the exact 30.25.
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("30.3"));  // as the readout shows it
    QAccessibleValueInterface* value = a->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 30.25);
    EXPECT_EQ(value->minimumValue().toDouble(), 0.0);
    EXPECT_EQ(value->maximumValue().toDouble(), 90.0);
    // Assistive tools step by the knob's arrow-key grid of 0.1.
    EXPECT_EQ(value->minimumStepSize().toDouble(), 0.1);

    // Set from outside as the operator would turn it: clamped, and the change is signalled.
    QSignalSpy changed(&knob, &Knob::positionChanged);
    // 120 is past the maximum of 90, so the knob clamps it and signals once with the clamped
    // value.
    value->setCurrentValue(120.0);
    EXPECT_EQ(knob.position(), 90.0);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(InstrumentAccessibility, RockerIsAToggleButtonThatAToolCanFlip) {
    SwitchRocker rocker;
    rocker.setAccessibleName(QStringLiteral("Auto"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&rocker);
    ASSERT_NE(a, nullptr);
    // A rocker reports itself as a checkable button, and its checked state tracks setActive.
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Auto"));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    rocker.setActive(true);
    EXPECT_TRUE(a->state().checked);

    // The spy starts after setActive(true), so only the tool's flip is counted.
    QSignalSpy changed(&rocker, &SwitchRocker::changed);
    QAccessibleActionInterface* actions = a->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    // A toggle from the active state turns the rocker off.
    EXPECT_FALSE(rocker.isActive());
    EXPECT_EQ(changed.count(), 1) << "a flip by a tool is the operator's flip";
}

TEST_F(InstrumentAccessibility, LampRowIsAnIndicatorNamingItsLitLamps) {
    LedMatrix lamps;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&lamps);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Indicator);
    // With no lamp lit the text is "none" and currentValue is invalid. The maximum, 15, is the
    // last column of the default row.
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("none"));
    QAccessibleValueInterface* value = a->valueInterface();
    ASSERT_NE(value, nullptr) << "Linux screen readers read values only through it";
    EXPECT_FALSE(value->currentValue().isValid());
    EXPECT_EQ(value->maximumValue().toInt(), 15);
    lamps.setIndicatorActive(0, 5, true);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("5"));
    EXPECT_EQ(value->currentValue().toInt(), 5);
    lamps.setIndicatorActive(0, 12, true);
    // In a single row, lit lamps are named by column, separated by commas.
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("5, 12"));
    lamps.setRowCount(2);
    lamps.setIndicatorActive(1, 3, true);
    // After setRowCount(2) only the lamp lit afterwards is listed, and with two rows it is named
    // as row.column.
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("1.3"));
}

TEST_F(InstrumentAccessibility, ChartAndItsFocusedViewSpeakWithTheChartsName) {
    XYPlot plot;
    plot.setTitleText(QStringLiteral("Levels"));
    // Both the plot and the chart view inside it, which takes focus, must answer as a chart named
    // by the title.
    for (QWidget* w : {static_cast<QWidget*>(&plot), static_cast<QWidget*>(plot.chartView())}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Chart);
        EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Levels"));
    }
    // An explicit accessible name and description on the plot take over from the title, and the
    // view reports them too.
    plot.setAccessibleName(QStringLiteral("Beam levels"));
    plot.setAccessibleDescription(QStringLiteral("in dB"));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(plot.chartView());
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("Beam levels"));
    EXPECT_EQ(view->text(QAccessible::Description), QStringLiteral("in dB"));
}

}  // namespace
