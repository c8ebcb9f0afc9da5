#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "instruments/xy_plot/xy_plot_theme.h"

class QIODevice;
class QPaintDevice;
class XYPlot;
// PNG, SVG, PDF or CSV (xy_plot_save_dialog.h).
enum class XYPlotFileFormat;

// What leaves an XYPlot: its picture as PNG, SVG or PDF, its drawn points as CSV, on the clipboard
// or in a file; always what the screen shows, never the controls. It works on the plot as it is
// at the call and keeps nothing, so one is made for each job (XYPlot's own export functions
// do just that).
class XYPlotExport {
public:
    explicit XYPlotExport(XYPlot& plot) : plot_(plot) {}

    // See XYPlot::picture, svgPicture, pdfPicture and writeCsv.
    QImage picture(qreal scale = 1.0, XYPlotTheme theme = XYPlotTheme::Dark);
    QImage picture(const QSize& pixels, XYPlotTheme theme = XYPlotTheme::Dark);
    QByteArray svgPicture(XYPlotTheme theme = XYPlotTheme::Dark);
    QByteArray svgPicture(const QSize& size, XYPlotTheme theme = XYPlotTheme::Dark);
    QByteArray pdfPicture(XYPlotTheme theme = XYPlotTheme::Dark);
    QByteArray pdfPicture(const QSize& size, XYPlotTheme theme = XYPlotTheme::Dark);
    // Only reads the plot, so that a const plot can be written out.
    static void writeCsv(const XYPlot& plot, QIODevice& device);

    void copyToClipboard();
    void saveWithDialog();
    bool saveAs(const QString& fileName);
    bool saveFile(const QString& fileName, XYPlotFileFormat format, QString* error = nullptr,
                  XYPlotTheme theme = XYPlotTheme::Dark);

private:
    bool saveReporting(const QString& fileName, XYPlotFileFormat format, XYPlotTheme theme);
    // The chart as drawn in the theme, without its controls (toolbar, status tag, focus mark),
    // on a picture the viewport's size in device-independent pixels, times the given scales.
    // The chart is left in the theme it had.
    void paintPicture(QPaintDevice& device, XYPlotTheme theme, qreal scaleX = 1.0,
                      qreal scaleY = 1.0);

    XYPlot& plot_;
};
