#include "instruments/xy_plot/xy_plot_save_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QStringList>
#include <array>

#include "instruments/printable_qstring.h"

namespace {

struct Format {
    XYPlotFileFormat format;
    const char* suffix;
    const char* filter;
};

// In the order of the dialog's filters.
constexpr std::array kFormats{
    Format{XYPlotFileFormat::Png, "png",
           QT_TRANSLATE_NOOP("XYPlotSaveDialog", "PNG image, twice the screen's pixels (*.png)")},
    Format{XYPlotFileFormat::Svg, "svg",
           QT_TRANSLATE_NOOP("XYPlotSaveDialog", "SVG drawing (*.svg)")},
    Format{XYPlotFileFormat::Pdf, "pdf",
           QT_TRANSLATE_NOOP("XYPlotSaveDialog", "PDF document, for printing (*.pdf)")},
    Format{XYPlotFileFormat::Csv, "csv", QT_TRANSLATE_NOOP("XYPlotSaveDialog", "CSV data (*.csv)")},
};

}  // namespace

std::optional<XYPlotFileFormat> fileFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    for (const Format& f : kFormats) {
        if (suffix.compare(QLatin1String(f.suffix), Qt::CaseInsensitive) == 0) return f.format;
    }
    return std::nullopt;
}

void refuseFileFormat(QWidget* parent, const QString& fileName) {
    QMessageBox box(QMessageBox::Warning, XYPlotSaveDialog::tr("Save chart"),
                    XYPlotSaveDialog::tr("The chart is not saved as \"%1\": its name must end in "
                                         ".png, .svg, .pdf or .csv.")
                        .arg(printableText(QFileInfo(fileName).fileName())),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("refusedFormatBox"));
    // A name is text, never markup: "<b>x</b>.jpg" is shown as it was typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

XYPlotSaveDialog::XYPlotSaveDialog(QWidget* parent, const QString& suggestedName)
    : QFileDialog(parent, tr("Save chart")) {
    setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog everywhere: a desktop's native one may ask about the name as typed and
    // add the extension afterwards.
    setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    for (const Format& f : kFormats)
        filters << tr(f.filter);
    setNameFilters(filters);
    setDefaultSuffix(QStringLiteral("png"));
    selectFile(suggestedName + QStringLiteral(".png"));

    lightBox_ = new QCheckBox(tr("Light background for printing"), this);
    lightBox_->setObjectName(QStringLiteral("lightThemeBox"));
    lightBox_->setToolTip(
        tr("White background, dark text and traces in colours that read on "
           "paper; the chart on screen stays as it is."));
    // Qt's own dialog lays itself out on a grid: the box goes on a row of its own below it.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(lightBox_, grid->rowCount(), 0, 1, grid->columnCount());
    // Data has no background.
    connect(this, &QFileDialog::filterSelected, this,
            [this] { lightBox_->setEnabled(chosenFilter() != XYPlotFileFormat::Csv); });
}

XYPlotFileFormat XYPlotSaveDialog::chosenFilter() const {
    const qsizetype chosen = nameFilters().indexOf(selectedNameFilter());
    return chosen < 0 ? XYPlotFileFormat::Png : kFormats[static_cast<std::size_t>(chosen)].format;
}

void XYPlotSaveDialog::accept() {
    // The filter may have changed by a click or from code; only now is the choice final.
    for (const Format& f : kFormats) {
        if (f.format == chosenFilter()) setDefaultSuffix(QLatin1String(f.suffix));
    }
    // A bare name has the filter's extension by now; any other extension must name a format,
    // or the file would hold something its name denies.
    const QString name = selectedFiles().value(0);
    if (!name.isEmpty() && !QFileInfo(name).isDir() && !fileFormatOf(name)) {
        refuseFileFormat(this, name);
        return;
    }
    QFileDialog::accept();
}

QString XYPlotSaveDialog::fileName() const {
    return selectedFiles().value(0);
}

XYPlotFileFormat XYPlotSaveDialog::format() const {
    return fileFormatOf(fileName()).value_or(chosenFilter());
}

XYPlotTheme XYPlotSaveDialog::theme() const {
    return lightBox_->isChecked() ? XYPlotTheme::Light : XYPlotTheme::Dark;
}
