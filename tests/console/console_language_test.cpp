// The console speaks one language: French by default, English on request; the design's own
// texts stay as designed in French, English ones included.
#include "console/console_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "console/TDeviceSelector.h"
#include "console/TForm1.h"
#include "console/TMeasurements.h"

namespace {

class ConsoleLanguage : public ::testing::Test {
protected:
    // Built after the language is set, as at start-up.
    static QString pauseTip(TForm1& form) {
        return form.iXYPlot1->findChild<QToolButton*>(QStringLiteral("pauseButton"))->toolTip();
    }
    static QString cancelText() {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }
    // The tests around this one run in French, as the console does.
    void TearDown() override {
        installConsoleTranslations(*qApp, ConsoleOptions::Language::French);
    }
};

TEST_F(ConsoleLanguage, FrenchReplacesWhatTheProjectAddsAndWhatQtSays) {
    EXPECT_TRUE(installConsoleTranslations(*qApp, ConsoleOptions::Language::French).isEmpty())
        << "a translation is missing";
    TForm1 form;
    // The instruments' texts, written in English.
    EXPECT_EQ(pauseTip(form), QStringLiteral("Pause : figer l’image (P)"));
    EXPECT_EQ(QCoreApplication::translate("XYPlot", "PAUSED"), QStringLiteral("PAUSE"));
    EXPECT_EQ(QCoreApplication::translate("XYPlotEditDialog", "Edit chart"),
              QStringLiteral("Modifier le graphique"));
    // Qt's own: the sliders' context menu and the message boxes' buttons.
    EXPECT_EQ(QCoreApplication::translate("QScrollBar", "Scroll here"),
              QStringLiteral("Défiler jusqu'ici"));
    EXPECT_EQ(cancelText(), QStringLiteral("Annuler"));
    // The design's texts as designed, its English ones included.
    EXPECT_EQ(form.Label66->text(), QStringLiteral("Position téléphones mobiles"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("calcul"));
    EXPECT_EQ(form.File1->title(), QStringLiteral("&File"));
    EXPECT_EQ(form.Exit1->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(form.Help1->title(), QStringLiteral("Help"));
    EXPECT_EQ(form.iXYPlot3->titleText(), QStringLiteral("Faisceau résultant"));
    EXPECT_EQ(form.iXYPlot1->channel(0).title(), QStringLiteral("Faisceau1"));
    EXPECT_EQ(form.iXYPlot1->xAxisTitle(), QStringLiteral("X-Axis 1"));
    TDeviceSelector dialog;
    EXPECT_EQ(dialog.Button1->text(), QStringLiteral("&Close"));
}

TEST_F(ConsoleLanguage, EnglishTranslatesTheDesignsCaptionsToo) {
    const QImage frenchFan(QStringLiteral(":/beam_fan.jpg"));
    EXPECT_TRUE(installConsoleTranslations(*qApp, ConsoleOptions::Language::English).isEmpty());
    // The beam fan's captions are drawn into the picture: an English drawing of it.
    const QImage englishFan(QStringLiteral(":/beam_fan.jpg"));
    EXPECT_EQ(englishFan.size(), frenchFan.size());
    EXPECT_NE(englishFan, frenchFan);
    EXPECT_NE(QImage(QStringLiteral(":/beam_fan@2x.jpg")).size(), QSize());
    TForm1 shown;
    EXPECT_EQ(shown.Image1->pixmap().toImage().convertToFormat(englishFan.format()), englishFan)
        << "the window shows the French drawing";
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Digital receive beamforming, MIMO"));
    EXPECT_EQ(form.Label66->text(), QStringLiteral("Mobile phone positions"));
    EXPECT_EQ(form.Label67->text(), QStringLiteral("Beam  settings"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("compute"));
    EXPECT_EQ(form.iXYPlot2->titleText(), QStringLiteral("Beamformer resultant beam"));
    EXPECT_EQ(form.iXYPlot1->channel(1).title(), QStringLiteral("beam2"));
    EXPECT_EQ(form.ScrollBar3->accessibleName(), QStringLiteral("Beam 2 amplitude"));
    EXPECT_EQ(pauseTip(form), QStringLiteral("Pause: freeze the picture (P)"));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    EXPECT_EQ(form.File1->title(), QStringLiteral("&File"));
    // The display menu, and what the knobs' tips and the marks say.
    EXPECT_EQ(form.Affichage1->title(), QStringLiteral("&View"));
    EXPECT_EQ(form.reperescibleetbrouilleur1->text(), QStringLiteral("Target and jammer markers"));
    EXPECT_EQ(form.echelleendegres1->text(), QStringLiteral("Scale in degrees"));
    EXPECT_EQ(form.faisceauxleplusproche1->text(),
              QStringLiteral("Beams: the nearest to the angle"));
    EXPECT_EQ(form.vuedorigine1->text(), QStringLiteral("Original view"));
    form.setTeachingView({true, false, BeamSelection::Sector});
    EXPECT_EQ(
        form.iKnob2->toolTip(),
        QStringLiteral("target 0.0° · sector 1 · beams 1–3 (0.0°, 3.6°, 7.2°) · nearest beam: "
                       "1 (0.0°)"));
    EXPECT_EQ(form.iXYPlot1->markers().at(1).label, QStringLiteral("jammer 0.0°"));
    // The measurements window: every caption and tip in English, and what it writes.
    EXPECT_EQ(form.mesures1->text(), QStringLiteral("Measurements"));
    EXPECT_EQ(form.diagrammeadaptatifmvdr1->text(), QStringLiteral("Adaptive pattern (MVDR)"));
    TMeasurements& measures = *form.measurementsWindow();
    EXPECT_EQ(measures.windowTitle(), QStringLiteral("Measurements"));
    for (QWidget* widget : measures.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* group = qobject_cast<QGroupBox*>(widget);
        const QString said = (label   ? label->text()
                              : group ? group->title()
                                      : QString()) +
                             widget->toolTip();
        EXPECT_FALSE(said.contains(QStringLiteral("faisceau")) || said.contains(u'é') ||
                     said.contains(QStringLiteral(" la ")))
            << widget->objectName().toStdString() << ": " << said.toStdString();
    }
    form.show();  // the measurements window comes with the main window
    form.setTeachingView({.measurements = true});
    EXPECT_EQ(measures.servedValue->text(), QStringLiteral("no cycle yet"));
    EXPECT_EQ(measures.targetValue->text(), QStringLiteral("0.00° · nearest beam: 1 (0.0°)"));
    form.setTeachingView({});
    TDeviceSelector dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Beamformer principle"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("August 2012"));
}

// The boxes are the design's: an English caption must fit where the French one does (a few of
// the design's captions overrun their box by a pixel, and do in both languages).
TEST_F(ConsoleLanguage, EveryEnglishCaptionFitsWhereTheFrenchOneDoes) {
    TForm1 french;
    installConsoleTranslations(*qApp, ConsoleOptions::Language::English);
    TForm1 english;
    for (QLabel* label : english.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;  // the pictures
        // The measurements window is laid out to its texts, in either language.
        if (label->window() != &english) continue;
        SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
        const auto* original = french.findChild<QLabel*>(label->objectName());
        ASSERT_NE(original, nullptr);
        const int room =
            std::max(label->width(), original->fontMetrics().horizontalAdvance(original->text()));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room);
    }
}

}  // namespace
