// The display menu ("Affichage"), driven as the operator drives it: the marks at the target's
// and the jammer's true directions, the scale in degrees, the beams chosen by the nearest one,
// and "Vue d'origine", which gives the design back.
#include <QChart>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "engine/beamforming_engine.h"
#include "instruments/xy_plot/chart_flush_watch.h"
#include "instruments/xy_plot/xy_plot_toolbar.h"
#include "tests/support/form_fixture.h"

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

double binOf(double degrees) {
    return double(512.0L * std::sin(degrees * kPi / 180.0L));
}

class DisplayMenu : public FormTest {
protected:
    void choose(QAction* item) { chooseDisplayItem(item); }
    void calculAndWait() {
        clickCalcul();
        waitForCharts();
    }
    // Chooses the item and waits for the three charts to draw what it sent.
    void chooseAndWaitForCharts(QAction* item) {
        ChartFlushWatch drawn({form.iXYPlot1, form.iXYPlot2, form.iXYPlot3});
        choose(item);
        ASSERT_TRUE(drawn.wait(5000)) << "the charts never drew";
    }
    // The window below its menu bar, as a person sees it.
    QImage clientArea() {
        const int top = form.menuBar()->height();
        return form.grab(QRect(0, top, form.width(), form.height() - top)).toImage();
    }
};

// How many pixels of a column of the plot area, over its lower nine tenths (the labels are at
// its top), are close to a colour.
int columnShare(XYPlot& plot, double pixelX, const QColor& color) {
    const QImage image = plot.grab().toImage();

    const QRectF area = plot.chart()->plotArea();
    const int x = int(std::lround(pixelX));
    int near = 0, all = 0;
    for (int y = int(area.top() + area.height() / 10); y < int(area.bottom()) - 1; ++y, ++all) {
        int best = 999;
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor p = image.pixelColor(x + dx, y);
            best = std::min(best, std::abs(p.red() - color.red()) +
                                      std::abs(p.green() - color.green()) +
                                      std::abs(p.blue() - color.blue()));
        }
        near += best < 90 ? 1 : 0;
    }
    return all == 0 ? 0 : 100 * near / all;
}

TEST_F(DisplayMenu, ItsItemsAreTheDesignsAdditionsAllOffAtFirst) {
    EXPECT_EQ(form.Affichage1->title(), QStringLiteral("&Affichage"));
    EXPECT_EQ(form.reperescibleetbrouilleur1->text(),
              QStringLiteral("Repères cible et brouilleur"));
    EXPECT_EQ(form.echelleendegres1->text(), QStringLiteral("Échelle en degrés"));
    EXPECT_EQ(form.faisceauxleplusproche1->text(),
              QStringLiteral("Faisceaux : le plus proche de l'angle"));
    EXPECT_EQ(form.courbescompletes1->text(), QStringLiteral("Courbes complètes"));
    EXPECT_EQ(form.diagrammepolairegradue1->text(), QStringLiteral("Diagramme polaire gradué"));
    EXPECT_EQ(form.vuedorigine1->text(), QStringLiteral("Vue d'origine"));
    EXPECT_EQ(form.diagrammeadaptatifmvdr1->text(), QStringLiteral("Diagramme adaptatif (MVDR)"));
    EXPECT_EQ(form.mesures1->text(), QStringLiteral("Mesures"));
    for (QAction* item :
         {form.reperescibleetbrouilleur1, form.echelleendegres1, form.faisceauxleplusproche1,
          form.courbescompletes1, form.diagrammepolairegradue1, form.diagrammeadaptatifmvdr1,
          form.mesures1}) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
    }
    EXPECT_EQ(form.teachingView(), TeachingView{});
    EXPECT_TRUE(form.iXYPlot1->markers().empty());
    EXPECT_FALSE(form.iXYPlot1->hasTopScale());
    EXPECT_EQ(form.iKnob2->toolTip(), QString()) << "the design's knobs have no tip";
}

// Each knob's tip says what it chose while the display adds anything; none in the design.
TEST_F(DisplayMenu, KnobTipsFollowTheKnobsWhileAnAdditionIsOn) {
    choose(form.echelleendegres1);
    form.iKnob2->setPosition(30.0);
    form.iKnob1->setPosition(35.0);
    EXPECT_EQ(form.iKnob2->toolTip(),
              QStringLiteral("cible 30.0° · secteur 6 · faisceaux 6–8 (18.2°, 22.0°, 25.9°) · "
                             "faisceau le plus proche : 9 (30.0°)"));
    EXPECT_TRUE(form.iKnob1->toolTip().startsWith(QStringLiteral("brouilleur 35.0° · secteur 7")))
        << form.iKnob1->toolTip().toStdString();
    choose(form.vuedorigine1);
    EXPECT_EQ(form.iKnob2->toolTip(), QString());
    EXPECT_EQ(form.iKnob1->toolTip(), QString());
}

TEST_F(DisplayMenu, EachChoiceIsAnnouncedForTheSettings) {
    QSignalSpy chosen(&form, &TForm1::teachingViewChosen);
    choose(form.reperescibleetbrouilleur1);
    choose(form.faisceauxleplusproche1);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).value<TeachingView>(),
              (TeachingView{true, false, BeamSelection::Nearest}));
    EXPECT_FALSE(chosen.at(1).at(1).toBool()) << "one item, not the whole menu";
    choose(form.vuedorigine1);
    ASSERT_EQ(chosen.count(), 3);
    EXPECT_EQ(chosen.at(2).at(0).value<TeachingView>(), TeachingView{});
    EXPECT_TRUE(chosen.at(2).at(1).toBool()) << "\"Vue d'origine\": forget what was remembered";
    // Set from outside (a start-up option, the remembered settings): nothing to remember.
    form.setTeachingView({true, true, BeamSelection::Nearest});
    EXPECT_EQ(chosen.count(), 3);
}

class MarkerAngle : public DisplayMenu, public ::testing::WithParamInterface<double> {};

// A line at x = 512 sin(angle) on the beam and envelope charts, on screen where the chart puts
// that abscissa; past the shown axis (90 degrees is bin 512, the axis ends at 496), at its edge.
TEST_P(MarkerAngle, StandsAtTheTargetsTrueDirection) {
    const double angle = GetParam();
    choose(form.reperescibleetbrouilleur1);
    calculAndWait();
    form.iKnob1->setPosition(60.0);  // apart from every target below: a mark hides another
    form.iKnob2->setPosition(angle);
    for (XYPlot* plot : {form.iXYPlot1, form.iXYPlot2}) {
        SCOPED_TRACE(plot->objectName().toStdString());
        ASSERT_EQ(plot->markers().size(), 2u);
        const XYPlotMarker& target = plot->markers()[0];
        EXPECT_NEAR(target.x, binOf(angle), 1e-9);
        EXPECT_EQ(target.label, QStringLiteral("cible %1°").arg(angle, 0, 'f', 1));
        EXPECT_EQ(target.color, QColor(Qt::blue));
        const double shownX = std::min(target.x, plot->xAxisMax());
        const QRectF area = plot->chart()->plotArea();
        const double pixel = area.left() + (shownX - plot->xAxisMin()) /
                                               (plot->xAxisMax() - plot->xAxisMin()) * area.width();
        EXPECT_GT(columnShare(*plot, std::min(pixel, area.right() - 1), QColor(Qt::blue)), 80)
            << "no blue line at pixel " << pixel;
    }
    // On the polar chart, a ray along the direction the trace draws that angle's level.
    ASSERT_EQ(form.iXYPlot3->rays().size(), 2u);
    const XYPlotRay& ray = form.iXYPlot3->rays()[0];
    EXPECT_EQ(ray.origin, QPointF(0, 0));
    EXPECT_NEAR(ray.direction.x(), double(std::cos(angle * kPi / 180.0L)), 1e-12);
    EXPECT_NEAR(ray.direction.y(), double(std::sin(angle * kPi / 180.0L)), 1e-12);
}

// 48.59 degrees is beam 13's peak, bin 384.
INSTANTIATE_TEST_SUITE_P(Angles, MarkerAngle, ::testing::Values(0.0, 30.0, 48.59, 90.0));

TEST_F(DisplayMenu, MarkersFollowTheKnobAsItTurns) {
    choose(form.reperescibleetbrouilleur1);
    form.iKnob1->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(form.iKnob1, Qt::Key_PageUp);
    ASSERT_DOUBLE_EQ(form.iKnob1->position(), 5.0);
    EXPECT_NEAR(form.iXYPlot1->markers()[1].x, binOf(5.0), 1e-9);
    EXPECT_EQ(form.iXYPlot1->markers()[1].label, QStringLiteral("brouilleur 5.0°"));
    EXPECT_EQ(form.iXYPlot1->markers()[1].color, QColor(Qt::red));
    // Off again: nothing drawn, nothing kept.
    choose(form.reperescibleetbrouilleur1);
    EXPECT_TRUE(form.iXYPlot1->markers().empty());
    EXPECT_TRUE(form.iXYPlot3->rays().empty());
}

// The degree scale on the beam and envelope charts (not the polar one): a tick every 10
// degrees at the full view, finer as the zoom narrows it, each at 512 sin(angle).
TEST_F(DisplayMenu, DegreeTicksStandAtTheirBinsAndNarrowWithTheZoom) {
    choose(form.echelleendegres1);
    calculAndWait();
    EXPECT_TRUE(form.iXYPlot2->hasTopScale());
    EXPECT_FALSE(form.iXYPlot3->hasTopScale());
    XYPlot& plot = *form.iXYPlot1;
    const auto stepOf = [](const std::vector<XYPlotTopTick>& ticks) {
        return ticks.size() < 2 ? 0.0 : ticks[1].value - ticks[0].value;
    };
    double lastStep = 99;
    for (int zoom = 0; zoom < 3; ++zoom) {
        SCOPED_TRACE(zoom);
        const std::vector<XYPlotTopTick> ticks = plot.topScaleTicks();
        ASSERT_GE(ticks.size(), 2u);
        for (const XYPlotTopTick& tick : ticks) {
            EXPECT_NEAR(tick.x, binOf(tick.value), 1e-9) << tick.value;
            EXPECT_GE(tick.x, plot.xAxisMin());
            EXPECT_LE(tick.x, plot.xAxisMax());
            EXPECT_EQ(tick.label, QString::number(tick.value));
        }
        const double step = stepOf(ticks);
        if (zoom == 0) {
            EXPECT_EQ(step, 10.0);
            EXPECT_EQ(ticks.front().value, 0.0);
            EXPECT_EQ(ticks.back().value, 70.0);  // the axis ends at bin 496, 75.6 degrees
        } else {
            EXPECT_LE(step, lastStep);
        }
        lastStep = step;
        // Zoomed in twice about the middle, with the chart's own button.
        QToolButton* zoomIn = plot.findChild<XYPlotToolbar*>()->button(XYPlotButton::ZoomIn);
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QTest::mouseClick(zoomIn, Qt::LeftButton);
    }
    EXPECT_LT(lastStep, 10.0) << "the narrowest view still ticks every 10 degrees";
}

TEST_F(DisplayMenu, NearestSelectionServesTheTargetWithItsNearestBeam) {
    form.iKnob2->setPosition(30.0);
    form.iKnob1->setPosition(35.0);
    EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{5});  // the sectors' own choice
    EXPECT_EQ(litLamps(*form.iLedMatrix2), std::vector<int>{6});

    choose(form.faisceauxleplusproche1);
    // Beam 9 (counted from 1) for the target, beam 10 for the jammer: the lamps show beams now.
    EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{8});
    EXPECT_EQ(litLamps(*form.iLedMatrix2), std::vector<int>{9});
    EXPECT_EQ(form.engine().selected, (BeamWindow{7, 9, 9}));
    EXPECT_TRUE(form.iKnob2->toolTip().contains(QStringLiteral("faisceaux 8–10")))
        << form.iKnob2->toolTip().toStdString();

    ChartFlushWatch tick{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    flipSwitch();
    ASSERT_TRUE(tick.wait(5000)) << "no scan tick drew";
    for (int beam = 0; beam < 16; ++beam) {
        SCOPED_TRACE(beam);
        EXPECT_EQ(form.iXYPlot1->channel(beam).points().size(), beam >= 7 && beam <= 9 ? 32 : 0);
    }
    for (const QPointF& p : form.iXYPlot1->channel(9).points())
        EXPECT_EQ(p.y(), kFloorDb) << "the jammer's beam 10 is flattened";
    const QList<QPointF> envelope = form.iXYPlot2->channel(0).points();
    ASSERT_EQ(envelope.size(), 32);
    EXPECT_EQ(envelope[16].x(), 256.0);
    EXPECT_NEAR(envelope[16].y(), double(10.0L * std::log10(0.5L)), 1e-9) << "beam 9's peak";

    // Back to the sectors: the knobs' own choice again, as a turn of each would give.
    choose(form.faisceauxleplusproche1);
    EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{5});
    EXPECT_EQ(form.engine().selected, (BeamWindow{5, 7, 6}));
}

// Every addition on, then "Vue d'origine": the window as it was, pixel for pixel below the
// menu bar.
TEST_F(DisplayMenu, OriginalViewGivesTheDesignBack) {
    form.iKnob2->setPosition(30.0);
    form.iKnob1->setPosition(35.0);
    // Twice: the first cycle's scales are fitted before the charts have laid out any label, and
    // come out wider than every later cycle's; the second shows what the design shows from then on.
    calculAndWait();
    calculAndWait();
    const QImage before = clientArea();
    choose(form.reperescibleetbrouilleur1);
    choose(form.echelleendegres1);
    choose(form.faisceauxleplusproche1);
    chooseAndWaitForCharts(form.courbescompletes1);
    choose(form.diagrammepolairegradue1);
    choose(form.diagrammeadaptatifmvdr1);
    choose(form.mesures1);
    calculAndWait();  // the adaptive pattern comes with a cycle
    ASSERT_FALSE(form.iXYPlot1->curves().empty());
    ASSERT_NE(clientArea(), before) << "the additions show nothing";
    choose(form.vuedorigine1);
    EXPECT_EQ(form.teachingView(), TeachingView{});
    EXPECT_EQ(form.engine().selected, (BeamWindow{5, 7, 6}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return clientArea() == before; }, 5000));
}

// "Courbes complètes" draws at once every bin the last cycle computed, with the floor; what is
// drawn is what the engine computed, bin for bin. Off again, the design's points come back.
TEST_F(DisplayMenu, WholeCurvesDrawEveryBinOfTheLastCycleAndTheFloor) {
    form.iKnob2->setPosition(30.0);
    form.iKnob1->setPosition(35.0);
    calculAndWait();
    // The cycle's levels, kept apart: what is drawn must be these, not a computation anew.
    const auto computed = std::make_unique<BeamformingEngine>(form.engine());
    // A slider moved after the cycle acts only at the next one, whole curves or not.
    form.ScrollBar1->setValue(-40);
    chooseAndWaitForCharts(form.courbescompletes1);
    const BeamformingEngine& engine = *computed;
    for (int beam = 0; beam < 16; ++beam) {
        const XYPlotChannel& channel = form.iXYPlot1->channel(beam);
        ASSERT_EQ(channel.count(), 512) << beam;
        ASSERT_EQ(form.iXYPlot1->displayedCount(beam), 512) << beam;
        for (int bin = 0; bin < 512; ++bin) {
            ASSERT_EQ(channel.point(bin), QPointF(bin, engine.beamLevelDb()[bin][beam]))
                << "beam " << beam << " bin " << bin;
        }
    }
    ASSERT_EQ(form.iXYPlot2->displayedCount(0), 512);
    for (int bin = 0; bin < 512; ++bin)
        ASSERT_EQ(form.iXYPlot2->channel(0).point(bin).y(), engine.envelopeDb()[bin]) << bin;
    EXPECT_EQ(form.iXYPlot3->displayedCount(0), 512);
    for (XYPlot* plot : {form.iXYPlot1, form.iXYPlot2}) {
        ASSERT_EQ(plot->levels().size(), 1u);
        EXPECT_EQ(plot->levels()[0].y, -60.0);
        EXPECT_EQ(plot->levels()[0].label,
                  QStringLiteral("plancher −60 dB (plus bas : tracé à −80)"));
    }
    EXPECT_LE(form.iXYPlot1->yAxisMin(), -80.0) << "the floored bins are drawn";
    EXPECT_TRUE(form.iXYPlot3->levels().empty()) << "the polar trace is linear";

    // The main lobe of beam 9, at bin 256, is drawn wide enough to read its -3 dB width: about
    // 0.886 x 1024 / 32 = 28.4 bins for 32 equal elements, where the design's points, 16 bins
    // apart, show a triangle already 3.9 dB down at its first neighbours.
    const XYPlotChannel& beam9 = form.iXYPlot1->channel(8);
    const double peak = beam9.point(256).y();
    int left = 256, right = 256;
    while (beam9.point(left).y() > peak - 3.0)
        --left;
    while (beam9.point(right).y() > peak - 3.0)
        ++right;
    EXPECT_NEAR(right - left - 1, 28.4, 1.5);

    chooseAndWaitForCharts(form.courbescompletes1);
    EXPECT_EQ(form.iXYPlot1->displayedCount(0), 32);
    EXPECT_EQ(form.iXYPlot2->displayedCount(0), 32);
    EXPECT_EQ(form.iXYPlot3->displayedCount(0), 64);
    EXPECT_TRUE(form.iXYPlot1->levels().empty());
}

// "Diagramme polaire gradué": the polar chart round, a unit across as long on screen as a unit
// up, with its grid; off again, the design's ranges.
TEST_F(DisplayMenu, PolarDiagramIsRoundUntilSwitchedOff) {
    calculAndWait();
    const double designXMax = form.iXYPlot3->xAxisMax();
    const double designYMax = form.iXYPlot3->yAxisMax();
    choose(form.diagrammepolairegradue1);
    XYPlot& polar = *form.iXYPlot3;
    ASSERT_TRUE(polar.hasPolarGrid());
    QChart* chart = polar.chart();
    const auto unitLengths = [&] {
        const QPointF origin = chart->mapToPosition({0, 0});
        return std::pair{chart->mapToPosition({1, 0}).x() - origin.x(),
                         origin.y() - chart->mapToPosition({0, 1}).y()};
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::abs(unitLengths().first / unitLengths().second - 1.0) < 0.01; }, 5000));
    EXPECT_EQ(polar.xAxisMin(), 0.0);
    EXPECT_EQ(polar.yAxisMin(), 0.0);
    // Every drawn point stays in view.
    for (const QPointF& p : polar.channel(0).points()) {
        ASSERT_LE(p.x(), polar.xAxisMax());
        ASSERT_LE(p.y(), polar.yAxisMax());
    }
    choose(form.diagrammepolairegradue1);
    EXPECT_FALSE(polar.hasPolarGrid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return polar.xAxisMax() == designXMax; }, 5000));
    EXPECT_EQ(polar.xAxisMax(), designXMax);
    ASSERT_TRUE(QTest::qWaitFor([&] { return polar.yAxisMax() == designYMax; }, 5000));
    EXPECT_EQ(polar.yAxisMax(), designYMax);
}

}  // namespace
