#include "console/console_snapshot.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "console/TForm1.h"
#include "console/console_look.h"
#include "console/console_translations.h"
#include "instruments/instrument_fonts.h"
#include "instruments/xy_plot/chart_flush_watch.h"
#include "instruments/xy_plot/xy_plot.h"

namespace {

constexpr int kFlushTimeoutMs = 10000;

std::unique_ptr<QApplication> makeApplicationIfNone() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    // A picture needs no screen, and a display that is named but gone would abort the start.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A command-line tool should not pass on the platform plugin's chatter (no runtime
    // folder, no size hints offscreen); errors still get through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
    });
    // QApplication keeps references to these for its whole life.
    static int argc = 1;
    static char name[] = "beamform";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

XYPlot& chartOf(TForm1& form, ConsolePicture::Subject chart) {
    switch (chart) {
        case ConsolePicture::Subject::Envelope:
            return *form.iXYPlot2;
        case ConsolePicture::Subject::Polar:
            return *form.iXYPlot3;
        case ConsolePicture::Subject::Beams:
        case ConsolePicture::Subject::Window:
            break;
    }
    return *form.iXYPlot1;
}

std::string pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG")) return {};
    return bytes.toStdString();
}

PictureOutcome encoded(std::string bytes) {
    if (bytes.empty()) return {{}, "the picture could not be encoded"};
    return {std::move(bytes), {}};
}

XYPlotTheme plotTheme(ConsolePicture::Theme theme) {
    return theme == ConsolePicture::Theme::Light ? XYPlotTheme::Light : XYPlotTheme::Dark;
}

// The window drawn through a scaled painter, so that text and lines are drawn at the picture's
// size, larger or smaller, rather than a screen-sized picture being resampled.
// A page has no background of its own: fillPage gives it the window's, as an image is filled.
void paintWindow(TForm1& form, QPaintDevice& device, double scale, bool fillPage = false) {
    QPainter painter(&device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    if (fillPage) {
        painter.fillRect(QRect(0, 0, device.width(), device.height()),
                         form.palette().window().color());
    }
    painter.scale(scale, scale);
    form.render(&painter, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// A page of the window's size times the scale, at 96 pixels an inch: its text and charts in
// vectors, the controls' own pictures (lamps, knobs) as the images they are drawn from.
std::string windowPdf(TForm1& form, double scale) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(form.windowTitle());
        pdf.setCreator(QStringLiteral("beamform"));
        pdf.setPageSize(QPageSize(QSizeF(form.size()) * scale * (25.4 / 96.0),
                                  QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(96);
        paintWindow(
            form, pdf,
            std::min(double(pdf.width()) / form.width(), double(pdf.height()) / form.height()),
            true);
    }
    return buffer.data().toStdString();
}

PictureOutcome snapshot(TForm1& form, const ConsolePicture& request) {
    if (request.format == ConsolePicture::Format::Svg)
        return {{}, "the whole window is drawn as PNG or PDF, not as SVG"};
    // The charts in the theme asked for while the window is drawn, then as they were, whatever
    // happens in between.
    struct Restore {
        XYPlot* chart;
        XYPlotTheme shown;
        ~Restore() { chart->setTheme(shown); }
    };
    const Restore restore[] = {{form.iXYPlot1, form.iXYPlot1->theme()},
                               {form.iXYPlot2, form.iXYPlot2->theme()},
                               {form.iXYPlot3, form.iXYPlot3->theme()}};
    for (const Restore& chart : restore)
        chart.chart->setTheme(plotTheme(request.theme));
    PictureOutcome outcome;
    if (request.format == ConsolePicture::Format::Pdf) {
        outcome = encoded(windowPdf(form, request.scale));
    } else {
        QImage image(form.size() * request.scale, QImage::Format_RGB32);
        image.fill(form.palette().window().color());
        paintWindow(form, image, request.scale);
        outcome = encoded(pngBytes(image));
    }
    return outcome;
}

// The chart laid out at the requested shape and drawn on exactly the requested pixels. Where
// the picture is larger than the chart on the console, the layout grows less than the picture
// and the drawing is scaled up to fill it: the text keeps its size beside the plot, as a slide
// needs it, instead of shrinking to specks on a large plot. Where the picture is smaller than
// the chart can be laid out, the layout keeps the picture's shape at the chart's smallest size
// and the drawing is scaled down, alike in both directions.
PictureOutcome chartPicture(XYPlot& plot, const ConsolePicture& request) {
    const QSizeF wanted(request.width, request.height);
    const QSize design = plot.size();
    const QSize smallest = plot.minimumSizeHint();
    const double enlargement =
        std::max(1.0, std::min(wanted.width() / design.width(), wanted.height() / design.height()));
    QSizeF shape = wanted / enlargement;
    shape *= std::max({1.0, smallest.width() / shape.width(), smallest.height() / shape.height()});
    plot.resize(int(std::ceil(shape.width())), int(std::ceil(shape.height())));
    // The chart lays its axes and legend out on the events the resize posted. Equal scales (the
    // polar grid) take a pass or two more to settle: new ranges relabel the axes, whose room
    // changes the plot area, which the chart answers on events of the next pass. The chart
    // bounds that chain itself; the passes here only need to outlast it.
    int changes = 1;
    const QMetaObject::Connection counting =
        QObject::connect(&plot, &XYPlot::viewChanged, [&changes] { ++changes; });
    for (int pass = 0; pass < 16 && changes > 0; ++pass) {
        changes = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QObject::disconnect(counting);
    const QSize pixels(request.width, request.height);
    const XYPlotTheme theme = plotTheme(request.theme);
    switch (request.format) {
        case ConsolePicture::Format::Svg:
            return encoded(plot.svgPicture(pixels, theme).toStdString());
        case ConsolePicture::Format::Pdf:
            return encoded(plot.pdfPicture(pixels, theme).toStdString());
        case ConsolePicture::Format::Png:
            break;
    }
    return encoded(pngBytes(plot.picture(pixels, theme)));
}

}  // namespace

PictureOutcome renderConsolePicture(const ConsolePicture& request) {
    const std::unique_ptr<QApplication> ownApplication = makeApplicationIfNone();
    // The picture shows the console as it starts: its look, its language.
    if (ownApplication) {
        applyDesignLook(*ownApplication);
        installConsoleTranslations(*ownApplication,
                                   request.language == ConsolePicture::Language::English
                                       ? ConsoleOptions::Language::English
                                       : ConsoleOptions::Language::French);
    }
    installInstrumentFonts();

    TForm1 form;
    form.setAttribute(Qt::WA_DontShowOnScreen);  // rendered for the picture, never on a screen
    form.show();
    // The view first: the knobs then choose their beams as it says.
    form.setTeachingView(request.view);
    form.setUp(request.setup);

    ChartFlushWatch watch{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    if (request.scan) {
        // The first tick would come a second later; the picture is taken long before.
        form.switchAutoAdaptationOn();
        for (int i = 0; i < request.cycles; ++i)
            form.scrut();
        // The picture is of these ticks: none more while the charts draw. The switch stays on.
        form.Timer1->stop();
    } else {
        form.calcul();
    }
    if (!watch.wait(kFlushTimeoutMs)) return {{}, "the charts did not draw"};
    if (request.subject == ConsolePicture::Subject::Window) return snapshot(form, request);
    return chartPicture(chartOf(form, request.subject), request);
}
