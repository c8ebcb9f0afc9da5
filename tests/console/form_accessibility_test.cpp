// What a screen reader finds on the console: every control with a role, a name and, where it
// has one, a value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include "tests/support/form_fixture.h"

namespace {

class FormAccessibilityTest : public FormTest {
protected:
    // Queried through Qt's accessibility factory, the same route an assistive tool takes; the
    // failure names the widget that has no interface.
    QAccessibleInterface& of(QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        EXPECT_NE(a, nullptr) << w->objectName().toStdString();
        return *a;
    }
};

TEST_F(FormAccessibilityTest, EveryControlHasARoleAndAName) {
    struct Expected {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
    };
    // Covers one control of each kind, plus the first and last slider pair, with the role and name
    // a screen reader should announce.
    const Expected controls[] = {
        {form.iKnob2, QAccessible::Slider, "Gisement mobile en cours de traitement"},
        {form.iKnob1, QAccessible::Slider, "Gisement mobile en attente"},
        {form.iSwitchRocker2, QAccessible::Button, "Autoadaptation"},
        {form.CheckBox1, QAccessible::CheckBox, "fenetre hanning"},
        {form.CheckBox2, QAccessible::CheckBox, "Analyse interférence"},
        {form.Button2, QAccessible::Button, "calcul"},
        {form.iLedMatrix1, QAccessible::Indicator, "Secteur mobile en cours de traitement"},
        {form.iLedMatrix2, QAccessible::Indicator, "Secteur mobile en attente"},
        {form.iXYPlot1, QAccessible::Chart, "Beamforming FFT"},
        {form.iXYPlot2, QAccessible::Chart, "Faisceau résultant beamformer"},
        {form.iXYPlot3, QAccessible::Chart, "Faisceau résultant"},
        {form.VrStrEdit1, QAccessible::EditableText, "Puissance de calcul"},
        {form.ScrollBar1, QAccessible::ScrollBar, "Amplitude faisceau 1"},
        {form.ScrollBar2, QAccessible::ScrollBar, "Phase faisceau 1"},
        {form.ScrollBar31, QAccessible::ScrollBar, "Amplitude faisceau 16"},
        {form.ScrollBar32, QAccessible::ScrollBar, "Phase faisceau 16"},
    };
    for (const Expected& c : controls) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        EXPECT_EQ(of(c.widget).role(), c.role);
        EXPECT_EQ(of(c.widget).text(QAccessible::Name), QString::fromUtf8(c.name));
    }
    // Every slider, its beam and its quantity in its name, a description of its direction.
    for (int n = 1; n <= 32; ++n) {
        // Sliders come in pairs for each beam, so integer division groups them: n = 5 and n = 6
        // both give beam 3.
        const int beam = (n + 1) / 2;
        // Odd numbers are amplitudes and even ones phases, matching the bar(2g+1) and bar(2g+2)
        // pairing used elsewhere.
        const QString quantity = n % 2 ? QStringLiteral("Amplitude") : QStringLiteral("Phase");
        EXPECT_EQ(of(bar(n)).text(QAccessible::Name),
                  QStringLiteral("%1 faisceau %2").arg(quantity).arg(beam));
        EXPECT_FALSE(of(bar(n)).text(QAccessible::Description).isEmpty());
    }
}

TEST_F(FormAccessibilityTest, ValuesFollowTheControls) {
    form.iKnob2->setPosition(30.0);  // sector 5
    EXPECT_EQ(of(form.iKnob2).text(QAccessible::Value), QStringLiteral("30.0"));
    EXPECT_EQ(of(form.iKnob2).valueInterface()->currentValue().toDouble(), 30.0);
    EXPECT_EQ(of(form.iLedMatrix1).text(QAccessible::Value), QStringLiteral("5"));
    // The jammer knob was never turned, so its row still reports sector 0.
    EXPECT_EQ(of(form.iLedMatrix2).text(QAccessible::Value), QStringLiteral("0"));

    bar(3)->setValue(-40);
    // bar(3) is beam 2's amplitude; the value interface reports the slider's own integer position.
    EXPECT_EQ(of(bar(3)).valueInterface()->currentValue().toInt(), -40);

    EXPECT_FALSE(of(form.iSwitchRocker2).state().checked);
    flipSwitch();
    // The switch's checked state follows each flip, so its accessible state must track it.
    EXPECT_TRUE(of(form.iSwitchRocker2).state().checked);
    // Flipped back so the switch ends off, as it started.
    flipSwitch();
}

// Setting the value through the accessibility interface must run the same handler a turn of the
// knob does, lighting the jammer row's lamp.
TEST_F(FormAccessibilityTest, AToolTurningTheKnobRunsTheSelection) {
    of(form.iKnob1).valueInterface()->setCurrentValue(80.0);  // sector 14
    EXPECT_EQ(litLamps(*form.iLedMatrix2), std::vector<int>{14});
}

}  // namespace
