#include "console/chart_setup.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>

#include "engine/beamforming_engine.h"
#include "instruments/xy_plot/xy_plot.h"

namespace {

struct ChannelLook {
    const char* name;
    const char* title;
    QRgb color;
    QRgb lightColor;  // on paper (the pictures' light theme)
    bool inLegend;
};

using Button = XYPlot::Button;

QString chartText(const char* text) {
    return QCoreApplication::translate("ChartSetup", text);
}

// The beam and envelope charts: levels in dB over bins, read as bins and angles.
XYPlotReadout levelsOverBins() {
    XYPlotReadout readout;
    readout.xText = [](double bin) {
        const QString number = QString::number(bin, 'g', 12);
        const double angle = binAngleDegrees(bin);
        if (!std::isfinite(angle))
            return chartText(QT_TRANSLATE_NOOP("ChartSetup", "bin %1")).arg(number);
        return chartText(QT_TRANSLATE_NOOP("ChartSetup", "bin %1 · %2°"))
            .arg(number, QString::number(angle, 'f', 1));
    };
    readout.derivedColumn = QStringLiteral("angle_deg");
    readout.derived = binAngleDegrees;
    readout.yUnit = QStringLiteral("dB");
    return readout;
}

// The polar trace: each point is an amplitude at an angle from broadside.
XYPlotReadout polarPoints() {
    XYPlotReadout readout;
    readout.pointText = [](QPointF p) {
        const double angle = std::atan2(p.y(), p.x()) * 180.0 / std::numbers::pi;
        return chartText(QT_TRANSLATE_NOOP("ChartSetup", "angle %1° · rayon %2"))
            .arg(QString::number(angle, 'f', 1), QString::number(std::hypot(p.x(), p.y()), 'f', 4));
    };
    return readout;
}

struct ChartLook {
    const char* title;
    std::span<const ChannelLook> channels;
    double xMin, xSpan, yMin, ySpan;  // the view before the first point; the axes track after
    std::initializer_list<Button> hiddenButtons;
    XYPlotReadout (*readout)();
};

// Beam i of the engine is channel i, shown to the operator as number i + 1. Only the first
// title is capitalised; the operators know the chart that way. On paper each beam keeps its
// hue where it can, darkened until its line stands out on white (a contrast of 3:1 at least),
// and two beams side by side in the legend stay clearly apart (CIEDE2000 15 at least), any two
// at all apart enough to be told from each other (10 at least): white and silver, which would
// both turn grey, become near black and mid grey; the yellows, the reds and the magentas,
// which darkening brings together, are set apart in lightness.
constexpr ChannelLook kBeamChannels[] = {
    {"Channel[0]", QT_TRANSLATE_NOOP("ChartSetup", "Faisceau1"), 0xFF8080, 0x903840, true},
    {"Channel[1]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau2"), 0xFFFF80, 0x8C8C00, true},
    {"Channel[2]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau3"), 0x80FF80, 0x3A9A00, true},
    {"Channel[3]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau4"), 0x00FF80, 0x008F6B, true},
    {"Channel[4]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau5"), 0x0080FF, 0x0075E8, true},
    {"Channel[5]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau6"), 0xFF80C0, 0xE0307F, true},
    {"Channel[6]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau7"), 0xFF80FF, 0xB800D8, true},
    {"Channel[7]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau8"), 0xFF0000, 0xE00000, true},
    {"Channel[8]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau9"), 0xFFFF00, 0x505808, true},
    {"Channel[9]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau10"), 0xFF00FF, 0xB078B8, true},
    {"Channel[10]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau11"), 0xFF8000, 0xD06000, true},
    {"Channel[11]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau12"), 0x0000FF, 0x0000FF, true},
    {"Channel[12]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau13"), 0x8000FF, 0x604888, true},
    {"Channel[13]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau14"), 0xFFFFFF, 0x202020, true},
    {"Channel[14]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau15"), 0xC0C0C0, 0x767676, true},
    {"Channel[15]", QT_TRANSLATE_NOOP("ChartSetup", "faisceau16"), 0x8080FF, 0x6A6AF0, true},
};

// The envelope and the polar trace are one red line each; a legend entry would say nothing.
constexpr ChannelLook kSingleChannel[] = {{"Channel 1", "Channel 1", 0xFF0000, 0xC00000, false}};

const ChartLook kCharts[] = {
    {QT_TRANSLATE_NOOP("ChartSetup", "Beamforming FFT"),
     kBeamChannels,
     0,
     512,
     -60,
     60,
     {},
     levelsOverBins},
    {QT_TRANSLATE_NOOP("ChartSetup", "Faisceau résultant beamformer"),
     kSingleChannel,
     0,
     511,
     -60,
     60,
     {Button::Resume, Button::Pause},
     levelsOverBins},
    {QT_TRANSLATE_NOOP("ChartSetup", "Faisceau résultant"),
     kSingleChannel,
     0,
     4,
     0,
     4,
     {Button::Resume, Button::Pause, Button::ZoomBox, Button::Cursor, Button::Edit},
     polarPoints},
};

void apply(const ChartLook& look, XYPlot& plot) {
    // The titles are the design's, in French; translated only when the console speaks English.
    plot.setTitleText(QCoreApplication::translate("ChartSetup", look.title));
    plot.setChannelCount(static_cast<int>(look.channels.size()));
    for (int i = 0; i < plot.channelCount(); ++i) {
        const ChannelLook& c = look.channels[static_cast<std::size_t>(i)];
        XYPlotChannel& channel = plot.channel(i);
        channel.setName(QString::fromUtf8(c.name));
        channel.setTitle(QCoreApplication::translate("ChartSetup", c.title));
        channel.setColor(QColor::fromRgb(c.color));
        channel.setLightColor(QColor::fromRgb(c.lightColor));
        channel.setVisibleInLegend(c.inLegend);
    }
    plot.setXMin(look.xMin);
    plot.setXSpan(look.xSpan);
    plot.setYMin(look.yMin);
    plot.setYSpan(look.ySpan);
    for (Button button : look.hiddenButtons) {
        plot.setButtonShown(button, false);
    }
    plot.setReadout(look.readout());
}

}  // namespace

void configureCharts(XYPlot& iXYPlot1, XYPlot& iXYPlot2, XYPlot& iXYPlot3) {
    XYPlot* const plots[] = {&iXYPlot1, &iXYPlot2, &iXYPlot3};
    for (std::size_t i = 0; i < std::size(kCharts); ++i) {
        apply(kCharts[i], *plots[i]);
    }
}
