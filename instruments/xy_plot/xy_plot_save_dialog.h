#pragma once

#include <QFileDialog>
#include <optional>

#include "instruments/xy_plot/xy_plot_theme.h"

class QCheckBox;

enum class XYPlotFileFormat { Png, Svg, Pdf, Csv };

// The format a file name's extension names, whatever its case; none for any other extension or
// none at all.
std::optional<XYPlotFileFormat> fileFormatOf(const QString& fileName);

// The file dialog of the chart's save button: PNG, SVG, PDF or CSV, and for the pictures a
// light background for printing. A name typed without an extension gets the chosen format's
// before the dialog asks whether to replace an existing file, so the question is about the file
// that will be written; a name with an extension the chart does not write is refused in a box,
// and the dialog stays open for another.
class XYPlotSaveDialog : public QFileDialog {
    Q_OBJECT

public:
    XYPlotSaveDialog(QWidget* parent, const QString& suggestedName);

    QString fileName() const;
    // The accepted name's format.
    XYPlotFileFormat format() const;
    // Light when the light background for printing is ticked; dark, the screen's, otherwise.
    XYPlotTheme theme() const;

public slots:
    void accept() override;

private:
    XYPlotFileFormat chosenFilter() const;

    QCheckBox* lightBox_ = nullptr;
};

// The box that refuses a name whose extension names no format the chart writes.
void refuseFileFormat(QWidget* parent, const QString& fileName);
