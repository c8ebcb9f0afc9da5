// The three charts as the design sets them up: titles, channels, legend entries, start ranges
// and toolbars.
#include "form_fixture.h"

namespace {

struct ChannelRow {
    const char* name;
    const char* title;
    QRgb color;
};

const ChannelRow kBeamChannels[] = {
    {"Channel[0]", "Faisceau1", 0xFF8080},   {"Channel[1]", "faisceau2", 0xFFFF80},
    {"Channel[2]", "faisceau3", 0x80FF80},   {"Channel[3]", "faisceau4", 0x00FF80},
    {"Channel[4]", "faisceau5", 0x0080FF},   {"Channel[5]", "faisceau6", 0xFF80C0},
    {"Channel[6]", "faisceau7", 0xFF80FF},   {"Channel[7]", "faisceau8", 0xFF0000},
    {"Channel[8]", "faisceau9", 0xFFFF00},   {"Channel[9]", "faisceau10", 0xFF00FF},
    {"Channel[10]", "faisceau11", 0xFF8000}, {"Channel[11]", "faisceau12", 0x0000FF},
    {"Channel[12]", "faisceau13", 0x8000FF}, {"Channel[13]", "faisceau14", 0xFFFFFF},
    {"Channel[14]", "faisceau15", 0xC0C0C0}, {"Channel[15]", "faisceau16", 0x8080FF},
};

using Button = XYPlot::Button;
constexpr Button kButtons[] = {Button::Resume, Button::Pause,   Button::ZoomOut,
                               Button::ZoomIn, Button::ZoomBox, Button::Cursor,
                               Button::Edit,   Button::Copy,    Button::Save};

struct ChartRow {
    Chart chart;
    const char* title;
    double xMin, xSpan, yMin, ySpan;
    std::vector<Button> hidden;
};

const ChartRow kCharts[] = {
    {Chart::BeamPatterns, "Beamforming FFT", 0, 512, -60, 60, {}},
    {Chart::Envelope,
     "Faisceau résultant beamformer",
     0,
     511,
     -60,
     60,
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

TEST_F(ChartDesignTest, TitlesRangesAndToolbars) {
    for (const ChartRow& row : kCharts) {
        SCOPED_TRACE(chartRoleName(row.chart));
        XYPlot& p = plot(row.chart);
        EXPECT_EQ(p.titleText(), QString::fromUtf8(row.title));
        EXPECT_EQ(p.xMin(), row.xMin);
        EXPECT_EQ(p.xSpan(), row.xSpan);
        EXPECT_EQ(p.yMin(), row.yMin);
        EXPECT_EQ(p.ySpan(), row.ySpan);
        // Before any point the axes show exactly those ranges.
        EXPECT_EQ(p.xAxisMin(), row.xMin);
        EXPECT_EQ(p.xAxisMax(), row.xMin + row.xSpan);
        EXPECT_EQ(p.yAxisMin(), row.yMin);
        EXPECT_EQ(p.yAxisMax(), row.yMin + row.ySpan);
        for (Button b : kButtons) {
            const bool hidden =
                std::find(row.hidden.begin(), row.hidden.end(), b) != row.hidden.end();
            EXPECT_EQ(p.buttonShown(b), !hidden) << static_cast<int>(b);
        }
    }
}

TEST_F(ChartDesignTest, BeamChartHasSixteenTitledChannelsInTheLegend) {
    ASSERT_EQ(form.iXYPlot1->channelCount(), 16);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const XYPlotChannel& c = form.iXYPlot1->channel(i);
        EXPECT_EQ(c.name(), QString::fromLatin1(kBeamChannels[i].name));
        EXPECT_EQ(c.title(), QString::fromLatin1(kBeamChannels[i].title));
        EXPECT_EQ(c.color(), QColor::fromRgb(kBeamChannels[i].color));
        EXPECT_TRUE(c.visibleInLegend());
        EXPECT_TRUE(c.isVisible());
    }
}

TEST_F(ChartDesignTest, EnvelopeAndPolarChartsHaveOneRedChannelOutOfTheLegend) {
    for (XYPlot* p : {form.iXYPlot2, form.iXYPlot3}) {
        SCOPED_TRACE(p->objectName().toStdString());
        ASSERT_EQ(p->channelCount(), 1);
        EXPECT_EQ(p->channel(0).title(), QStringLiteral("Channel 1"));
        EXPECT_EQ(p->channel(0).color(), QColor(Qt::red));
        EXPECT_FALSE(p->channel(0).visibleInLegend());
    }
}

}  // namespace
