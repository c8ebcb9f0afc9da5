#pragma once

#include <QFileDialog>

// The file dialog of the chart's save button: PNG or CSV, and a name typed without an extension
// gets the chosen format's before the dialog asks whether to replace an existing file, so the
// question is about the file that will be written.
class XYPlotSaveDialog : public QFileDialog {
    Q_OBJECT

public:
    XYPlotSaveDialog(QWidget* parent, const QString& suggestedName);

    QString fileName() const;
    // What the name's extension asks for, or else the chosen filter.
    bool asCsv() const;

public slots:
    void accept() override;

private:
    bool csvFilterChosen() const;
};
