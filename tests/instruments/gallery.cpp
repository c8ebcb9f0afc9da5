// Renders every instrument at the sizes the console uses, to PNG files for a look by eye:
//   instruments_gallery [output directory, default /tmp/instruments_gallery]
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "instruments/instrument_fonts.h"
#include "instruments/knob.h"
#include "instruments/led_matrix.h"
#include "instruments/switch_rocker.h"
#include "instruments/xy_plot/xy_plot.h"

namespace {

// One colour per beam channel, indexed by k in the loop below, so there are exactly 16 entries.
const QColor kBeamColors[16] = {0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x0080FF, 0xFF80C0,
                                0xFF80FF, 0xFF0000, 0xFFFF00, 0xFF00FF, 0xFF8000, 0x0000FF,
                                0x8000FF, 0xFFFFFF, 0xC0C0C0, 0x8080FF};

// Returns the sinc lobe level in dB: u = pi·(x − centre)/width, s = sin(u)/u, and 20·log10|s|
// floored at -80. For example, x = centre + width/2 gives u = pi/2, s ≈ 0.637 and about -3.9 dB.
// At u near 0, s is set to 1 to avoid 0/0, and the 1e-12 floor keeps log10 away from an exact
// null.
double lobeDb(double x, double centre, double width) {
    const double u = std::numbers::pi * (x - centre) / width;
    const double s = std::abs(u) < 1e-9 ? 1.0 : std::sin(u) / u;
    return std::max(-80.0, 20.0 * std::log10(std::max(std::abs(s), 1e-12)));
}

// Shows the widget, lets it lay out, grabs it to name.png in dir, adds a 3× copy for small
// widgets, then prints the path.
void save(QWidget& w, const QString& dir, const char* name) {
    w.show();
    // Chart layout settles over a few passes (a relabelled axis asks for another layout).
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString path = dir + "/" + name + ".png";
    const QPixmap shot = w.grab();
    shot.save(path);
    // Small widgets get an enlarged copy, pixel for pixel, to inspect the details.
    if (shot.width() < 300 || shot.height() < 100) {
        // Nearest-neighbour scaling turns each pixel into a 3×3 block instead of blurring edges.
        shot.scaled(shot.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(dir + "/" + name + "_x3.png");
    }
    // Only the main file is listed; the _x3 copy, when written, sits beside it.
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, since the platform is chosen at construction; this lets
    // the gallery run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installInstrumentFonts();
    // The first argument, when given, replaces the default output directory.
    const QString dir = argc > 1 ? argv[1] : "/tmp/instruments_gallery";
    QDir().mkpath(dir);

    XYPlot beams;
    beams.resize(449, 394);
    beams.setTitleText("Beamforming FFT");
    beams.setChannelCount(16);
    // X runs from 0 to 512 and Y from -60 to 0 dB.
    beams.setXMin(0);
    beams.setXSpan(512);
    beams.setYMin(-60);
    beams.setYSpan(60);
    for (int k = 0; k < 16; ++k) {
        XYPlotChannel& c = beams.channel(k);
        c.setName(QString("Channel[%1]").arg(k));
        c.setTitle(k == 0 ? "Faisceau1" : QString("faisceau%1").arg(k + 1));
        c.setColor(kBeamColors[k]);
        for (int i = 0; i < 32; ++i) {
            const double x = i * 16.0;
            // Beam k peaks at 15.5 + 31k, from 15.5 for k = 0 to 480.5 for k = 15. Each beam is
            // sampled every 16 from 0 to 496, 32 points in all.
            c.addXY(x, lobeDb(x, 15.5 + 31.0 * k, 40.0));
        }
    }
    beams.flush();
    save(beams, dir, "xyplot1_beams");
    // Each following state is saved, then undone, so the next shot starts from the plain chart;
    // the cursor is off again before zooming.
    beams.setCursorActive(true);
    beams.setCursorX(200);
    save(beams, dir, "xyplot1_cursor");
    beams.setCursorActive(false);
    beams.zoomIn();
    save(beams, dir, "xyplot1_zoomed");
    beams.zoomReset();

    // Marks and a second scale on top, here the sine of an angle in degrees (any increasing map
    // would do): markers, one beyond the range, two close together, a ray, and a dashed curve
    // whose nulls fall below the range shown.
    XYPlotTopScaleUnits sine;
    sine.title = "angle (°)";
    // toAxis maps an angle to the X axis, so 30° lands at 512·0.5 = 256 and 90° at 512. fromAxis
    // is its inverse over the 0..90 range.
    sine.toAxis = [](double a) { return 512.0 * std::sin(a * std::numbers::pi / 180.0); };
    sine.fromAxis = [](double x) { return std::asin(x / 512.0) * 180.0 / std::numbers::pi; };
    sine.first = 0;
    sine.last = 90;
    sine.steps = {10, 5, 2, 1};
    beams.setTopScale(sine);
    // 120 and 140 sit close together, and 800 lies past the end of the 0..512 axis.
    beams.setMarkers({{120, QColor(255, 200, 0), "target"},
                      {140, QColor(0, 220, 255), "jammer"},
                      {800, QColor(255, 90, 90), "beyond"}});
    beams.setRays({{QPointF(0, -60), QPointF(1, 0.1), QColor(120, 255, 120), "ray"}});
    std::vector<QPointF> pattern;
    // 249 points from 0 to 496. The lobe peaks at -2 dB at x = 130, and its floor is 1.2·(-80) − 2
    // = -98 dB, below the -60 shown.
    for (int i = 0; i <= 496; i += 2)
        pattern.emplace_back(i, 1.2 * lobeDb(i, 130, 60) - 2);
    beams.setCurves({{pattern, QColor(220, 110, 255), "pattern"}});
    save(beams, dir, "xyplot1_marks");
    beams.picture(XYPlot::kPictureScale).save(dir + "/xyplot1_marks_picture.png");
    // The same marked chart is rendered once more with the Light theme, for comparison.
    beams.picture(XYPlot::kPictureScale, XYPlotTheme::Light).save(dir + "/xyplot1_marks_light.png");

    XYPlot envelope;
    envelope.resize(380, 297);
    envelope.setTitleText("Faisceau résultant beamformer");
    envelope.setShowResumeButton(false);
    envelope.setShowPauseButton(false);
    envelope.channel(0).setVisibleInLegend(false);
    envelope.setXSpan(511);
    envelope.setYMin(-60);
    envelope.setYSpan(60);
    // Saved before any point is added, to capture the empty chart.
    save(envelope, dir, "xyplot2_empty");
    for (int i = 0; i < 32; ++i) {
        const double x = i * 16.0;
        // The peak sits at x = 200 at 0.8·0 − 3 = -3 dB.
        envelope.channel(0).addXY(x, lobeDb(x, 200, 90) * 0.8 - 3);
    }
    envelope.flush();
    envelope.setCursorActive(true);
    envelope.setCursorX(150);
    save(envelope, dir, "xyplot2_envelope");

    XYPlot polar;
    polar.resize(257, 310);
    polar.setTitleText("Faisceau résultant");
    // Hides five of the chart's buttons, leaving the small polar view uncluttered.
    for (auto b : {XYPlot::Button::Resume, XYPlot::Button::Pause, XYPlot::Button::ZoomBox,
                   XYPlot::Button::Cursor, XYPlot::Button::Edit}) {
        polar.setButtonShown(b, false);
    }
    polar.channel(0).setVisibleInLegend(false);
    polar.setXSpan(4);
    polar.setYSpan(4);
    for (int i = 0; i < 64; ++i) {
        // 64 angles from 0 to exactly pi/2 (i = 63).
        const double a = i * std::numbers::pi / 2 / 63;
        // Converts the dB lobe back to a linear radius, peaking at r = 1 at 35°, then plots it in
        // polar form.
        const double r = std::pow(10.0, lobeDb(a * 180 / std::numbers::pi, 35, 30) / 20.0);
        polar.channel(0).addXY(r * std::cos(a) - 0.02, r * std::sin(a));
    }
    polar.flush();
    save(polar, dir, "xyplot3_polar");

    Knob target;
    target.resize(111, 109);
    target.setPositionMax(90);
    // Both knobs use the console sizes, 111×109 and 122×109, over 0..90: at the minimum, at 56.5
    // with keyboard focus, and at the maximum.
    save(target, dir, "knob_target_0");
    target.setPosition(56.5);
    target.setFocus();
    save(target, dir, "knob_target_56_5_focus");
    Knob jammer;
    jammer.resize(122, 109);
    jammer.setPositionMax(90);
    jammer.setPosition(90);
    save(jammer, dir, "knob_jammer_90");

    LedMatrix blue;
    blue.setIndicatorActiveColor(Qt::blue);
    blue.setIndicatorActive(0, 0, true);
    // The default 1 × 16 row lights lamps 0 and 5. The red row below lights both ends, 0 and 15,
    // with larger lamps and spacing.
    blue.setIndicatorActive(0, 5, true);
    save(blue, dir, "leds_blue");
    LedMatrix red;
    red.setIndicatorWidth(16);
    red.setIndicatorHeight(13);
    red.setSpacingHorizontal(2);
    red.setSpacingVertical(2);
    red.setIndicatorActiveColor(Qt::red);
    red.setIndicatorActive(0, 0, true);
    red.setIndicatorActive(0, 15, true);
    save(red, dir, "leds_red");

    SwitchRocker off;
    off.resize(20, 53);
    save(off, dir, "switch_off");
    SwitchRocker on;
    on.resize(20, 53);
    // The same 20×53 rocker is saved in both states.
    on.setActive(true);
    save(on, dir, "switch_on");
    // No event loop is run; save pumps events itself for each shot.
    return 0;
}
