/*
 * Rebuilds everything drawn around the traces from the plot's state: legend entries with their
 * cursor readings, the cursor line and its readouts for channels outside the legend, and the
 * PAUSED or ZOOM tag. It also sets chart margins that leave room for the toolbar above and the
 * legend on the right.
 */
#include "xy_plot.h"

#include <QChart>
#include <QLineSeries>
#include <cmath>
#include <vector>

#include "scale_ticks.h"
#include "xy_plot_axis.h"
#include "xy_plot_toolbar.h"
#include "xy_plot_trace.h"
#include "xy_plot_view.h"

void XYPlot::refreshDecorations() {
    // Does nothing until both the view and the toolbar exist.
    if (!view_ || !toolbar_) return;
    std::vector<XYPlotLegend::Entry> entries;
    std::vector<XYPlotView::Reading> outsideLegend;
    // Readouts carry two decimals more than the scale's graduation.
    const auto resolutionOf = [](double interval) {
        // An interval of 0.5 gives floor(-0.30) - 2 = -3, a resolution of 0.001; an interval of 20
        // gives 0.1.
        return std::pow(10.0, std::floor(std::log10(interval)) - 2.0);
    };
    const double resolution = resolutionOf(yAxis_->tickInterval());
    for (const auto& t : channels_) {
        const XYPlotChannel& c = *t->channel;
        // A legend entry needs the plot's legend on, the channel's legend flag and the channel
        // visible.
        const bool inLegend = legendVisible_ && c.visibleInLegend() && c.isVisible();
        QString value;
        if (cursorActive_ && c.isVisible()) {
            // Read what is drawn, which differs from the channel's points while paused.
            const double y = XYPlotChannel::valueAt(t->series->points(), cursorX_);
            value = std::isnan(y) ? QStringLiteral("--") : readoutLabel(y, resolution);
            // Visible channels left out of the legend still get a reading next to the cursor.
            if (!inLegend) outsideLegend.push_back({c.title(), c.color(), value});
        }
        if (inLegend) entries.push_back({c.title(), c.color(), value});
    }
    view_->legend().setEntries(std::move(entries), cursorActive_);
    view_->setLegendShown(legendVisible_);
    view_->setCursorShown(cursorActive_, cursorX_,
                          readoutLabel(cursorX_, resolutionOf(xAxis_->tickInterval())),
                          std::move(outsideLegend));
    view_->setStatus(statusText());

    // The toolbar sits in the top margin, the legend in the right one.
    const int top = toolbar_->anyButtonShown() ? XYPlotToolbar::kButtonSize + 6 : 6;
    view_->setLegendTop(top);
    const QSizeF legend = view_->legendSize();
    // The right margin is the legend's width rounded up plus 10, or just 10 with no legend.
    const int right = legend.isEmpty() ? 10 : static_cast<int>(std::ceil(legend.width())) + 10;
    const QMargins margins(6, top, right, 4);
    // Set only on change, since new margins make the chart lay itself out again.
    if (chart_->margins() != margins) chart_->setMargins(margins);
    view_->viewport()->update();
}

QString XYPlot::statusText() const {
    // Pause outranks zoom when both hold.
    if (paused_) return tr("PAUSED");
    if (zoomed_) return tr("ZOOM");
    return {};
}

void XYPlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The legend's height decides how many columns it needs.
    refreshDecorations();
}
