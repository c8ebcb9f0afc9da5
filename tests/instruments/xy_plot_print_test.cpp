// Pictures for paper: the light theme, PDF, and the save dialog's choice of both. The screen
// stays as it was whatever a picture was drawn in.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>
#include <vector>

#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_save_dialog.h"
#include "tests/instruments/xy_plot_fixture.h"
#include "tests/support/answer_modal.h"

namespace {

// Each channel's light colour: dark enough for paper, one per hue around the circle.
QColor paperColour(int k) {
    return QColor::fromHsv((k * 360 / 16) % 360, 255, 150);
}

// How many pixels lie within a few levels of a colour, in each channel.
int pixelsNear(const QImage& image, const QColor& colour, int tolerance = 24) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            count += std::abs(p.red() - colour.red()) <= tolerance &&
                     std::abs(p.green() - colour.green()) <= tolerance &&
                     std::abs(p.blue() - colour.blue()) <= tolerance;
        }
    }
    return count;
}

// The share of a rectangle's pixels at least this light (HSL lightness, 0..255).
double lightShare(const QImage& image, const QRect& area, int lightness) {
    int light = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            light += image.pixelColor(x, y).lightness() >= lightness;
    }
    return double(light) / (area.width() * area.height());
}

// Every compressed stream of a PDF, inflated and laid end to end: the pages' drawing operators.
QByteArray pageContent(const QByteArray& pdf) {
    QByteArray content;
    for (qsizetype at = pdf.indexOf("/FlateDecode"); at >= 0;
         at = pdf.indexOf("/FlateDecode", at + 1)) {
        const qsizetype start = pdf.indexOf("stream\n", at) + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (start < 7 || end < 0) break;
        // qUncompress wants zlib's data after the expected size, big-endian; it grows past it.
        QByteArray sized(4, '\0');
        sized[1] = '\x10';
        content += qUncompress(sized + pdf.mid(start, end - start));
    }
    return content;
}

class XYPlotPrintTest : public XYPlotTest {
protected:
    XYPlotPrintTest() {
        plot.setTitleText("Beamforming FFT");
        for (int k = 0; k < 16; ++k) {
            plot.channel(k).setTitle(QString("faisceau%1").arg(k + 1));
            plot.channel(k).setLightColor(paperColour(k));
        }
        // Pale on screen, as a dark panel wants them: far from the paper colours.
        for (int k = 0; k < 16; ++k)
            plot.channel(k).setColor(QColor::fromHsv((k * 360 / 16 + 180) % 360, 90, 255));
        // Screen colours that would vanish on paper: white and a pale yellow.
        plot.channel(13).setColor(Qt::white);
        plot.channel(1).setColor(QColor(255, 255, 128));
        fillBeams();
    }

    // The chart on screen, as the viewport paints it now.
    QImage screen() { return plot.chartView()->viewport()->grab().toImage(); }
};

TEST_F(XYPlotPrintTest, LightPictureIsOnWhiteWithDarkTextAndPaperColours) {
    waitForFlush(flushed, 1);
    QTest::mouseClick(button("cursorButton"), Qt::LeftButton);  // the readout on the slide too
    plot.setMarkers({{200.0, QColor(255, 255, 0), "cible 23.0°"}});
    const QImage shownBefore = screen();
    const QImage darkBefore = plot.picture();

    const QImage light = plot.picture(1.0, XYPlotTheme::Light);
    ASSERT_EQ(light.size(), darkBefore.size());
    EXPECT_EQ(screen(), shownBefore) << "the light picture changed the chart on screen";
    EXPECT_EQ(plot.picture(), darkBefore) << "the dark picture is no longer the screen's";
    EXPECT_EQ(plot.picture(1.0, XYPlotTheme::Dark), darkBefore);
    EXPECT_EQ(plot.theme(), XYPlotTheme::Dark);

    const QRectF area = plot.chart()->plotArea();
    EXPECT_EQ(light.pixelColor(2, 2), QColor(Qt::white)) << "the chart's background";
    EXPECT_GT(lightShare(light, area.toRect().adjusted(2, 2, -2, -2), 230), 0.6)
        << "the plot area is white";
    const QRect title(0, 0, light.width(), int(area.top()) - 2);
    EXPECT_GT(lightShare(light, title, 230), 0.8);
    EXPECT_LT(lightShare(light, title, 90), 0.99) << "the title is written dark";
    const QRect legend = qobject_cast<XYPlotView*>(plot.chartView())->legendRect().toRect();
    EXPECT_GT(lightShare(light, legend, 230), 0.6) << "the legend's box is light";
    EXPECT_LT(lightShare(light, legend.adjusted(16, 16, -4, -4), 100), 0.97)
        << "its names are dark";
    for (const int k : {0, 5, 10}) {
        EXPECT_GT(pixelsNear(light, paperColour(k)), 20) << "channel " << k;
        EXPECT_EQ(pixelsNear(darkBefore, paperColour(k), 8), 0) << "channel " << k;
    }
    // Nothing left in the screen's colours that white swallows: the white beam, the pale one,
    // the yellow mark and its label.
    EXPECT_EQ(pixelsNear(light, QColor(255, 255, 128), 6), 0);
    EXPECT_EQ(pixelsNear(light, QColor(255, 255, 0), 40), 0);
    EXPECT_GT(pixelsNear(darkBefore, QColor(255, 255, 0), 10), 20) << "the mark on screen";
}

// A channel given no light colour keeps its own on paper; the SVG takes the theme too.
TEST_F(XYPlotPrintTest, ChannelsWithoutALightColourKeepTheirOwn) {
    plot.channel(4).setLightColor(QColor());
    plot.channel(4).setColor(QColor(0, 0, 160));
    EXPECT_EQ(plot.channel(4).colorIn(XYPlotTheme::Light), QColor(0, 0, 160));
    waitForFlush(flushed, 1);
    EXPECT_GT(pixelsNear(plot.picture(1.0, XYPlotTheme::Light), QColor(0, 0, 160)), 20);
    const QByteArray svg = plot.svgPicture(XYPlotTheme::Light);
    EXPECT_TRUE(svg.contains("fill=\"#ffffff\"")) << "the white background";
    EXPECT_TRUE(svg.contains(paperColour(3).name().toLatin1()));
    EXPECT_FALSE(plot.svgPicture().contains(paperColour(3).name().toLatin1()));
}

// A PDF is one page the chart's size, drawn in vectors: paths, no picture of the chart.
TEST_F(XYPlotPrintTest, PdfIsOneVectorPageOfTheChartsSize) {
    waitForFlush(flushed, 1);
    const QImage shownBefore = screen();
    for (const XYPlotTheme theme : {XYPlotTheme::Dark, XYPlotTheme::Light}) {
        const QByteArray pdf = plot.pdfPicture(theme);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                      pdf.count("/Type /Page ") + pdf.count("/Type /Page/"),
                  1);
        EXPECT_FALSE(pdf.contains("/Subtype /Image")) << "a raster picture in the PDF";
        EXPECT_GT(pageContent(pdf).count(" l\n"), 16 * 31) << "a line to every point of a beam";
    }
    EXPECT_EQ(screen(), shownBefore);
    const QSize size = plot.chartView()->viewport()->size();
    for (const QSize& asked : {size, QSize(1600, 1000)}) {
        const QByteArray pdf = asked == size ? plot.pdfPicture(XYPlotTheme::Light)
                                             : plot.pdfPicture(asked, XYPlotTheme::Light);
        const qsizetype at = pdf.indexOf("/MediaBox [0 0 ");
        ASSERT_GE(at, 0);
        const QList<QByteArray> box = pdf.mid(at + 15, 40).split(']').value(0).split(' ');
        ASSERT_EQ(box.size(), 2);
        // 96 pixels an inch: three quarters of a point each.
        EXPECT_NEAR(box[0].toDouble(), asked.width() * 0.75, 0.5);
        EXPECT_NEAR(box[1].toDouble(), asked.height() * 0.75, 0.5);
    }
}

struct DialogCase {
    const char* typed;
    bool light;        // the box ticked
    const char* file;  // what must appear
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.typed << (c.light ? " light" : " dark");
}

class XYPlotPrintDialog : public XYPlotPrintTest,
                          public ::testing::WithParamInterface<DialogCase> {};

// As the operator does it: the name typed, the box ticked by a click, Return.
TEST_P(XYPlotPrintDialog, SavesInTheChosenTheme) {
    const DialogCase c = GetParam();
    waitForFlush(flushed, 1);
    QTemporaryDir dir;
    bool boxFound = false;
    QObject scope;
    answerNextModal<QFileDialog>(scope, [&](QFileDialog* dialog) {
        QLineEdit* name = typeFileName(*dialog, dir.path(), c.typed);
        ASSERT_NE(name, nullptr);
        auto* box = dialog->findChild<QCheckBox*>("lightThemeBox");
        ASSERT_NE(box, nullptr);
        boxFound = box->isVisible() && box->isEnabled() && !box->isChecked();
        if (c.light) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(button("saveButton"), Qt::LeftButton);
    EXPECT_TRUE(boxFound) << "the theme box, shown, unticked at first";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{c.file});
    const QString written = dir.filePath(c.file);
    if (QString(c.file).endsWith(".pdf")) {
        const QByteArray pdf = bytesOf(written);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    } else {
        const QImage image(written);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelColor(4, 4),
                  c.light ? QColor(Qt::white) : plot.chart()->backgroundBrush().color());
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, XYPlotPrintDialog,
                         ::testing::Values(DialogCase{"paper.png", true, "paper.png"},
                                           DialogCase{"screen", false, "screen.png"},
                                           DialogCase{"print.pdf", true, "print.pdf"}));

TEST(XYPlotFileFormats, PdfIsNamedByItsExtension) {
    EXPECT_EQ(fileFormatOf("a.pdf"), XYPlotFileFormat::Pdf);
    EXPECT_EQ(fileFormatOf("a.PDF"), XYPlotFileFormat::Pdf);
    EXPECT_EQ(fileFormatOf("a.pdf.txt"), std::nullopt);
}

}  // namespace
