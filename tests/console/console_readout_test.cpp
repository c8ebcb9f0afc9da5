// What the console's charts and sliders read out: bins with their angles and levels in dB, the
// polar trace's angle and radius, the weights in the strips' own terms, and a beam chart CSV a
// spreadsheet reads as it is.
#include <QBuffer>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <numbers>

#include "instruments/xy_plot/xy_plot_view.h"
#include "tests/support/form_fixture.h"

namespace {

using ConsoleReadoutTest = FormTest;

XYPlotView& viewOf(XYPlot& plot) {
    return *static_cast<XYPlotView*>(plot.chartView());
}

// Presses the plot half-way up at the given abscissa, as the operator places the cursor.
void pressAt(XYPlot& plot, double x) {
    const QPoint at =
        viewOf(plot).toView(QPointF(x, (plot.yAxisMin() + plot.yAxisMax()) / 2)).toPoint();
    QTest::mousePress(viewOf(plot).viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewOf(plot).viewport(), Qt::LeftButton, {}, at);
}

TEST_F(ConsoleReadoutTest, BeamAndEnvelopeCursorsReadBinAngleAndDecibels) {
    clickCalcul();
    waitForCharts();
    for (XYPlot* chart : {form.iXYPlot1, form.iXYPlot2}) {
        SCOPED_TRACE(chart->objectName().toStdString());
        chart->setCursorActive(true);
        pressAt(*chart, 357);  // between the drawn bins 352 and 368
        EXPECT_EQ(chart->cursorX(), 352.0);
        EXPECT_EQ(viewOf(*chart).cursorXText(), QStringLiteral("bin 352 · 43.4°"));
    }
    // Beam 1 at bin 352, as computed: a level of the cycle, not a point on the drawn line.
    const auto& entries = viewOf(*form.iXYPlot1).legend().entries();
    ASSERT_EQ(entries.size(), 16u);
    const QPointF computed = form.iXYPlot1->channel(0).point(22);
    ASSERT_EQ(computed.x(), 352.0);
    ASSERT_TRUE(entries[0].value.endsWith(QStringLiteral(" dB"))) << entries[0].value.toStdString();
    EXPECT_NEAR(entries[0].value.chopped(3).toDouble(), computed.y(), 0.05);
    const auto& envelope = viewOf(*form.iXYPlot2).readings();
    ASSERT_EQ(envelope.size(), 1u);
    EXPECT_TRUE(envelope[0].value.endsWith(QStringLiteral(" dB")));
}

TEST_F(ConsoleReadoutTest, PolarTraceReadsAngleAndRadiusUnderThePointer) {
    clickCalcul();
    waitForCharts();
    XYPlot& polar = *form.iXYPlot3;
    const QPointF first = polar.channel(0).point(0);  // broadside: (0.7071, 0)
    QTest::mouseMove(viewOf(polar).viewport(), viewOf(polar).toView(first).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("angle 0.0° · rayon 0.7071"));
}

TEST_F(ConsoleReadoutTest, BeamChartCsvIsOneRowPerBinWithItsAngle) {
    clickCalcul();
    waitForCharts();
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    form.iXYPlot1->writeCsv(csv);
    const QList<QByteArray> lines = csv.data().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + 32);
    QByteArray header = "x,angle_deg";
    for (int i = 0; i < 16; ++i)
        header += (i == 0 ? ",Faisceau" : ",faisceau") + QByteArray::number(i + 1);
    EXPECT_EQ(lines[0], header);
    for (int row = 1; row <= 32; ++row) {
        const QList<QByteArray> cells = lines[row].split(',');
        ASSERT_EQ(cells.size(), 18);
        const double bin = cells[0].toDouble();
        EXPECT_EQ(bin, 16.0 * (row - 1));
        EXPECT_EQ(cells[1].toDouble(), std::asin(bin / 512.0) * 180.0 / std::numbers::pi);
        for (int beam = 0; beam < 16; ++beam)
            EXPECT_EQ(cells[beam + 2].toDouble(), form.iXYPlot1->channel(beam).point(row - 1).y());
    }
}

struct TipCase {
    int bar;    // ScrollBarN
    int value;  // its position
    const char* tip;
};

class WeightingTip : public FormTest, public ::testing::WithParamInterface<TipCase> {};

// A slider's value in the strip's own terms: the amplitude as the weight it gives, the phase in
// degrees.
TEST_P(WeightingTip, ShowsTheValueWhileHovered) {
    const TipCase c = GetParam();
    QScrollBar* slider = bar(c.bar);
    slider->setValue(c.value);
    form.clientScroll->ensureWidgetVisible(slider);
    // From elsewhere first: a move to where the pointer already is sends nothing.
    QTest::mouseMove(slider, slider->rect().center() + QPoint(0, 20));
    QTest::mouseMove(slider, slider->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip));
}

INSTANTIATE_TEST_SUITE_P(Bars, WeightingTip,
                         ::testing::Values(TipCase{1, -100, "Faisceau 1 : amplitude 1.00"},
                                           TipCase{1, 0, "Faisceau 1 : amplitude 0.00"},
                                           TipCase{17, -35, "Faisceau 9 : amplitude 0.35"},
                                           TipCase{2, 45, "Faisceau 1 : phase 45°"},
                                           TipCase{32, 90, "Faisceau 16 : phase 90°"}));

}  // namespace
