// The measurements window and the adaptive pattern, driven as the operator drives them: the menu,
// the knobs, the window check box, the SNR and INR boxes, "calcul" and the scan. The figures
// checked come from an independent model of the array (numpy, double precision), rounded as the
// window shows them.
#include <QDoubleSpinBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "console/TMeasurements.h"
#include "engine/beamforming_engine.h"
#include "instruments/xy_plot/chart_flush_watch.h"
#include "tests/support/form_fixture.h"

namespace {

class MeasurementsWindow : public FormTest {
protected:
    TMeasurements& window() { return *form.measurementsWindow(); }
    void openWindow() {
        chooseDisplayItem(form.mesures1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().isVisible(); }, 5000));
    }
    // The target at 30 degrees, on beam 9's peak, and the jammer at 35, between beams 10 and 11.
    void placeTargetAndJammer() {
        form.iKnob2->setPosition(30.0);
        form.iKnob1->setPosition(35.0);
    }
    // Types a value into a box and presses Return, as the operator does.
    void typeInto(QDoubleSpinBox* box, const QString& value) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, value);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString text(QLabel* label) { return label->text(); }
};

TEST_F(MeasurementsWindow, OpensBesideTheMainWindowWithTheSceneStartValues) {
    EXPECT_EQ(form.mesures1->text(), QStringLiteral("Mesures"));
    EXPECT_EQ(form.diagrammeadaptatifmvdr1->text(), QStringLiteral("Diagramme adaptatif (MVDR)"));
    EXPECT_FALSE(window().isVisible());
    openWindow();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Mesures"));
    EXPECT_EQ(window().snrBox->value(), 0.0);
    EXPECT_EQ(window().inrBox->value(), 30.0);
    EXPECT_EQ(window().snrBox->minimum(), -50.0);
    EXPECT_EQ(window().inrBox->maximum(), 80.0);
    EXPECT_GE(window().frameGeometry().left(), form.frameGeometry().left())
        << "not beside the main window";
    // The main window is wider than the offscreen screen: against the screen's right edge, whole.
    EXPECT_TRUE(form.screen()->availableGeometry().contains(window().frameGeometry()))
        << "partly off the screen: " << window().frameGeometry().x() << ","
        << window().frameGeometry().y() << " " << window().frameGeometry().width() << "x"
        << window().frameGeometry().height() << " in " << form.screen()->availableGeometry().width()
        << "x" << form.screen()->availableGeometry().height();
    EXPECT_EQ(text(window().servedValue), QStringLiteral("pas encore de calcul"));
    EXPECT_TRUE(form.teachingView().measurements);

    // It follows the main window as the window manager moves it, until the operator moves it.
    form.move(form.pos() + QPoint(0, 20));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window().frameGeometry().top() == form.frameGeometry().top(); }, 5000));
    EXPECT_EQ(window().frameGeometry().top(), form.frameGeometry().top());
    window().move(5, 5);
    form.move(form.pos() + QPoint(0, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(window().pos(), QPoint(5, 5)) << "not left where the operator put it";
}

// A "calcul" with the target on beam 9's peak and the jammer at 35 degrees: beam 9 serves it,
// the jammer leaks in through a side lobe, MVDR comes within 0.09 dB of the ideal.
TEST_F(MeasurementsWindow, ShowsTheServedBeamItsLobesAndTheReceiversSinr) {
    openWindow();
    placeTargetAndJammer();
    clickCalcul();
    waitForCharts();
    EXPECT_EQ(text(window().targetValue),
              QStringLiteral("30.00° · faisceau le plus proche : 9 (30.0°)"));
    EXPECT_EQ(text(window().servedValue), QStringLiteral("9 (30.0°)"));
    EXPECT_EQ(text(window().widthValue), QStringLiteral("3.66°"));
    EXPECT_EQ(text(window().coherentGainValue), QStringLiteral("0.00 dB"));
    EXPECT_EQ(text(window().leakageValue), QStringLiteral("−16.88 dB"));
    EXPECT_EQ(text(window().servedSinrValue), QStringLiteral("−13.13 dB"));
    EXPECT_EQ(text(window().bestSinrValue), QStringLiteral("−13.13 dB · faisceau 9 (30.0°)"));
    EXPECT_EQ(text(window().mvdrSinrValue), QStringLiteral("14.96 dB"));
    EXPECT_EQ(text(window().idealSinrValue), QStringLiteral("15.05 dB"));

    // The window check box is read live: Hann's wider main lobe takes the jammer in.
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    EXPECT_EQ(text(window().coherentGainValue), QStringLiteral("−6.29 dB"));
    EXPECT_EQ(text(window().widthValue), QStringLiteral("6.13°"));
    EXPECT_EQ(text(window().servedSinrValue), QStringLiteral("−21.95 dB"));
    EXPECT_EQ(text(window().bestSinrValue), QStringLiteral("0.36 dB · faisceau 8 (25.9°)"));
}

// The knobs and the boxes are read as they move, before any new cycle.
TEST_F(MeasurementsWindow, FollowsTheKnobsAndTheBoxesLive) {
    openWindow();
    placeTargetAndJammer();
    clickCalcul();
    waitForCharts();
    const QString servedBefore = text(window().servedSinrValue);

    typeInto(window().inrBox, QStringLiteral("40"));
    EXPECT_EQ(window().inrBox->value(), 40.0);
    EXPECT_NE(text(window().servedSinrValue), servedBefore);
    EXPECT_EQ(text(window().servedSinrValue), QStringLiteral("−23.12 dB"));
    typeInto(window().snrBox, QStringLiteral("10"));
    EXPECT_EQ(text(window().idealSinrValue), QStringLiteral("25.05 dB"));

    form.iKnob2->setFocus();
    QTest::keyClick(form.iKnob2, Qt::Key_PageUp);
    EXPECT_EQ(text(window().targetValue),
              QStringLiteral("31.00° · faisceau le plus proche : 9 (30.0°)"));
}

// The design's sectors scan beams 6..8 for a target at 30 degrees; without the window each has
// a null exactly there, so none of them receives the target.
TEST_F(MeasurementsWindow, SaysWhenTheScanLosesTheTarget) {
    openWindow();
    placeTargetAndJammer();
    ChartFlushWatch drawn({form.iXYPlot1, form.iXYPlot2, form.iXYPlot3});
    flipSwitch();
    ASSERT_TRUE(drawn.wait(5000)) << "no scan tick drew";
    EXPECT_TRUE(text(window().servedValue).startsWith(QStringLiteral("cible perdue")))
        << text(window().servedValue).toStdString();
    EXPECT_EQ(text(window().servedSinrValue), QStringLiteral("cible perdue"));
    EXPECT_EQ(text(window().widthValue), QStringLiteral("—"));
}

TEST_F(MeasurementsWindow, ClosingItUnchecksItsItemAndTheOriginalViewHidesIt) {
    openWindow();
    QSignalSpy chosen(&form, &TForm1::teachingViewChosen);
    window().close();
    EXPECT_FALSE(form.mesures1->isChecked());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_FALSE(chosen.at(0).at(0).value<TeachingView>().measurements);

    openWindow();
    chooseDisplayItem(form.vuedorigine1);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(form.mesures1->isChecked());

    // Leaving the console takes the window away but keeps it asked for, for the next run.
    openWindow();
    chosen.clear();
    form.close();
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(form.mesures1->isChecked());
    EXPECT_EQ(chosen.count(), 0) << "the way out was remembered as a choice";
}

// The adaptive pattern is drawn for the last cycle's scene: 0 dB towards the target, a null on
// the jammer, and nothing before a cycle or after "Vue d'origine".
TEST_F(MeasurementsWindow, AdaptivePatternFollowsTheCyclesOverTheBeams) {
    chooseDisplayItem(form.diagrammeadaptatifmvdr1);
    EXPECT_TRUE(form.iXYPlot1->curves().empty()) << "drawn before any cycle";
    placeTargetAndJammer();
    clickCalcul();
    waitForCharts();
    ASSERT_EQ(form.iXYPlot1->curves().size(), 1u);
    const std::vector<QPointF>& points = form.iXYPlot1->curves()[0].points;
    ASSERT_EQ(points.size(), std::size_t(kShownBins));
    EXPECT_EQ(points[256].x(), 256.0);
    EXPECT_NEAR(points[256].y(), 0.0, 1e-9) << "not 0 dB towards the target";
    EXPECT_LT(points[294].y(), -40.0) << "no null at the jammer (35 degrees, bin 293.7)";
    EXPECT_TRUE(std::all_of(points.begin(), points.end(),
                            [](const QPointF& p) { return std::isfinite(p.y()); }));
    EXPECT_EQ(form.iXYPlot1->channelCount(), kShownBeams) << "the curve became a channel";

    // The knob alone does not redraw it: the charts change through cycles.
    form.iKnob1->setPosition(50.0);
    EXPECT_LT(form.iXYPlot1->curves()[0].points[294].y(), -40.0);

    chooseDisplayItem(form.vuedorigine1);
    EXPECT_TRUE(form.iXYPlot1->curves().empty());
    EXPECT_FALSE(form.diagrammeadaptatifmvdr1->isChecked());
}

}  // namespace
