// Every control of the console says what it does on a What's This click (Shift+F1, then a
// click), in French and in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWhatsThis>
#include <QWindow>
#include <functional>
#include <ostream>
#include <tuple>

#include "console/TDeviceSelector.h"
#include "console/TForm1.h"
#include "console/TMeasurements.h"
#include "console/console_translations.h"
#include "instruments/knob.h"
#include "instruments/led_matrix.h"
#include "instruments/switch_rocker.h"
#include "instruments/xy_plot/xy_plot.h"
#include "tests/support/form_fixture.h"

namespace {

// The kinds of widget an operator sets, presses or reads; a label counts when it shows a picture.
bool isControlKind(const QWidget& widget) {
    if (qobject_cast<const QAbstractSlider*>(&widget) ||
        qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const Knob*>(&widget) ||
        qobject_cast<const SwitchRocker*>(&widget) || qobject_cast<const LedMatrix*>(&widget) ||
        qobject_cast<const XYPlot*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
        qobject_cast<const QAbstractSpinBox*>(&widget))
        return true;
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label != nullptr && !label->pixmap().isNull();
}

// A part of something else rather than a control of the console: a chart's toolbar, view and
// scroll bars and a spin box's editor are the instrument's own, and a click on them asks the
// instrument, whose text Qt passes the question up to; the menu bar's overflow button and the
// scroll bars a small screen gives the window belong to the window.
bool isPartOfAnother(const QWidget& widget) {
    for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (isControlKind(*up) || qobject_cast<const QMenuBar*>(up)) return true;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up)) {
            if (&widget == area->horizontalScrollBar() || &widget == area->verticalScrollBar())
                return true;
        }
    }
    return false;
}

// The console's controls in `root` and the windows it owns, by name: found by kind, so that a
// control added later is found too. The measurements window's readouts are the labels its
// captions name as their buddies.
QMap<QString, QWidget*> controlsOf(QWidget& root) {
    const QList<QWidget*> widgets = root.findChildren<QWidget*>();
    QSet<const QWidget*> readouts;
    for (const QWidget* widget : widgets) {
        if (const auto* caption = qobject_cast<const QLabel*>(widget)) {
            if (qobject_cast<const QLabel*>(caption->buddy()) != nullptr)
                readouts.insert(caption->buddy());
        }
    }
    QMap<QString, QWidget*> controls;
    for (QWidget* widget : widgets) {
        if ((isControlKind(*widget) || readouts.contains(widget)) && !isPartOfAnother(*widget))
            controls.insert(widget->window()->objectName() + u'.' + widget->objectName(), widget);
    }
    return controls;
}

// Every control of the main window, its measurements window and the information dialog, with
// its What's This text, for windows built in the language installed now.
QMap<QString, QString> whatsThisTexts() {
    TForm1 form;
    TDeviceSelector dialog;
    QMap<QString, QString> texts;
    for (QWidget* root : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&dialog)}) {
        const QMap<QString, QWidget*> controls = controlsOf(*root);
        for (auto it = controls.begin(); it != controls.end(); ++it)
            texts.insert(it.key(), it.value()->whatsThis());
    }
    return texts;
}

// What the design has, which the search must find at least.
QStringList designControls() {
    QStringList names;
    for (int n = 1; n <= 32; ++n)
        names << QStringLiteral("TForm1.ScrollBar%1").arg(n);
    for (const char* name :
         {"iKnob1", "iKnob2", "iSwitchRocker2", "CheckBox1", "CheckBox2", "Button2", "iXYPlot1",
          "iXYPlot2", "iXYPlot3", "iLedMatrix1", "iLedMatrix2", "Image1", "Image2", "VrStrEdit1"})
        names << QStringLiteral("TForm1.") + QLatin1String(name);
    for (const char* name :
         {"snrBox", "inrBox", "targetValue", "jammerValue", "servedValue", "peakValue",
          "widthValue", "nullWidthValue", "firstSideLobeValue", "highestSideLobeValue",
          "crossoverValue", "coherentGainValue", "leakageValue", "servedSinrValue", "bestSinrValue",
          "mvdrSinrValue", "idealSinrValue"})
        names << QStringLiteral("TMeasurements.") + QLatin1String(name);
    names << QStringLiteral("TDeviceSelector.Button1");
    return names;
}

class ConsoleWhatsThis : public ::testing::Test {
protected:
    // The tests around these run in French, as the console does.
    void TearDown() override {
        installConsoleTranslations(*qApp, ConsoleOptions::Language::French);
    }
};

TEST_F(ConsoleWhatsThis, EveryControlExplainsItselfInFrenchAndInEnglish) {
    installConsoleTranslations(*qApp, ConsoleOptions::Language::French);
    const QMap<QString, QString> french = whatsThisTexts();
    ASSERT_TRUE(installConsoleTranslations(*qApp, ConsoleOptions::Language::English).isEmpty());
    const QMap<QString, QString> english = whatsThisTexts();

    for (const QString& name : designControls())
        EXPECT_TRUE(french.contains(name)) << name.toStdString() << " was not found";
    EXPECT_EQ(english.keys(), french.keys());
    for (auto it = french.begin(); it != french.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_FALSE(it.value().trimmed().isEmpty()) << "no French text";
        const QString translated = english.value(it.key());
        EXPECT_FALSE(translated.trimmed().isEmpty()) << "no English text";
        EXPECT_NE(translated, it.value()) << "left in French: " << translated.toStdString();
    }
}

// The strips' texts are made in code, one text per kind of slider with the beam's number in it:
// each slider must say what its kind does, for its own beam.
TEST_F(ConsoleWhatsThis, EachStripSliderExplainsItsOwnBeam) {
    // A whole number, not part of "1.00" or "−80".
    const QRegularExpression number(QStringLiteral("(?<![\\d.−])\\d+(?![\\d.])"));
    for (const ConsoleOptions::Language language :
         {ConsoleOptions::Language::French, ConsoleOptions::Language::English}) {
        installConsoleTranslations(*qApp, language);
        TForm1 form;
        QSet<QString> amplitudeTexts, phaseTexts;  // each with its beam's number taken out
        for (int n = 1; n <= 32; ++n) {
            const auto* bar = form.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(n));
            ASSERT_NE(bar, nullptr);
            const QString text = bar->whatsThis();
            const bool amplitude = n % 2 == 1;
            SCOPED_TRACE(QStringLiteral("ScrollBar%1: %2").arg(n).arg(text).toStdString());
            EXPECT_EQ(text.contains(QStringLiteral("amplitude"), Qt::CaseInsensitive), amplitude);
            EXPECT_EQ(text.contains(QStringLiteral("phase"), Qt::CaseInsensitive), !amplitude);
            const QRegularExpressionMatch first = number.match(text);
            ASSERT_TRUE(first.hasMatch()) << "no beam number";
            EXPECT_EQ(first.captured().toInt(), (n + 1) / 2);
            QString rest = text;
            rest.replace(first.capturedStart(), first.capturedLength(), QStringLiteral("#"));
            (amplitude ? amplitudeTexts : phaseTexts).insert(rest);
        }
        EXPECT_EQ(amplitudeTexts.size(), 1) << "the amplitude sliders say different things";
        EXPECT_EQ(phaseTexts.size(), 1) << "the phase sliders say different things";
    }
}

// Shift+F1, then a click where an operator would click, on a shown console.
struct ClickCase {
    const char* what;
    // Where the pointer clicks (its centre), and the control whose text that click shows.
    std::function<QWidget*(TForm1&)> clicked;
    std::function<QWidget*(TForm1&)> explained;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.what;
}

class FormWhatsThisClick : public FormTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    void TearDown() override {
        QWhatsThis::leaveWhatsThisMode();
        QWhatsThis::hideText();
        FormTest::TearDown();
    }
    // What the operator can set and see change; a click that explains must change none of it.
    auto state() {
        return std::tuple(form.operatorSettings(), form.iKnob1->position(), form.iKnob2->position(),
                          form.iSwitchRocker2->isActive(), form.iXYPlot1->isPaused(),
                          form.iXYPlot2->isPaused(), form.iXYPlot3->isPaused(),
                          form.measurementsWindow()->snrBox->value());
    }
    // The What's This popup shown now, as pixels (Qt keeps its text to itself), closed with the
    // key an operator would press.
    static QImage takePopup() {
        QWidget* popup = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (popup = QApplication::activePopupWidget()) != nullptr; }))
            return {};
        EXPECT_TRUE(popup->inherits("QWhatsThat")) << popup->metaObject()->className();
        const QImage picture = popup->grab().toImage();
        QTest::keyClick(popup, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        return picture;
    }
};

TEST_P(FormWhatsThisClick, ShiftF1ThenAClickShowsTheControlsTextAndDoesNothingElse) {
    const ClickCase& c = GetParam();
    // The measurements window comes up with the main window when its item is on.
    form.setTeachingView({.measurements = true});
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QWidget* const clicked = c.clicked(form);
    QWidget* const explained = c.explained(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(clicked->window()));
    const QString text = explained->whatsThis();
    ASSERT_FALSE(text.isEmpty());
    const auto before = state();
    QSignalSpy calcul(form.Button2, &QPushButton::clicked);

    QTest::keyClick(form.windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode()) << "Shift+F1 did not ask What's This";
    const QPoint centre = clicked->rect().center();
    QTest::mouseClick(clicked->window()->windowHandle(), Qt::LeftButton, {},
                      clicked->mapTo(clicked->window(), centre));
    const QImage shown = takePopup();
    ASSERT_FALSE(shown.isNull()) << "no What's This popup";
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode()) << "one click, one answer";

    // The same popup as Qt draws for the control's own text, at the same place.
    QWhatsThis::showText(clicked->mapToGlobal(centre), text, explained);
    EXPECT_TRUE(shown == takePopup()) << "the popup does not show " << text.toStdString();
    EXPECT_EQ(calcul.count(), 0);
    EXPECT_TRUE(state() == before) << "the click also operated the console";
}

QWidget* toolButton(XYPlot* plot, const char* name) {
    return plot->findChild<QToolButton*>(QLatin1String(name));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FormWhatsThisClick,
    ::testing::Values(ClickCase{"the calcul button", [](TForm1& f) { return f.Button2; },
                                [](TForm1& f) { return f.Button2; }},
                      ClickCase{"an amplitude slider", [](TForm1& f) { return f.ScrollBar5; },
                                [](TForm1& f) { return f.ScrollBar5; }},
                      ClickCase{"the jammer knob", [](TForm1& f) { return f.iKnob1; },
                                [](TForm1& f) { return f.iKnob1; }},
                      ClickCase{"the auto-adaptation switch",
                                [](TForm1& f) { return f.iSwitchRocker2; },
                                [](TForm1& f) { return f.iSwitchRocker2; }},
                      ClickCase{"the weighting chain picture", [](TForm1& f) { return f.Image2; },
                                [](TForm1& f) { return f.Image2; }},
                      // The plot is the chart's view, inside the chart: its text is the chart's.
                      ClickCase{"the beam chart's plot", [](TForm1& f) { return f.iXYPlot1; },
                                [](TForm1& f) { return f.iXYPlot1; }},
                      ClickCase{"a chart's pause button",
                                [](TForm1& f) { return toolButton(f.iXYPlot2, "pauseButton"); },
                                [](TForm1& f) { return f.iXYPlot2; }},
                      // The box's editor takes the click; the box answers.
                      ClickCase{"the measurements window's SNR box",
                                [](TForm1& f) { return f.measurementsWindow()->snrBox; },
                                [](TForm1& f) { return f.measurementsWindow()->snrBox; }}));

}  // namespace
