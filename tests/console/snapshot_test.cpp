// The picture of the console that the beamform tool writes, and the console's own start-up.
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "console_snapshot.h"
#include "form_fixture.h"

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

ToolRequest snapshotRequest() {
    ToolRequest request;
    request.command = ToolRequest::Command::Snapshot;
    return request;
}

TEST(ConsoleSnapshot, ManualSnapshotIsThePictureOfTheWholeWindow) {
    const PictureOutcome picture = renderConsolePicture(snapshotRequest());
    ASSERT_EQ(picture.failure, "");
    const QImage image = imageOf(picture);
    EXPECT_EQ(image.size(), windowSize());
    EXPECT_GT(image.height(), 741);  // the menu bar is on it
}

TEST(ConsoleSnapshot, ScaleEnlargesTheWholePicture) {
    ToolRequest request = snapshotRequest();
    request.scale = 1.5;
    const QImage image = imageOf(renderConsolePicture(request));
    EXPECT_EQ(image.size(), windowSize() * 1.5);
}

TEST(ConsoleSnapshot, ScanSnapshotDiffersFromTheManualOne) {
    ToolRequest request = snapshotRequest();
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

struct PlotCase {
    ToolRequest::PlotChart chart;
    int width, height;
    const char* title;
};

class ChartPicture : public ::testing::TestWithParam<PlotCase> {};

// Each chart alone, at exactly the asked pixels, as the console draws it: its title and its
// dark plot area are there.
TEST_P(ChartPicture, IsTheConsolesChartAtTheAskedSize) {
    ToolRequest request;
    request.command = ToolRequest::Command::Plot;
    request.chart = GetParam().chart;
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

    request.format = ToolRequest::PictureFormat::Svg;
    const PictureOutcome svg = renderConsolePicture(request);
    ASSERT_EQ(svg.failure, "");
    EXPECT_NE(svg.bytes.find(std::string("<title>") + GetParam().title + "</title>"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartPicture,
    ::testing::Values(PlotCase{ToolRequest::PlotChart::Beams, 1600, 1000, "Beamforming FFT"},
                      PlotCase{ToolRequest::PlotChart::Envelope, 300, 900,
                               "Faisceau résultant beamformer"},
                      PlotCase{ToolRequest::PlotChart::Polar, 64, 64, "Faisceau résultant"}));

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
