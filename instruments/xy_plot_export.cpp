#include "xy_plot.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QTextStream>

#include "xy_plot_toolbar.h"
#include "xy_plot_trace.h"
#include "xy_plot_view.h"

QPixmap XYPlot::picture() {
    // The toolbar is a control, not part of the measurement.
    const bool toolbarWasVisible = toolbar_->isVisible();
    toolbar_->hide();
    const QPixmap pixmap = view_->grab();
    toolbar_->setVisible(toolbarWasVisible);
    return pixmap;
}

void XYPlot::copyToClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setPixmap(picture());
}

void XYPlot::saveWithDialog() {
    const QString png = tr("PNG image (*.png)");
    const QString csv = tr("CSV data (*.csv)");
    QString filter = png;
    QString name = QFileDialog::getSaveFileName(this, tr("Save chart"), titleText() + ".png",
                                                png + ";;" + csv, &filter);
    if (name.isEmpty()) return;
    // A typed extension wins over the chosen filter.
    const bool typed =
        name.endsWith(".csv", Qt::CaseInsensitive) || name.endsWith(".png", Qt::CaseInsensitive);
    if (!typed) name += filter == csv ? ".csv" : ".png";
    saveAs(name);
}

bool XYPlot::saveAs(const QString& fileName) {
    const bool asCsv = fileName.endsWith(".csv", Qt::CaseInsensitive);
    if (asCsv ? saveCsv(fileName) : savePng(fileName)) return true;
    // The operator chose this file and must not believe it was written.
    QMessageBox::warning(
        this, tr("Save chart"),
        tr("The chart could not be saved to %1.").arg(QDir::toNativeSeparators(fileName)));
    return false;
}

bool XYPlot::savePng(const QString& fileName) {
    return picture().save(fileName, "PNG");
}

bool XYPlot::saveCsv(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    writeCsv(file);
    return file.error() == QFileDevice::NoError;
}

void XYPlot::writeCsv(QIODevice& device) const {
    QTextStream out(&device);
    const auto quoted = [](QString text) {
        if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')) return text;
        return QStringLiteral("\"") + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
    };
    out << "channel,title,x,y\n";
    // The channels' own points, not the series': a paused plot still exports all it received.
    for (const auto& t : channels_) {
        const XYPlotChannel& c = *t->channel;
        const QString head = quoted(c.name()) + u',' + quoted(c.title()) + u',';
        for (const QPointF& p : c.points()) {
            // Enough digits to read the doubles back exactly.
            out << head << QString::number(p.x(), 'g', 17) << u','
                << QString::number(p.y(), 'g', 17) << u'\n';
        }
    }
}
