// The picture of the console that the beamform tool writes, and the console's own start-up.
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <sstream>
#include <string>

#include "console/console_snapshot.h"
#include "tests/support/form_fixture.h"

namespace {

QSize windowSize() {
    TForm1 form;
    form.show();
    return form.size();
}

QImage imageOf(const PictureOutcome& picture) {
    QImage image;
    image.loadFromData(QByteArray::fromStdString(picture.bytes), "PNG");
    return image;
}

ConsolePicture snapshotRequest() {
    return ConsolePicture{};  // the whole window
}

TEST(ConsoleSnapshot, ManualSnapshotIsThePictureOfTheWholeWindow) {
    const PictureOutcome picture = renderConsolePicture(snapshotRequest());
    ASSERT_EQ(picture.failure, "");
    const QImage image = imageOf(picture);
    EXPECT_EQ(image.size(), windowSize());
    EXPECT_GT(image.height(), 741);  // the menu bar is on it
}

// How far apart two pictures of one size are: the mean difference of their channels, 0..255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                   std::abs(p.blue() - q.blue());
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The whole window at every scale, larger or smaller: never a part of it at the scaled size.
TEST(ConsoleSnapshot, ScaleResizesTheWholePicture) {
    const QImage one = imageOf(renderConsolePicture(snapshotRequest()));
    for (const double scale : {0.5, 1.5}) {
        SCOPED_TRACE(scale);
        ConsolePicture request = snapshotRequest();
        request.scale = scale;
        const QImage scaled = imageOf(renderConsolePicture(request));
        ASSERT_EQ(scaled.size(), windowSize() * scale);
        const QImage resampled =
            one.scaled(scaled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage corner = one.copy(QRect(QPoint(0, 0), scaled.size()))
                                  .scaled(scaled.size());  // what a crop or an offset would show
        EXPECT_LT(meanDifference(scaled, resampled), meanDifference(corner, resampled) / 3)
            << meanDifference(scaled, resampled) << " vs " << meanDifference(corner, resampled);
    }
}

TEST(ConsoleSnapshot, ScanSnapshotDiffersFromTheManualOne) {
    ConsolePicture request = snapshotRequest();
    request.setup.target = 30.0;
    request.setup.jammer = 35.0;
    const QImage manual = imageOf(renderConsolePicture(request));
    request.scan = true;
    request.cycles = 2;
    const QImage scan = imageOf(renderConsolePicture(request));
    ASSERT_FALSE(manual.isNull());
    ASSERT_EQ(manual.size(), scan.size());
    EXPECT_NE(manual, scan);
}

// The adaptive pattern over the beams: drawn when asked, for the jammer's power asked.
TEST(ConsoleSnapshot, AdaptivePatternIsDrawnForTheAskedJammerPower) {
    ConsolePicture request = snapshotRequest();
    request.subject = ConsolePicture::Subject::Beams;
    request.width = 800;
    request.height = 500;
    request.setup.target = 30.0;
    request.setup.jammer = 35.0;
    const QImage without = imageOf(renderConsolePicture(request));
    request.view.adaptivePattern = true;
    const QImage with = imageOf(renderConsolePicture(request));
    request.setup.inrDb = -20.0;  // a jammer under the noise: hardly a null
    const QImage weakJammer = imageOf(renderConsolePicture(request));
    ASSERT_FALSE(without.isNull());
    EXPECT_NE(with, without);
    EXPECT_NE(weakJammer, with);
}

struct PlotCase {
    ConsolePicture::Subject chart;
    int width, height;
    const char* title;
};

class ChartPicture : public ::testing::TestWithParam<PlotCase> {};

// Each chart alone, at exactly the asked pixels, as the console draws it: its title and its
// dark plot area are there.
TEST_P(ChartPicture, IsTheConsolesChartAtTheAskedSize) {
    ConsolePicture request;
    request.subject = GetParam().chart;
    request.width = GetParam().width;
    request.height = GetParam().height;
    const PictureOutcome png = renderConsolePicture(request);
    ASSERT_EQ(png.failure, "");
    const QImage image = imageOf(png);
    EXPECT_EQ(image.size(), QSize(request.width, request.height));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y).lightness() < 60 ? 1 : 0;
    }
    EXPECT_GT(dark, image.width() * image.height() / 2) << "the dark chart fills the picture";

    request.format = ConsolePicture::Format::Svg;
    const PictureOutcome svg = renderConsolePicture(request);
    ASSERT_EQ(svg.failure, "");
    EXPECT_NE(svg.bytes.find(std::string("<title>") + GetParam().title + "</title>"),
              std::string::npos);
    // The drawing has the picture's shape, also where the picture is smaller than the chart
    // can be laid out: scaled alike in both directions, never squeezed.
    const auto viewBox = svg.bytes.find("viewBox=\"0 0 ");
    ASSERT_NE(viewBox, std::string::npos);
    std::istringstream box(svg.bytes.substr(viewBox + 13));
    double boxWidth = 0, boxHeight = 0;
    box >> boxWidth >> boxHeight;
    EXPECT_NEAR(boxWidth / boxHeight, double(request.width) / request.height,
                0.02 * request.width / request.height)
        << boxWidth << " x " << boxHeight;
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartPicture,
    ::testing::Values(PlotCase{ConsolePicture::Subject::Beams, 1600, 1000, "Beamforming FFT"},
                      PlotCase{ConsolePicture::Subject::Envelope, 300, 900,
                               "Faisceau résultant beamformer"},
                      PlotCase{ConsolePicture::Subject::Polar, 64, 64, "Faisceau résultant"},
                      PlotCase{ConsolePicture::Subject::Beams, 64, 300, "Beamforming FFT"}));

// The light theme draws the charts on white, in the window and alone; the window around them
// keeps its look, and the charts go back to the screen's look afterwards.
TEST(ConsoleSnapshot, LightThemeDrawsTheChartsOnWhite) {
    const QImage dark = imageOf(renderConsolePicture(snapshotRequest()));
    ConsolePicture request = snapshotRequest();
    request.theme = ConsolePicture::Theme::Light;
    const QImage light = imageOf(renderConsolePicture(request));
    ASSERT_EQ(light.size(), dark.size());
    const auto whiteShare = [](const QImage& image) {
        int white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                white += image.pixelColor(x, y) == QColor(Qt::white);
        }
        return double(white) / (image.width() * image.height());
    };
    EXPECT_GT(whiteShare(light), whiteShare(dark) + 0.2);
    EXPECT_EQ(light.pixelColor(2, light.height() - 2), dark.pixelColor(2, dark.height() - 2))
        << "the window's own panel";
    EXPECT_EQ(imageOf(renderConsolePicture(snapshotRequest())), dark);

    request.subject = ConsolePicture::Subject::Polar;
    request.width = 400;
    request.height = 400;
    const QImage polar = imageOf(renderConsolePicture(request));
    EXPECT_EQ(polar.pixelColor(3, 3), QColor(Qt::white));
    EXPECT_GT(whiteShare(polar), 0.5);
}

// The whole window as a one-page PDF, or refused as SVG with a reason and no bytes.
TEST(ConsoleSnapshot, WindowIsDrawnAsPdfButNotAsSvg) {
    ConsolePicture request = snapshotRequest();
    request.format = ConsolePicture::Format::Pdf;
    const PictureOutcome pdf = renderConsolePicture(request);
    ASSERT_EQ(pdf.failure, "");
    EXPECT_TRUE(pdf.bytes.starts_with("%PDF-"));
    EXPECT_NE(pdf.bytes.find("/MediaBox [0 0 "), std::string::npos);
    request.format = ConsolePicture::Format::Svg;
    const PictureOutcome svg = renderConsolePicture(request);
    EXPECT_NE(svg.failure.find("SVG"), std::string::npos) << svg.failure;
    EXPECT_TRUE(svg.bytes.empty());
}

TEST(ConsoleExecutable, StartsAndPaintsItsWindow) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BEAMFORMER_EXECUTABLE), {QStringLiteral("--first-paint")});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

}  // namespace
