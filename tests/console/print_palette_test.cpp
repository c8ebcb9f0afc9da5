// The beams' colours on paper (the pictures' light theme): each stands out on white, two beams
// side by side in the legend stay apart, and each keeps the hue the operator knows it by. The
// colour science is computed here from its definitions, apart from the console's code.
#include <QColor>
#include <array>
#include <cmath>
#include <numbers>

#include "tests/support/form_fixture.h"

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// WCAG 2: relative luminance, and the contrast ratio against white (luminance 1).
double contrastOnWhite(const QColor& c) {
    const double luminance =
        0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    return 1.05 / (luminance + 0.05);
}

struct Lab {
    double l, a, b;
};

// sRGB to CIE XYZ (D65) to CIE L*a*b*.
Lab labOf(const QColor& c) {
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// CIEDE2000 (Sharma, Wu and Dalal, 2005), kL = kC = kH = 1.
double deltaE2000(const Lab& one, const Lab& two) {
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(two.a, two.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double cp1 = std::hypot(a1, one.b), cp2 = std::hypot(a2, two.b);
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(one.b, a1), h2 = hue(two.b, a2);
    const double dL = two.l - one.l;
    const double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));
    const double lMean = (one.l + two.l) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180) {
            hMean = (h1 + h2) / 2;
        } else {
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

struct SharmaPair {
    Lab one, two;
    double deltaE;
};

// Pairs 1, 7, 17 and 34 of Sharma et al.'s test data: the hue rotation term, a neutral,
// lightness and a large difference.
constexpr std::array kSharmaPairs{
    SharmaPair{{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
    SharmaPair{{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
    SharmaPair{{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
    SharmaPair{{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(PrintPaletteScience, DeltaE2000MatchesSharmasPairs) {
    for (const SharmaPair& p : kSharmaPairs) {
        EXPECT_NEAR(deltaE2000(p.one, p.two), p.deltaE, 5e-5) << p.deltaE;
        EXPECT_NEAR(deltaE2000(p.two, p.one), p.deltaE, 5e-5) << "symmetric: " << p.deltaE;
    }
    // Black on white is WCAG's 21:1, white on white 1:1.
    EXPECT_NEAR(contrastOnWhite(Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(contrastOnWhite(Qt::white), 1.0, 1e-9);
}

using PrintPaletteTest = FormTest;

// The console's charts as set up: the colours are read from them, not from a table.
TEST_F(PrintPaletteTest, BeamsStandOutOnWhiteAndApartFromTheirNeighbours) {
    XYPlot& beams = plot(Chart::BeamPatterns);
    ASSERT_EQ(beams.channelCount(), 16);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE("faisceau" + std::to_string(i + 1));
        const XYPlotChannel& channel = beams.channel(i);
        const QColor paper = channel.lightColor();
        ASSERT_TRUE(paper.isValid());
        EXPECT_GE(contrastOnWhite(paper), 3.0) << paper.name().toStdString();
        EXPECT_EQ(channel.colorIn(XYPlotTheme::Dark), channel.color()) << "the screen keeps its";
        EXPECT_EQ(channel.colorIn(XYPlotTheme::Light), paper);
        // The hue the operator knows the beam by, where the screen's colour has one.
        const Lab screen = labOf(channel.color()), printed = labOf(paper);
        if (std::hypot(screen.a, screen.b) > 20) {
            const double turn = std::remainder(
                degrees(std::atan2(printed.b, printed.a)) - degrees(std::atan2(screen.b, screen.a)),
                360.0);
            EXPECT_LE(std::abs(turn), 20.0) << paper.name().toStdString();
        }
        if (i + 1 < 16) {
            const QColor next = beams.channel(i + 1).lightColor();
            EXPECT_GE(deltaE2000(printed, labOf(next)), 15.0)
                << paper.name().toStdString() << " beside " << next.name().toStdString();
        }
    }
    // Any two beams, wherever they stand in the legend: darkening for paper must not make two
    // colours of the screen one.
    for (int i = 0; i < 16; ++i) {
        for (int j = i + 1; j < 16; ++j) {
            const QColor one = beams.channel(i).lightColor(), two = beams.channel(j).lightColor();
            EXPECT_GE(deltaE2000(labOf(one), labOf(two)), 10.0)
                << "faisceau" << i + 1 << ' ' << one.name().toStdString() << " and faisceau"
                << j + 1 << ' ' << two.name().toStdString();
        }
    }
    for (const Chart single : {Chart::Envelope, Chart::PolarTrace}) {
        const QColor paper = plot(single).channel(0).lightColor();
        EXPECT_GE(contrastOnWhite(paper), 3.0) << paper.name().toStdString();
    }
}

}  // namespace
