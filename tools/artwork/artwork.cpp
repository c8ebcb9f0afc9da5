// Draws the two explanatory pictures of the main window and the application icon:
//   artwork RESOURCES ICONS
//     RESOURCES gets beam_fan.jpg, weighting_chain.jpg and icon.png, and the same drawings at
//     twice the resolution as beam_fan@2x.jpg and so on, which Qt shows on screens (or zooms) of
//     more than one device pixel per pixel; the beam fan with English captions goes to
//     RESOURCES/en/.
//     ICONS gets the icon the desktop shows, as an icon theme lays it out:
//     hicolor/NxN/apps/<application id>.png for N = 16, 32, 48, 64, 128, 256, and
//     hicolor/scalable/apps/<application id>.svg.
// The outputs are committed (console/resources/, desktop/icons/); run this again only to change
// the artwork.

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "instruments/whole_file.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Wine's Tahoma draws its bold like its regular; the labels of the pictures need a real bold
// to stay legible over the line work.
QFont labelFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A point at distance r from origin, at an angle measured upwards from the horizon.
QPointF polar(QPointF origin, double r, double degrees) {
    return {origin.x() + r * std::cos(degrees * kDegree),
            origin.y() - r * std::sin(degrees * kDegree)};
}

// A filled arrow head with its tip at `tip`, pointing along `from` -> `tip`.
void drawArrowHead(QPainter& p, QPointF from, QPointF tip, double length, double halfWidth,
                   const QColor& colour) {
    const QPointF d = tip - from;
    const double n = std::hypot(d.x(), d.y());
    const QPointF u = d / n;
    const QPointF side(-u.y(), u.x());
    const QPointF base = tip - u * length;
    const QPolygonF head{tip, base + side * halfWidth, base - side * halfWidth};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.restore();
}

// A line ending in an arrow head; the shaft stops inside the head so the tip stays sharp.
void drawArrow(QPainter& p, QPointF from, QPointF tip, const QColor& colour, double width,
               double headLength, double headHalfWidth) {
    const QPointF d = tip - from;
    const QPointF u = d / std::hypot(d.x(), d.y());
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, tip - u * (headLength * 0.6));
    p.restore();
    drawArrowHead(p, from, tip, headLength, headHalfWidth, colour);
}

// One beam lobe in polar form around `origin`: a narrow petal whose length follows a cosine
// of the distance from the beam's pointing in sin-space (u = sin of the angle off the antenna
// axis), as the beams of a linear array are uniform in u, broadening away from the axis.
QPainterPath lobePath(QPointF origin, double length, double axisDegrees, double uCentre,
                      double uHalfWidth) {
    QPainterPath path(origin);
    const int steps = 180;
    for (int i = 0; i <= steps; ++i) {
        const double u = uCentre - uHalfWidth + 2.0 * uHalfWidth * i / steps;
        if (u <= -1.0 || u >= 1.0) continue;
        const double offset = (u - uCentre) / uHalfWidth;  // -1 .. 1
        const double r = length * std::cos(offset * std::numbers::pi / 2.0);
        path.lineTo(polar(origin, r, axisDegrees + std::asin(u) / kDegree));
    }
    path.closeSubpath();
    return path;
}

// The captions of the beam fan, in the console's two languages.
struct FanCaptions {
    QString axisAngle;
    QString axisName;
    QString axisNote;
};

const FanCaptions kFrench{QStringLiteral("27°3"), QStringLiteral("Borsight"),
                          QStringLiteral("(axe de l’antenne)")};
const FanCaptions kEnglish{QStringLiteral("27.3°"), QStringLiteral("Boresight"),
                           QStringLiteral("(antenna axis)")};

// The fan of 16 virtual beams seen from the antenna: black beams between -8 and 70 degrees,
// paler neighbours continuing the fan on both sides, the horizon, the two sector limits and
// the antenna's axis at 27.3 degrees. The window shows only the top 266 rows and writes
// "16 faisceaux virtuels" over the upper right corner, so both are kept free of drawing.
QImage drawBeamFan(int scale, const FanCaptions& captions) {
    QImage image(326 * scale, 309 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QPointF origin(14.5, 222.5);
    const double axis = 27.3;
    const double lobeLength = 200.0;
    const double uLow = std::sin((-8.0 - axis) * kDegree);
    const double uHigh = std::sin((70.0 - axis) * kDegree);
    const double uStep = (uHigh - uLow) / 15.0;
    const double uHalfWidth = 1.05 * uStep;

    const QColor lobeGrey(165, 165, 165);
    const QColor darkRed(139, 0, 0);
    const QColor red(220, 20, 20);
    const QColor blue(0, 0, 230);
    const QColor paleBlue(100, 160, 235);

    // Paler lobes first, so the black fan is drawn over them where they overlap.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lobeGrey, 1.0));
    for (int k : {-2, -1, 16, 17})
        p.drawPath(lobePath(origin, lobeLength, axis, uLow + k * uStep, uHalfWidth));
    p.setPen(QPen(Qt::black, 1.1));
    for (int k = 0; k < 16; ++k)
        p.drawPath(lobePath(origin, lobeLength, axis, uLow + k * uStep, uHalfWidth));

    // Horizon, in dark red.
    p.setPen(QPen(darkRed, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(origin, QPointF(306.0, origin.y()));
    p.setFont(labelFont(12, true));
    p.drawText(QPointF(262.0, origin.y() - 5.0), QStringLiteral("horizon"));

    // The limits of the black sector, in red.
    p.setPen(QPen(red, 1.6, Qt::SolidLine, Qt::FlatCap));
    const QPointF top = polar(origin, 218.0, 70.0);
    const QPointF bottom = polar(origin, 236.0, -8.0);
    p.drawLine(origin, top);
    p.drawLine(origin, bottom);
    p.setFont(labelFont(13, true));
    p.drawText(top + QPointF(6.0, 9.0), QStringLiteral("70°"));
    p.drawText(bottom + QPointF(5.0, 6.0), QStringLiteral("-8°"));

    // The angle between the horizon and the antenna's axis.
    const double arcRadius = 226.0;
    p.setPen(QPen(paleBlue, 1.4));
    p.drawArc(QRectF(origin.x() - arcRadius, origin.y() - arcRadius, 2 * arcRadius, 2 * arcRadius),
              0, static_cast<int>(std::lround(axis * 16.0)));
    p.setFont(labelFont(13, true));
    p.drawText(polar(origin, arcRadius + 6.0, axis / 2.0) + QPointF(0.0, 5.0), captions.axisAngle);

    // The antenna's axis, in blue.
    const QPointF axisTip = polar(origin, 252.0, axis);
    drawArrow(p, origin, axisTip, blue, 1.8, 11.0, 4.5);
    p.setPen(blue);
    p.setFont(labelFont(12, true));
    // Both lines centred where the French ones stand, whatever their length.
    const QFontMetricsF metrics(p.font());
    const auto centredAt = [&](double centre, double baseline, const QString& text) {
        p.drawText(QPointF(centre - metrics.horizontalAdvance(text) / 2.0, baseline), text);
    };
    centredAt(214.0 + metrics.horizontalAdvance(kFrench.axisName) / 2.0, 82.0, captions.axisName);
    centredAt(200.0 + metrics.horizontalAdvance(kFrench.axisNote) / 2.0, 96.0, captions.axisNote);

    // The common origin of the beams: the antenna.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(origin, 2.5, 2.5);
    return image;
}

// One channel's weighting: the signal goes down through a phase shifter (a circle, "P") and a
// variable attenuator (a tall rectangle, "A"), each crossed by the diagonal arrow of an
// adjustable element. The window shows only the left 92 columns and the top 225 rows.
QImage drawWeightingChain(int scale) {
    QImage image(108 * scale, 229 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double x = 54.5;
    const QColor green(30, 140, 30);
    const QColor greenFill(150, 220, 150);
    const QPointF circleCentre(x, 58.0);
    const double circleRadius = 17.0;
    const QRectF attenuator(x - 12.0, 104.0, 24.0, 86.0);

    // Signal line, broken by the two elements, with arrow heads showing its way down.
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, 0.0), QPointF(x, circleCentre.y() - circleRadius));
    p.drawLine(QPointF(x, circleCentre.y() + circleRadius), QPointF(x, attenuator.top()));
    p.drawLine(QPointF(x, attenuator.bottom()), QPointF(x, 229.0));
    drawArrowHead(p, QPointF(x, 0.0), QPointF(x, 28.0), 10.0, 4.5, Qt::black);
    drawArrowHead(p, QPointF(x, 75.0), QPointF(x, 96.0), 10.0, 4.5, Qt::black);
    drawArrowHead(p, QPointF(x, 190.0), QPointF(x, 218.0), 10.0, 4.5, Qt::black);

    // Phase shifter.
    p.setPen(QPen(green, 2.0));
    p.setBrush(greenFill);
    p.drawEllipse(circleCentre, circleRadius, circleRadius);
    drawArrow(p, circleCentre + QPointF(-21.0, 21.0), circleCentre + QPointF(22.0, -22.0),
              Qt::black, 1.5, 8.0, 3.5);

    // Variable attenuator.
    p.setPen(QPen(green, 2.0));
    p.setBrush(greenFill);
    p.drawRect(attenuator);
    drawArrow(p, QPointF(attenuator.left() - 10.0, attenuator.bottom() - 8.0),
              QPointF(attenuator.right() + 11.0, attenuator.top() + 6.0), Qt::black, 1.5, 8.0, 3.5);

    p.setPen(Qt::black);
    p.setFont(labelFont(17, true));
    p.drawText(QRectF(4.0, circleCentre.y() - 12.0, 22.0, 24.0), Qt::AlignCenter,
               QStringLiteral("P"));
    p.drawText(QRectF(4.0, attenuator.center().y() - 12.0, 22.0, 24.0), Qt::AlignCenter,
               QStringLiteral("A"));
    return image;
}

// The application icon, `pixels` wide: a line drawing of a fan of beam lobes, in black on white,
// drawn in the units of its 128-pixel design. Below 48 pixels seven thin lobes would merge into a
// grey blot, so small icons draw fewer and bolder ones.
void paintIcon(QPainter& p, int pixels) {
    const double scale = pixels / 128.0;
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0.0, 0.0, 128.0, 128.0), Qt::white);

    const QPointF origin(18.0, 110.0);
    const double axis = 45.0;
    const int lobes = pixels >= 48 ? 7 : pixels >= 32 ? 5 : 3;
    const double uSpan = 0.66;  // the outer lobes' pointing, either side of the axis
    const double uStep = 2.0 * uSpan / (lobes - 1);
    const double onePixel = 1.0 / scale;
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(Qt::black, std::max(2.4, 1.1 * onePixel), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int k = 0; k < lobes; ++k)
        p.drawPath(lobePath(origin, 100.0, axis, -uSpan + k * uStep, 1.05 * uStep));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double dot = std::max(4.0, 1.5 * onePixel);
    p.drawEllipse(origin, dot, dot);
}

QImage drawIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    QPainter p(&image);
    paintIcon(p, pixels);
    return image;
}

bool save(const QImage& image, const QString& path, const char* format, int quality) {
    QString why;
    const bool saved = writeWholeFile(
        path, [&](QIODevice& device) { return image.save(&device, format, quality); }, &why);
    if (saved) return true;
    std::fprintf(stderr, "artwork: cannot write %s: %s\n", qPrintable(path), qPrintable(why));
    return false;
}

// The scalable icon, in the 128-pixel design's units.
bool saveScalableIcon(const QString& path) {
    QString why;
    const bool saved = writeWholeFile(
        path,
        [](QIODevice& device) {
            QSvgGenerator svg;
            svg.setOutputDevice(&device);
            svg.setSize(QSize(128, 128));
            svg.setViewBox(QRectF(0.0, 0.0, 128.0, 128.0));
            svg.setTitle(QStringLiteral("Beamforming console"));
            QPainter p;
            if (!p.begin(&svg)) return false;
            paintIcon(p, 128);
            return p.end();
        },
        &why);
    if (saved) return true;
    std::fprintf(stderr, "artwork: cannot write %s: %s\n", qPrintable(path), qPrintable(why));
    return false;
}

// The desktop's icons, in an icon theme's layout under `icons`.
bool saveThemeIcons(const QDir& icons) {
    const QString name = QStringLiteral(BEAMFORMER_APP_ID);
    // The icon's file in the theme's folder for one size, the folder made if missing; empty
    // when it cannot be.
    const auto place = [&](const QString& size, const char* extension) -> QString {
        const QString folder = QStringLiteral("hicolor/%1/apps").arg(size);
        if (!icons.mkpath(folder)) {
            std::fprintf(stderr, "artwork: cannot create %s\n", qPrintable(icons.filePath(folder)));
            return {};
        }
        return icons.filePath(folder + u'/' + name + QLatin1String(extension));
    };
    bool ok = true;
    for (int pixels : {16, 32, 48, 64, 128, 256}) {
        const QString path = place(QStringLiteral("%1x%1").arg(pixels), ".png");
        ok = !path.isEmpty() && save(drawIcon(pixels), path, "PNG", -1) && ok;
    }
    const QString scalable = place(QStringLiteral("scalable"), ".svg");
    return !scalable.isEmpty() && saveScalableIcon(scalable) && ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: artwork RESOURCES ICONS\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.filePath(QStringLiteral("en")))) {
        std::fprintf(stderr, "artwork: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    bool ok = true;
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        const auto path = [&](const char* base, const char* extension) {
            return out.filePath(QString::fromLatin1(base) + suffix +
                                QString::fromLatin1(extension));
        };
        ok = save(drawBeamFan(scale, kFrench), path("beam_fan", ".jpg"), "JPG", 98) && ok;
        ok = save(drawBeamFan(scale, kEnglish), path("en/beam_fan", ".jpg"), "JPG", 98) && ok;
        ok = save(drawWeightingChain(scale), path("weighting_chain", ".jpg"), "JPG", 98) && ok;
        ok = save(drawIcon(128 * scale), path("icon", ".png"), "PNG", -1) && ok;
    }
    ok = saveThemeIcons(QDir(args.at(2))) && ok;
    return ok ? 0 : 1;
}
