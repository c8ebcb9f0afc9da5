#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;

// What the operator may change from the chart's edit button.
struct XYPlotSettings {
    struct Channel {
        QString title;
        QColor color;
        bool visible = true;
    };
    QString title;
    bool tracking = true;  // axes follow the data; the ranges below apply only when false
    double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0;
    std::vector<Channel> channels;
};

// Refuses fixed ranges whose minimum is not below their maximum: it says so beside the fields
// and stays open. The title field takes no more than the chart shows (kXYPlotTextLimit) and says
// so under it.
class XYPlotEditDialog : public QDialog {
    Q_OBJECT

public:
    XYPlotEditDialog(const XYPlotSettings& settings, QWidget* parent = nullptr);
    XYPlotSettings settings() const;

public slots:
    void accept() override;

private:
    // What is wrong with the ranges as typed; empty when they can be shown.
    QString rangeProblem() const;

    XYPlotSettings initial_;
    QLineEdit* title_;
    QCheckBox* tracking_;
    QDoubleSpinBox* xMin_;
    QDoubleSpinBox* xMax_;
    QDoubleSpinBox* yMin_;
    QDoubleSpinBox* yMax_;
    QListWidget* channels_;
    QLabel* rangeError_;
    // What the range fields showed at first, rounded to their decimals: a field left as it was
    // gives back the exact value it was given, so that OK alone never moves the view.
    double shownXMin_, shownXMax_, shownYMin_, shownYMax_;
};
