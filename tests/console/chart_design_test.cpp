// The three charts as the operator first sees them: titles, the axes' ranges before any point,
// the toolbar buttons offered, and the traces the legend names.
#include <QToolButton>
#include <algorithm>
#include <set>

#include "tests/support/form_fixture.h"
#include "tools/beamform/level_table.h"

namespace {

using Button = XYPlot::Button;

struct ChartCase {
    Chart chart;
    const char* title;
    double xMin, xMax, yMin, yMax;
    std::vector<Button> hidden;
};

const ChartCase kCharts[] = {
    {Chart::BeamPatterns, "Beamforming FFT", 0, 512, -60, 0, {}},
    {Chart::Envelope,
     "Faisceau résultant beamformer",
     0,
     511,
     -60,
     0,
     {Button::Resume, Button::Pause}},
    {Chart::PolarTrace,
     "Faisceau résultant",
     0,
     4,
     0,
     4,
     {Button::Resume, Button::Pause, Button::ZoomBox, Button::Cursor, Button::Edit}},
};

using ChartDesignTest = FormTest;

TEST_F(ChartDesignTest, TitlesStartRangesAndToolbars) {
    for (const ChartCase& c : kCharts) {
        SCOPED_TRACE(chartRoleName(c.chart));
        XYPlot& p = plot(c.chart);
        EXPECT_EQ(p.titleText(), QString::fromUtf8(c.title));
        EXPECT_EQ(p.xAxisMin(), c.xMin);
        EXPECT_EQ(p.xAxisMax(), c.xMax);
        EXPECT_EQ(p.yAxisMin(), c.yMin);
        EXPECT_EQ(p.yAxisMax(), c.yMax);
        int shown = 0;
        for (int b = 0; b <= static_cast<int>(Button::Save); ++b) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(),
                                          static_cast<Button>(b)) != c.hidden.end();
            EXPECT_EQ(p.buttonShown(static_cast<Button>(b)), !hidden) << b;
            shown += hidden ? 0 : 1;
        }
        // ... and the operator sees exactly those.
        int visible = 0;
        for (const QToolButton* button : p.findChildren<QToolButton*>())
            visible += button->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, shown);
    }
}

TEST_F(ChartDesignTest, BeamChartShowsSixteenNumberedBeamsInDistinctColours) {
    ASSERT_EQ(form.iXYPlot1->channelCount(), 16);
    std::set<QRgb> colours;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const XYPlotChannel& c = form.iXYPlot1->channel(i);
        // Beam i is channel i, numbered i + 1 for the operator; only the first is capitalised.
        EXPECT_EQ(
            c.title(),
            (i == 0 ? QStringLiteral("Faisceau%1") : QStringLiteral("faisceau%1")).arg(i + 1));
        // The tool's table titles its columns the same.
        EXPECT_EQ(c.title().toStdString(), beamColumnTitle(i));
        EXPECT_TRUE(c.visibleInLegend());
        EXPECT_TRUE(c.isVisible());
        colours.insert(c.color().rgb());
    }
    EXPECT_EQ(colours.size(), 16u);
}

TEST_F(ChartDesignTest, EnvelopeAndPolarChartsHaveOneRedChannelOutOfTheLegend) {
    for (XYPlot* p : {form.iXYPlot2, form.iXYPlot3}) {
        SCOPED_TRACE(p->objectName().toStdString());
        ASSERT_EQ(p->channelCount(), 1);
        EXPECT_EQ(p->channel(0).color(), QColor(Qt::red));
        EXPECT_FALSE(p->channel(0).visibleInLegend());
    }
}

}  // namespace
