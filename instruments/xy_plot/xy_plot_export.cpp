#include "instruments/xy_plot/xy_plot_export.h"

#include <QBuffer>
#include <QChart>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <optional>
#include <vector>

#include "instruments/printable_qstring.h"
#include "instruments/whole_file.h"
#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_csv.h"
#include "instruments/xy_plot/xy_plot_save_dialog.h"
#include "instruments/xy_plot/xy_plot_view.h"

QImage XYPlotExport::picture(qreal scale, XYPlotTheme theme) {
    return picture(plot_.view_->viewport()->size() * scale, theme);
}

QImage XYPlotExport::picture(const QSize& pixels, XYPlotTheme theme) {
    // Rendered from the scene, which the toolbar (a child widget) is not part of.
    const QSize size = plot_.view_->viewport()->size();
    if (size.isEmpty() || pixels.isEmpty()) return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    const qreal scaleX = qreal(pixels.width()) / size.width();
    paintPicture(image, theme, scaleX, qreal(pixels.height()) / size.height());
    image.setDevicePixelRatio(scaleX);
    // Tells a slide or a document the size the chart had on screen.
    const int dotsPerMetre = qRound(96.0 * scaleX / plot_.view_->devicePixelRatioF() / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

QByteArray XYPlotExport::svgPicture(XYPlotTheme theme) {
    return svgPicture(plot_.view_->viewport()->size(), theme);
}

QByteArray XYPlotExport::svgPicture(const QSize& size, XYPlotTheme theme) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    // The drawing keeps the chart's own coordinates; a viewer scales them to the size, alike in
    // both directions (the aspect ratio is kept), so the size should have the chart's shape.
    svg.setViewBox(QRect(QPoint(0, 0), plot_.view_->viewport()->size()));
    svg.setResolution(96);
    svg.setTitle(plot_.titleText());
    paintPicture(svg, theme);
    return buffer.data();
}

QByteArray XYPlotExport::pdfPicture(XYPlotTheme theme) {
    return pdfPicture(plot_.view_->viewport()->size(), theme);
}

QByteArray XYPlotExport::pdfPicture(const QSize& size, XYPlotTheme theme) {
    const QSize screen = plot_.view_->viewport()->size();
    if (screen.isEmpty() || size.isEmpty()) return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(plot_.titleText());
        pdf.setCreator(QGuiApplication::applicationName());
        // One page just the picture's size, pixels taken at 96 an inch as in SVG, no margins.
        constexpr qreal kMillimetresPerPixel = 25.4 / 96.0;
        pdf.setPageSize(QPageSize(QSizeF(size) * kMillimetresPerPixel, QPageSize::Millimeter,
                                  QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(96);
        // Scaled to the page as it was made, not to pdf.width(): the page is rounded to whole
        // points and the device to whole pixels, which would leave a strip of the page bare.
        const QRectF page = pdf.pageLayout().fullRect(QPageLayout::Point);
        constexpr qreal kPixelsPerPoint = 96.0 / 72.0;
        paintPicture(pdf, theme, page.width() * kPixelsPerPoint / screen.width(),
                     page.height() * kPixelsPerPoint / screen.height());
    }
    return buffer.data();
}

void XYPlotExport::paintPicture(QPaintDevice& device, XYPlotTheme theme, qreal scaleX,
                                qreal scaleY) {
    XYPlotView& view = *plot_.view_;
    const QRect area(QPoint(0, 0), view.viewport()->size());
    // Whatever happens while drawing, the screen gets its own look back.
    struct Restore {
        XYPlot& plot;
        XYPlotView& view;
        XYPlotTheme shown;
        ~Restore() {
            view.setExporting(false);
            plot.setTheme(shown);
        }
    } restore{plot_, view, plot_.theme()};
    plot_.setTheme(theme);
    view.setExporting(true);
    QPainter painter(&device);
    painter.setRenderHints(view.renderHints());
    painter.scale(scaleX, scaleY);
    // The background first: an SVG viewer's own would show through where the chart leaves none.
    painter.fillRect(area, plot_.chart_->backgroundBrush().color());
    view.render(&painter, QRectF(area), area);
    painter.end();
}

void XYPlotExport::writeCsv(const XYPlot& plot, QIODevice& device) {
    std::vector<XYPlotCsvChannel> shown;
    for (int index = 0; index < plot.channelCount(); ++index) {
        const XYPlotChannel& c = plot.channel(index);
        if (!c.isVisible()) continue;
        // The series, not the channel: while paused the drawn points are the older ones.
        shown.push_back({c.name(), c.title(), plot.drawnPoints(index)});
    }
    writeXYPlotCsv(device, shown, plot.readout());
}

void XYPlotExport::copyToClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture(plot_.exportScale()));
}

void XYPlotExport::saveWithDialog() {
    XYPlotSaveDialog dialog(&plot_, plot_.titleText());
    if (dialog.exec() != QDialog::Accepted || dialog.fileName().isEmpty()) return;
    saveReporting(dialog.fileName(), dialog.format(), dialog.theme());
}

bool XYPlotExport::saveAs(const QString& fileName) {
    const std::optional<XYPlotFileFormat> format = fileFormatOf(fileName);
    if (!format) {
        refuseFileFormat(&plot_, fileName);
        return false;
    }
    return saveReporting(fileName, *format, XYPlotTheme::Dark);
}

bool XYPlotExport::saveReporting(const QString& fileName, XYPlotFileFormat format,
                                 XYPlotTheme theme) {
    QString why;
    if (saveFile(fileName, format, &why, theme)) return true;
    // The operator chose this file and must not believe it was written; the old one, if any,
    // is still whole. The name and the reason are quoted escaped: a bidirectional override in
    // the name would show both reordered, a newline would break the sentence. The words are the
    // chart's, translated as the rest of it.
    QMessageBox box(QMessageBox::Warning, XYPlot::tr("Save chart"),
                    XYPlot::tr("The chart could not be saved to %1: %2.")
                        .arg(printableText(QDir::toNativeSeparators(fileName)), printableText(why)),
                    QMessageBox::Ok, &plot_);
    // A name is text, never markup: "<b>x</b>.png" is shown as it was typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

bool XYPlotExport::saveFile(const QString& fileName, XYPlotFileFormat format, QString* error,
                            XYPlotTheme theme) {
    const auto writeBytes = [&](const QByteArray& bytes) {
        return writeWholeFile(
            fileName,
            // No drawing (a chart with no size) is a failure to report, never an empty file.
            [&bytes](QIODevice& device) {
                return !bytes.isEmpty() && device.write(bytes) == bytes.size();
            },
            error);
    };
    switch (format) {
        case XYPlotFileFormat::Png:
            return writeWholeImage(fileName, picture(plot_.exportScale(), theme), "PNG", error);
        case XYPlotFileFormat::Svg:
            return writeBytes(svgPicture(theme));
        case XYPlotFileFormat::Pdf:
            return writeBytes(pdfPicture(theme));
        case XYPlotFileFormat::Csv:
            return writeWholeFile(
                fileName,
                [this](QIODevice& device) {
                    writeCsv(plot_, device);
                    return true;
                },
                error);
    }
    return false;
}
