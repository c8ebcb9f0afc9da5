#pragma once

#include <QWidget>
#include <array>

#include "instruments/xy_plot/xy_plot.h"

class QToolButton;

// The row of small flat buttons along the top edge of an XYPlot.
class XYPlotToolbar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kButtonSize = 18;
    static constexpr int kButtonCount = 9;

    explicit XYPlotToolbar(QWidget* parent = nullptr);

    bool buttonShown(XYPlot::Button button) const;
    void setButtonShown(XYPlot::Button button, bool show);
    bool anyButtonShown() const;
    QToolButton* button(XYPlot::Button button) const;
    void setChecked(XYPlot::Button button, bool checked);
    void setEnabled(XYPlot::Button button, bool enabled);

signals:
    void triggered(XYPlot::Button button, bool checked);

private:
    void relayout();

    std::array<QToolButton*, kButtonCount> buttons_{};
    std::array<bool, kButtonCount> shown_{};
};
