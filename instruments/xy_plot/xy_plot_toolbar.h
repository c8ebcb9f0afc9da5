#pragma once

#include <QWidget>
#include <array>

class QToolButton;

// The buttons in the order they stand along the toolbar, which counts on it. Declared here
// rather than in XYPlot (where it is XYPlot::Button) so that the toolbar and its pictograms
// need nothing of the plot.
enum class XYPlotButton { Resume, Pause, ZoomOut, ZoomIn, ZoomBox, Cursor, Edit, Copy, Save };

// The row of small flat buttons along the top edge of an XYPlot.
class XYPlotToolbar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kButtonSize = 18;
    static constexpr int kButtonCount = 9;

    explicit XYPlotToolbar(QWidget* parent = nullptr);

    bool buttonShown(XYPlotButton button) const;
    void setButtonShown(XYPlotButton button, bool show);
    bool anyButtonShown() const;
    QToolButton* button(XYPlotButton button) const;
    void setChecked(XYPlotButton button, bool checked);
    void setEnabled(XYPlotButton button, bool enabled);

signals:
    void triggered(XYPlotButton button, bool checked);

private:
    void relayout();

    std::array<QToolButton*, kButtonCount> buttons_{};
    std::array<bool, kButtonCount> shown_{};
};
