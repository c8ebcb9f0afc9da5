#include "xy_plot_save_dialog.h"

#include <QStringList>

XYPlotSaveDialog::XYPlotSaveDialog(QWidget* parent, const QString& suggestedName)
    : QFileDialog(parent, tr("Save chart")) {
    setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog everywhere: a desktop's native one may ask about the name as typed and
    // add the extension afterwards.
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilters({tr("PNG image (*.png)"), tr("CSV data (*.csv)")});
    setDefaultSuffix(QStringLiteral("png"));
    selectFile(suggestedName + QStringLiteral(".png"));
}

bool XYPlotSaveDialog::csvFilterChosen() const {
    return selectedNameFilter() == nameFilters().value(1);
}

void XYPlotSaveDialog::accept() {
    // The filter may have changed by a click or from code; only now is the choice final.
    setDefaultSuffix(csvFilterChosen() ? QStringLiteral("csv") : QStringLiteral("png"));
    QFileDialog::accept();
}

QString XYPlotSaveDialog::fileName() const {
    return selectedFiles().value(0);
}

bool XYPlotSaveDialog::asCsv() const {
    const QString name = fileName();
    if (name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) return true;
    if (name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return false;
    return csvFilterChosen();
}
