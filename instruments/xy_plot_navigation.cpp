#include "xy_plot.h"

#include <algorithm>

#include "xy_plot_axis.h"
#include "xy_plot_toolbar.h"
#include "xy_plot_trace.h"
#include "xy_plot_view.h"

namespace {

struct Extent {
    double centre;
    double width;
};

Extent shownExtent(const XYPlotAxis& axis) {
    return {(axis.min() + axis.max()) / 2.0, axis.max() - axis.min()};
}

}  // namespace

void XYPlot::pause() {
    if (paused_) return;
    paused_ = true;
    updateToolbarState();
}

void XYPlot::resume() {
    if (!paused_) return;
    paused_ = false;
    // What arrived while paused is still marked dirty: the flush below hands it over.
    updateToolbarState();
    flush();
}

void XYPlot::zoomIn() {
    const Extent x = shownExtent(*xAxis_);
    const Extent y = shownExtent(*yAxis_);
    const double hx = x.width / 4.0;
    const double hy = y.width / 4.0;
    zoomTo(QRectF(QPointF(x.centre - hx, y.centre - hy), QPointF(x.centre + hx, y.centre + hy)));
}

void XYPlot::zoomOut() {
    if (!zoomed_) return;
    const Extent x = shownExtent(*xAxis_);
    const Extent y = shownExtent(*yAxis_);
    double x0, x1, y0, y1;
    fullView(x0, x1, y0, y1);
    // Back at (or beyond) the full picture the axes return to following the data.
    const double slack = 1.0 - 1e-9;
    if (2 * x.width >= (x1 - x0) * slack && 2 * y.width >= (y1 - y0) * slack) {
        zoomReset();
        return;
    }
    setView(x.centre - x.width, x.centre + x.width, y.centre - y.width, y.centre + y.width);
}

void XYPlot::zoomTo(const QRectF& area) {
    const QRectF a = area.normalized();
    if (!(a.width() > 0) || !(a.height() > 0)) return;
    zoomed_ = true;
    setView(a.left(), a.right(), a.top(), a.bottom());
    updateToolbarState();
}

void XYPlot::zoomReset() {
    zoomed_ = false;
    fitAxes();
    updateToolbarState();
}

void XYPlot::setZoomBoxMode(bool on) {
    view_->setZoomBoxMode(on);
    toolbar_->setChecked(Button::ZoomBox, on);
}

void XYPlot::setCursorActive(bool active) {
    cursorActive_ = active;
    // A cursor left off screen by an earlier view would read nothing the operator can see.
    if (active && (cursorX_ < xAxis_->min() || cursorX_ > xAxis_->max())) {
        cursorX_ = shownExtent(*xAxis_).centre;
    }
    toolbar_->setChecked(Button::Cursor, active);
    refreshDecorations();
}

void XYPlot::setCursorX(double x) {
    cursorX_ = std::clamp(x, xAxis_->min(), xAxis_->max());
    refreshDecorations();
}
