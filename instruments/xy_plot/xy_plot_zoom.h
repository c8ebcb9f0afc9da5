#pragma once

#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "instruments/xy_plot/xy_plot_axis.h"

// The operator's zoom on an XYPlot, apart from the widget: the views zoomed out of, whether the
// axes are held off tracking, how deep a zoom may go, and what each step shows next. Every step
// is told the view on screen and the full view tracking would show now, and answers the view to
// show, which the plot sets its axes to. Nothing here paints, so the rules can be tried without
// a window.
class XYPlotZoom {
public:
    // What the two axes show, in axis units.
    struct View {
        AxisSpan x;
        AxisSpan y;
        bool operator==(const View&) const = default;
    };
    // Whether a scale over a span shows every label of one axis whole, at the axis' length on
    // screen now (XYPlotAxis::labelsFit): the digits can run out before the numbers do.
    using LabelsFit = std::function<bool(AxisSpan)>;

    // A billionth of the full picture is as deep as a look at the data goes; past it, only
    // rounding is left to see.
    static constexpr double kDeepestZoom = 1e-9;
    // Bounded, for an operator who zooms for hours: the oldest steps back are forgotten first.
    static constexpr std::size_t kDeepestHistory = 64;

    XYPlotZoom(LabelsFit xLabelsFit, LabelsFit yLabelsFit);

    // True while the zoom holds the axes off tracking.
    bool isZoomed() const { return zoomed_; }
    // The views zoomed out of, newest last; nullopt stands for the tracking full view.
    const std::vector<std::optional<View>>& history() const { return history_; }

    // Whether Zoom in would go deeper on either axis: at the deepest zoom the button says so
    // instead of doing nothing.
    bool canZoomIn(const View& shown, const View& full) const;
    // Zoom out has something to do only while zoomed.
    bool canZoomOut() const { return zoomed_; }
    // The wanted view widened where it is narrower than the deepest zoom allows, or than its
    // labels need, but never past the view shown.
    View zoomLimited(const View& wanted, const View& shown, const View& full) const;

    // Each step answers the view to show next, or nothing where the axes stay as they are. A
    // view answered while isZoomed() is false is the full view: tracking again.
    // Half the spans about the centre.
    std::optional<View> zoomIn(const View& shown, const View& full);
    // Back through the views zoomed out of, then by doubling the spans, until the full view.
    std::optional<View> zoomOut(const View& shown, const View& full);
    // The area in axis units, held off tracking; an empty or NaN area is no request.
    std::optional<View> zoomTo(const QRectF& area, const View& shown, const View& full);
    // Half (steps > 0) or double the spans per step about a value, which keeps its place.
    std::optional<View> zoomAbout(const QPointF& value, int steps, const View& shown,
                                  const View& full);
    // Tracking, with nothing to zoom out to.
    void reset();

private:
    // Remembers the view shown, so that zoom out can come back to it; tracking is remembered as
    // no view.
    void remember(const View& shown);

    LabelsFit xLabelsFit_;
    LabelsFit yLabelsFit_;
    std::vector<std::optional<View>> history_;
    bool zoomed_ = false;
};
