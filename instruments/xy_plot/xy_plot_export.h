#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;
class QPaintDevice;
class XYPlot;
// PNG, SVG or CSV (xy_plot_save_dialog.h).
enum class XYPlotFileFormat;

// What leaves an XYPlot: its picture as PNG or SVG, its drawn points as CSV, on the clipboard
// or in a file; always what the screen shows, never the controls. It works on the plot as it is
// at the call and keeps nothing, so one is made for each job (XYPlot's own export functions
// do just that).
class XYPlotExport {
public:
    explicit XYPlotExport(XYPlot& plot) : plot_(plot) {}

    // See XYPlot::picture, svgPicture and writeCsv.
    QImage picture(qreal scale = 1.0);
    QImage picture(const QSize& pixels);
    QByteArray svgPicture();
    QByteArray svgPicture(const QSize& size);
    // Only reads the plot, so that a const plot can be written out.
    static void writeCsv(const XYPlot& plot, QIODevice& device);

    void copyToClipboard();
    void saveWithDialog();
    bool saveAs(const QString& fileName);
    bool saveFile(const QString& fileName, XYPlotFileFormat format, QString* error = nullptr);

private:
    bool saveReporting(const QString& fileName, XYPlotFileFormat format);
    // The chart as drawn, without its controls (toolbar, status tag, focus mark), on a picture
    // the viewport's size in device-independent pixels, times the given scales.
    void paintPicture(QPaintDevice& device, qreal scaleX = 1.0, qreal scaleY = 1.0);

    XYPlot& plot_;
};
