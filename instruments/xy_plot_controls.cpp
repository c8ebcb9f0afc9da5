/*
 * Routes toolbar presses and the edit dialog to the plot's actions, and keeps the toolbar's
 * enabled buttons in step with the pause and zoom state.
 */
#include "xy_plot.h"

#include <QDialog>

#include "xy_plot_edit_dialog.h"
#include "xy_plot_toolbar.h"
#include "xy_plot_trace.h"

void XYPlot::updateToolbarState() {
    // Exactly one of Resume and Pause is enabled at a time.
    toolbar_->setEnabled(Button::Resume, paused_);
    toolbar_->setEnabled(Button::Pause, !paused_);
    toolbar_->setEnabled(Button::ZoomOut, zoomed_);
    // The status tag (PAUSED, ZOOM) follows the same state.
    refreshDecorations();
}

// The checked state is used only by the toggles, ZoomBox and Cursor.
void XYPlot::onToolbar(Button button, bool checked) {
    switch (button) {
        case Button::Resume:
            resume();
            break;
        case Button::Pause:
            pause();
            break;
        case Button::ZoomOut:
            zoomOut();
            break;
        case Button::ZoomIn:
            zoomIn();
            break;
        case Button::ZoomBox:
            setZoomBoxMode(checked);
            break;
        case Button::Cursor:
            setCursorActive(checked);
            break;
        case Button::Edit:
            openEditDialog();
            break;
        case Button::Copy:
            copyToClipboard();
            break;
        case Button::Save:
            saveWithDialog();
            break;
    }
}

void XYPlot::openEditDialog() {
    XYPlotSettings s;
    s.title = titleText();
    s.tracking = !zoomed_;
    s.xMin = xAxisMin();
    s.xMax = xAxisMax();
    s.yMin = yAxisMin();
    s.yMax = yAxisMax();
    for (const auto& t : channels_) {
        s.channels.push_back({t->channel->title(), t->channel->color(), t->channel->isVisible()});
    }
    XYPlotEditDialog dialog(s, this);
    // A cancelled dialog leaves the plot untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    const XYPlotSettings edited = dialog.settings();
    setTitleText(edited.title);
    // Only visibility is taken back from the channel rows, and only for rows that match an
    // existing channel.
    for (std::size_t i = 0; i < channels_.size() && i < edited.channels.size(); ++i) {
        channels_[i]->channel->setVisible(edited.channels[i].visible);
    }
    // zoomTo normalizes the rectangle, so swapped limits still zoom, while an empty one is ignored
    // and the plot stays as it was.
    if (edited.tracking) {
        zoomReset();
    } else {
        zoomTo(QRectF(QPointF(edited.xMin, edited.yMin), QPointF(edited.xMax, edited.yMax)));
    }
}
