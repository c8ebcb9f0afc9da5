// What leaves a chart (picture, clipboard, CSV, SVG) is what its screen shows.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "instruments/xy_plot/xy_plot.h"
#include "tests/instruments/xy_plot_fixture.h"
#include "tests/support/answer_modal.h"

namespace {

// The rows of a wide CSV, split into cells.
std::vector<QList<QByteArray>> rowsOf(const QByteArray& csv) {
    std::vector<QList<QByteArray>> rows;
    // Empty lines are dropped, so the trailing newline adds no row. Splitting on every comma
    // assumes no quoted cell holds one.
    for (const QByteArray& line : csv.split('\n')) {
        if (!line.isEmpty()) rows.push_back(line.split(','));
    }
    return rows;
}

// zoomed adds a zoom-in click before the reference picture, so the frozen cycle is also checked in
// a zoomed view.
struct FrozenCase {
    const char* what;
    bool zoomed;
};

void PrintTo(const FrozenCase& c, std::ostream* os) {
    *os << c.what;
}

// Each FrozenCase gets a fresh 16-channel chart from XYPlotTest.
class XYPlotPausedExport : public XYPlotTest, public ::testing::WithParamInterface<FrozenCase> {};

// Paused on one cycle while the next arrives: picture, clipboard and CSV all hold the cycle on
// screen, and none shows the status tag (PAUSED, ZOOM) or the toolbar.
TEST_P(XYPlotPausedExport, HoldsTheFrozenCycleWithoutControls) {
    fillBeams();
    waitForFlush(flushed, 1);
    if (GetParam().zoomed) QTest::mouseClick(button("zoomInButton"), Qt::LeftButton);
    QTest::mouseClick(button("cursorButton"), Qt::LeftButton);  // kept: it is on the slide
    // before is taken while running. Matching it after the pause shows that neither the pause
    // state nor the shifted cycle reached the picture.
    const QImage before = plot.picture(plot.exportScale());

    QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
    // A shift of 200 moves every lobe, so any pixel of this cycle would change the picture.
    // flush() runs it at once rather than waiting for the deferred flush.
    fillBeams(200.0);  // the next cycle, held back while paused
    plot.flush();

    const QImage paused = plot.picture(plot.exportScale());
    EXPECT_EQ(paused, before) << "the status tag or the new cycle went into the picture";
    // The toolbar's corner is chart background in the picture.
    const QImage oneToOne = plot.picture();
    EXPECT_EQ(oneToOne.pixelColor(12, 12), plot.chart()->backgroundBrush().color());

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(button("copyButton"), Qt::LeftButton);
    // Clipboard and file images may come back in another pixel format, so each is converted to the
    // picture's format before comparing.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(paused.format()), paused);

    QTemporaryDir dir;
    ASSERT_TRUE(plot.saveAs(dir.filePath("paused.png")));
    EXPECT_EQ(QImage(dir.filePath("paused.png")).convertToFormat(paused.format()), paused);
    ASSERT_TRUE(plot.saveAs(dir.filePath("paused.csv")));
    const auto rows = rowsOf(bytesOf(dir.filePath("paused.csv")));
    // 33 rows: the header plus one per x = 0, 16, ..., 496. 17 cells: x plus 16 channels.
    ASSERT_EQ(rows.size(), 33u);
    ASSERT_EQ(rows[0].size(), 17);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const double x = rows[r][0].toDouble();
        // The values must equal the unshifted first cycle exactly, which relies on the CSV's
        // numbers reading back as the same doubles.
        EXPECT_EQ(x, 16.0 * static_cast<double>(r - 1));
        for (int k = 0; k < 16; ++k)
            ASSERT_EQ(rows[r][k + 1].toDouble(), lobe(x, 15.5 + 31.0 * k)) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(States, XYPlotPausedExport,
                         ::testing::Values(FrozenCase{"paused", false},
                                           FrozenCase{"paused and zoomed", true}));

// With channel 3 hidden, the header has x plus 15 titles, 16 cells, and channel 4 must still be
// there.
TEST_F(XYPlotTest, ExportsLeaveHiddenChannelsOut) {
    fillBeams();
    waitForFlush(flushed, 1);
    plot.channel(3).setVisible(false);
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    plot.writeCsv(csv);
    const auto rows = rowsOf(csv.data());
    ASSERT_EQ(rows[0].size(), 16);
    EXPECT_FALSE(rows[0].contains(plot.channel(3).title().toUtf8()));
    EXPECT_TRUE(rows[0].contains(plot.channel(4).title().toUtf8()));
}

// The titles are set before filling, so the SVG's legend holds faisceau1 to faisceau16. The
// export-scale picture is twice the viewport in each direction, and the SVG's view box is the
// viewport itself.
TEST_F(XYPlotTest, PicturesHaveTwiceThePixelsAndSvgDrawsTheChart) {
    for (int k = 0; k < 16; ++k)
        plot.channel(k).setTitle(QString("faisceau%1").arg(k + 1));
    plot.setTitleText("Beamforming FFT");
    fillBeams();
    waitForFlush(flushed, 1);
    const QSize screen = plot.chartView()->viewport()->size();
    EXPECT_EQ(plot.picture(plot.exportScale()).size(), screen * 2);

    const QByteArray svg = plot.svgPicture();
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), screen));
    EXPECT_TRUE(svg.contains("Beamforming FFT"));
    EXPECT_TRUE(svg.contains("faisceau16")) << "the legend";
    // At least one polyline per channel; other drawing may add more.
    EXPECT_GE(svg.count("<polyline"), 16) << "a line per beam";
}

class XYPlotRefusedName : public XYPlotTest, public ::testing::WithParamInterface<const char*> {};

// A name whose extension names no format the chart writes is refused, not written as PNG.
TEST_P(XYPlotRefusedName, IsRefusedWithABoxAndNothingWritten) {
    // The box's text is recorded and the box accepted in the callback, so saveAs can return.
    fillBeams();
    waitForFlush(flushed, 1);
    QTemporaryDir dir;
    QString said;
    QObject scope;
    answerNextModal<QMessageBox>(scope, [&](QMessageBox* box) {
        said = box->text();
        box->accept();
    });
    EXPECT_FALSE(plot.saveAs(dir.filePath(GetParam())));
    EXPECT_TRUE(said.contains(GetParam())) << said.toStdString();
    // Hidden files are listed too, so any file left behind fails the test.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Works the save dialog itself. A refused name plus Return must bring up the box while the dialog
// stays visible. Then "beams", with no extension, must be saved with the chosen format's
// extension, png here.
TEST_P(XYPlotRefusedName, TypedInTheDialogKeepsItOpenForAnother) {
    fillBeams();
    waitForFlush(flushed, 1);
    QTemporaryDir dir;
    QString said;
    bool stayedOpen = false;
    QObject scope;
    answerNextModal<QFileDialog>(scope, [&](QFileDialog* dialog) {
        QLineEdit* name = typeFileName(*dialog, dir.path(), GetParam());
        ASSERT_NE(name, nullptr);
        // Registered before Return, since the refusal box opens during that key press.
        answerNextModal<QMessageBox>(scope, [&](QMessageBox* box) {
            said = box->text();
            box->accept();
        });
        QTest::keyClick(name, Qt::Key_Return);
        stayedOpen = dialog->isVisible();
        // Another name, without an extension: the chosen format's.
        typeFileName(*dialog, dir.path(), "beams");
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(button("saveButton"), Qt::LeftButton);
    EXPECT_TRUE(said.contains(GetParam())) << said.toStdString();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"beams.png"});
}

// .jpg and .txt name no format the chart writes. beams.png.bak checks that only the last extension
// counts.
INSTANTIATE_TEST_SUITE_P(Names, XYPlotRefusedName,
                         ::testing::Values("beams.jpg", "beams.txt", "beams.png.bak"));

}  // namespace
