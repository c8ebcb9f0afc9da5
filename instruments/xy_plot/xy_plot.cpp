#include "instruments/xy_plot/xy_plot.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "instruments/scale_ticks.h"
#include "instruments/xy_plot/xy_plot_axis.h"
#include "instruments/xy_plot/xy_plot_edit_dialog.h"
#include "instruments/xy_plot/xy_plot_equal_scales.h"
#include "instruments/xy_plot/xy_plot_export.h"
#include "instruments/xy_plot/xy_plot_legend.h"
#include "instruments/xy_plot/xy_plot_style.h"
#include "instruments/xy_plot/xy_plot_text.h"
#include "instruments/xy_plot/xy_plot_toolbar.h"
#include "instruments/xy_plot/xy_plot_top_scale.h"
#include "instruments/xy_plot/xy_plot_view.h"

// A channel and the series that draws it. The series lags the channel until the next flush (or
// for as long as the plot is paused), so the two are kept side by side.
struct XYPlot::Trace {
    std::unique_ptr<XYPlotChannel> channel;
    QLineSeries* series = nullptr;
    // The channel's points changed since the series last took them.
    bool dirty = false;
};

// ---- Construction and design properties

XYPlot::XYPlot(QWidget* parent)
    : QWidget(parent),
      // How deep a zoom may go depends on the room the axes give their labels.
      zoom_([this](AxisSpan span) { return xAxis_->labelsFit(span); },
            [this](AxisSpan span) { return yAxis_->labelsFit(span); }) {
    chart_ = new QChart;
    styleChart(chart_);

    xAxis_ = new XYPlotAxis(Qt::Horizontal, this);
    yAxis_ = new XYPlotAxis(Qt::Vertical, this);
    styleAxis(xAxis_->axis());
    styleAxis(yAxis_->axis());
    chart_->addAxis(xAxis_->axis(), Qt::AlignBottom);
    chart_->addAxis(yAxis_->axis(), Qt::AlignLeft);
    setXAxisTitle(QStringLiteral("X-Axis 1"));
    setYAxisTitle(QStringLiteral("Y-Axis 1"));

    view_ = new XYPlotView(chart_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    toolbar_ = new XYPlotToolbar(view_);
    toolbar_->move(5, 3);
    connect(toolbar_, &XYPlotToolbar::triggered, this, &XYPlot::onToolbar);
    connect(view_, &XYPlotView::zoomBoxSelected, this, [this](const QRectF& area) {
        zoomTo(area);
        setZoomBoxMode(false);
    });
    connect(view_, &XYPlotView::cursorDragged, this, &XYPlot::setCursorX);
    connect(view_, &XYPlotView::wheelZoomed, this, &XYPlot::zoomAbout);
    connect(view_, &XYPlotView::legendEntryClicked, this, &XYPlot::toggleLegendEntry);
    connect(view_, &XYPlotView::pointTipWanted, this, &XYPlot::showPointTip);
    connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        xAxis_->setPixelLength(plot.width());
        yAxis_->setPixelLength(plot.height());
        keepScalesEqual();
        passRangeToView();
        // How deep a zoom can go depends on the room the labels have.
        updateZoomInButton();
    });

    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);
    addKeyActions();
    setChannelCount(1);
    fitAxes();
    updateToolbarState();
    refreshDecorations();
}

// Out of line, where Trace is complete.
XYPlot::~XYPlot() = default;

QString XYPlot::titleText() const {
    return chart_->title();
}

void XYPlot::setTitleText(const QString& text) {
    chart_->setTitle(boundedPlotText(text));
}

bool XYPlot::buttonShown(Button button) const {
    return toolbar_->buttonShown(button);
}

void XYPlot::setButtonShown(Button button, bool show) {
    toolbar_->setButtonShown(button, show);
    refreshDecorations();
}

void XYPlot::setXMin(double min) {
    if (!std::isfinite(min)) return;
    xMin_ = min;
    fitAxes();
}

void XYPlot::setXSpan(double span) {
    if (!std::isfinite(span)) return;
    xSpan_ = span;
    fitAxes();
}

void XYPlot::setYMin(double min) {
    if (!std::isfinite(min)) return;
    yMin_ = min;
    fitAxes();
}

void XYPlot::setYSpan(double span) {
    if (!std::isfinite(span)) return;
    ySpan_ = span;
    fitAxes();
}

QString XYPlot::xAxisTitle() const {
    return xAxis_->axis()->titleText();
}

void XYPlot::setXAxisTitle(const QString& title) {
    xAxis_->axis()->setTitleText(boundedPlotText(title));
}

QString XYPlot::yAxisTitle() const {
    return yAxis_->axis()->titleText();
}

void XYPlot::setYAxisTitle(const QString& title) {
    yAxis_->axis()->setTitleText(boundedPlotText(title));
}

void XYPlot::setLegendVisible(bool visible) {
    legendVisible_ = visible;
    refreshDecorations();
}

const std::vector<XYPlotMarker>& XYPlot::markers() const {
    return view_->markers();
}

void XYPlot::setMarkers(std::vector<XYPlotMarker> markers) {
    view_->setMarkers(std::move(markers));
}

const std::vector<XYPlotRay>& XYPlot::rays() const {
    return view_->rays();
}

void XYPlot::setRays(std::vector<XYPlotRay> rays) {
    view_->setRays(std::move(rays));
}

const std::vector<XYPlotLevel>& XYPlot::levels() const {
    return view_->levels();
}

void XYPlot::setLevels(std::vector<XYPlotLevel> levels) {
    view_->setLevels(std::move(levels));
}

const std::vector<XYPlotCurve>& XYPlot::curves() const {
    return view_->curves();
}

void XYPlot::setCurves(std::vector<XYPlotCurve> curves) {
    view_->setCurves(std::move(curves));
}

void XYPlot::setTopScale(std::optional<XYPlotTopScaleUnits> units) {
    if (!units) {
        // Off the chart, which lays the plot out again as if it had never been there.
        if (hasTopScale()) chart_->removeAxis(topScale_->axis());
        return;
    }
    if (topScale_ == nullptr) {
        topScale_ = new XYPlotTopScale(this);
        styleAxis(topScale_->axis());
        setAxisColours(topScale_->axis(), theme_);
    }
    topScale_->setUnits(std::move(*units));
    topScale_->follow(xAxis_->span(), chart_->plotArea().width());
    if (!hasTopScale()) chart_->addAxis(topScale_->axis(), Qt::AlignTop);
}

bool XYPlot::hasTopScale() const {
    return topScale_ != nullptr && chart_->axes(Qt::Horizontal).contains(topScale_->axis());
}

std::vector<XYPlotTopTick> XYPlot::topScaleTicks() const {
    if (!hasTopScale()) return {};
    return topScale_->ticks();
}

void XYPlot::setPolarGrid(std::optional<XYPlotPolarGrid> grid) {
    if (grid == polarGrid_) return;
    if (hasPolarGrid() != grid.has_value()) {
        // The rings and spokes take the place of the axes' own grid, which comes back with
        // whatever it was.
        if (grid) {
            xGridShown_ = xAxis_->axis()->isGridLineVisible();
            yGridShown_ = yAxis_->axis()->isGridLineVisible();
        }
        xAxis_->axis()->setGridLineVisible(grid ? false : xGridShown_);
        yAxis_->axis()->setGridLineVisible(grid ? false : yGridShown_);
    }
    polarGrid_ = grid;
    view_->setPolarGrid(grid);
    if (zoom_.isZoomed()) {
        setView(wanted_);
    } else {
        fitAxes();
    }
}

void XYPlot::setTheme(XYPlotTheme theme) {
    if (theme == theme_) return;
    theme_ = theme;
    // Colours only: nothing moves, so the way back is the way the chart was.
    setChartColours(chart_, theme);
    setAxisColours(xAxis_->axis(), theme);
    setAxisColours(yAxis_->axis(), theme);
    if (topScale_ != nullptr) setAxisColours(topScale_->axis(), theme);
    view_->setTheme(theme);
    for (const auto& t : channels_)
        t->series->setPen(cosmeticPen(t->channel->colorIn(theme)));
    refreshDecorations();
}

void XYPlot::setReadout(XYPlotReadout readout) {
    readout_ = std::move(readout);
    refreshDecorations();
}

QChartView* XYPlot::chartView() {
    return view_;
}

QChart* XYPlot::chart() {
    return chart_;
}

double XYPlot::xAxisMin() const {
    return xAxis_->min();
}
double XYPlot::xAxisMax() const {
    return xAxis_->max();
}
double XYPlot::yAxisMin() const {
    return yAxis_->min();
}
double XYPlot::yAxisMax() const {
    return yAxis_->max();
}

// ---- Channels

XYPlotChannel& XYPlot::channel(int index) {
    return const_cast<XYPlotChannel&>(std::as_const(*this).channel(index));
}

const XYPlotChannel& XYPlot::channel(int index) const {
    if (index < 0 || index >= channelCount()) {
        throw std::out_of_range("XYPlot " + titleText().toStdString() + ": channel " +
                                std::to_string(index) + " outside 0.." +
                                std::to_string(channelCount() - 1) + " (" +
                                std::to_string(channelCount()) + " channels)");
    }
    return *channels_[static_cast<std::size_t>(index)]->channel;
}

void XYPlot::setChannelCount(int count) {
    count = std::max(count, 0);
    while (channelCount() > count) {
        chart_->removeSeries(channels_.back()->series);
        delete channels_.back()->series;
        channels_.pop_back();
    }
    while (channelCount() < count) {
        const int index = channelCount();
        auto trace = std::make_unique<Trace>();
        trace->channel =
            std::make_unique<XYPlotChannel>(QStringLiteral("Channel %1").arg(index + 1));
        trace->series = new QLineSeries;
        chart_->addSeries(trace->series);
        trace->series->attachAxis(xAxis_->axis());
        trace->series->attachAxis(yAxis_->axis());
        Trace* raw = trace.get();
        connect(raw->channel.get(), &XYPlotChannel::pointsChanged, this, [this, raw] {
            raw->dirty = true;
            scheduleFlush();
        });
        connect(raw->channel.get(), &XYPlotChannel::appearanceChanged, this,
                [this, index] { applyChannelLook(index); });
        channels_.push_back(std::move(trace));
        applyChannelLook(index);
    }
    refreshDecorations();
}

void XYPlot::applyChannelLook(int index) {
    Trace& t = *channels_[static_cast<std::size_t>(index)];
    t.series->setName(t.channel->title());
    t.series->setPen(cosmeticPen(t.channel->colorIn(theme_)));
    if (t.series->isVisible() != t.channel->isVisible()) {
        t.series->setVisible(t.channel->isVisible());
        fitAxes();
    }
    refreshDecorations();
}

int XYPlot::displayedCount(int index) const {
    channel(index);  // for the range check
    return static_cast<int>(channels_[static_cast<std::size_t>(index)]->series->count());
}

QList<QPointF> XYPlot::drawnPoints(int index) const {
    return channels_[static_cast<std::size_t>(index)]->series->points();
}

// ---- Points to the screen: one flush per event-loop pass, one fit per flush

void XYPlot::scheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, &XYPlot::flush);
}

namespace {

// Exactly the same number: QPointF's own == is fuzzy, and a point that moved by less than its
// tolerance must still be drawn where it now is. Not-a-number leaves the same gap either way.
bool sameValue(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

bool samePoints(const QList<QPointF>& drawn, const QList<QPointF>& wanted) {
    if (drawn.constData() == wanted.constData() && drawn.size() == wanted.size()) return true;
    return std::equal(drawn.begin(), drawn.end(), wanted.begin(), wanted.end(),
                      [](const QPointF& p, const QPointF& q) {
                          return sameValue(p.x(), q.x()) && sameValue(p.y(), q.y());
                      });
}

}  // namespace

void XYPlot::flush() {
    flushScheduled_ = false;
    // While paused the points wait in the channels; resume hands them over.
    if (paused_) return;
    bool handed = false;
    bool changed = false;
    for (auto& t : channels_) {
        if (!t->dirty) continue;
        t->dirty = false;
        handed = true;
        // A cycle that repeats the last one leaves the series alone: a replace has Qt Charts
        // rebuild the trace's outline, stroked for hit tests (milliseconds for whole curves),
        // and repaint the chart, for the same pixels.
        if (samePoints(t->series->points(), t->channel->points())) continue;
        // One replace per series: the chart redraws once instead of once per point.
        t->series->replace(t->channel->points());
        changed = true;
    }
    if (!handed) return;
    // Those who wait for a cycle on the screen are told even when it showed nothing new.
    if (!changed) {
        emit flushed();
        return;
    }
    // A zoomed view does not move, but the cursor readings still follow the new points;
    // a tracking view refreshes them as it fits the axes.
    if (zoom_.isZoomed()) {
        updateZoomInButton();  // the full view, and so the deepest zoom, may have moved
        refreshDecorations();
    } else {
        fitAxes();
    }
    // The new points may lie elsewhere: the cursor keeps to a computed one.
    if (cursorActive_) setCursorX(cursorX_);
    settleChart();
    emit flushed();
}

void XYPlot::settleChart() {
    // Qt Charts lays relabelled axes out on a later pass of the event loop, and the scene only
    // then sends the views what its items changed: each of those passes came after the window's
    // pending repaint and painted the chart again (three times a cycle, each a whole chart's
    // worth of lines and labels). Done now, the one repaint to come draws the cycle whole.
    QCoreApplication::sendPostedEvents(chart_, QEvent::LayoutRequest);
    if (QGraphicsScene* scene = chart_->scene())
        QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
}

std::optional<XYPlot::View> XYPlot::dataBounds() const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    View b{{inf, -inf}, {inf, -inf}};
    for (const auto& t : channels_) {
        if (!t->series->isVisible()) continue;
        for (const QPointF& p : t->series->points()) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
            b.x.min = std::min(b.x.min, p.x());
            b.x.max = std::max(b.x.max, p.x());
            b.y.min = std::min(b.y.min, p.y());
            b.y.max = std::max(b.y.max, p.y());
        }
    }
    if (!(b.x.min <= b.x.max)) return std::nullopt;
    return b;
}

XYPlot::View XYPlot::fullView() const {
    const std::optional<View> data = dataBounds();
    if (polarGrid_) return polarFullView(data);
    if (!data) return {{xMin_, xMin_ + xSpan_}, {yMin_, yMin_ + ySpan_}};
    // X starts at the data's first abscissa and ends at its last, so the traces fill the width;
    // Y is widened to whole graduations so the scale ends on labelled ticks.
    View v = *data;
    if (v.x.max <= v.x.min) v.x.max = v.x.min + (xSpan_ > 0 ? xSpan_ : 1.0);
    // Within the axis' limits first: widening a span near the largest double would overflow.
    v.y = yAxis_->widenToTicks(XYPlotAxis::legible(v.y));
    return v;
}

double XYPlot::largestRadius() const {
    double largest = 0.0;
    for (const auto& t : channels_) {
        if (!t->series->isVisible()) continue;
        for (const QPointF& p : t->series->points()) {
            const double r = std::hypot(p.x(), p.y());
            if (std::isfinite(r)) largest = std::max(largest, r);
        }
    }
    return largest;
}

XYPlot::View XYPlot::polarFullView(const std::optional<View>& data) const {
    const View preset{{std::min(xMin_, xMin_ + xSpan_), std::max(xMin_, xMin_ + xSpan_)},
                      {std::min(yMin_, yMin_ + ySpan_), std::max(yMin_, yMin_ + ySpan_)}};
    const View extent =
        polarExtent(data.value_or(preset), data ? largestRadius() : 0.0, *polarGrid_);
    // The origin keeps its place as an axis widens: data all >= 0 start both axes at 0.
    return equalScales({XYPlotAxis::legible(extent.x), XYPlotAxis::legible(extent.y)},
                       chart_->plotArea().size(), QPointF(0.0, 0.0));
}

void XYPlot::keepScalesEqual() {
    // Far more layouts than converging ranges take: the label widths settle within a few.
    constexpr int kMostEqualisingLayouts = 8;
    if (!polarGrid_ || equalisingLayouts_ >= kMostEqualisingLayouts) return;
    const View wanted = zoom_.isZoomed() ? wanted_ : fullView();
    if (viewShownFor(wanted) == shownView()) return;
    ++equalisingLayouts_;
    inLayout_ = true;
    setView(wanted);
    inLayout_ = false;
}

void XYPlot::fitAxes() {
    if (zoom_.isZoomed()) return;
    setView(fullView());
}

void XYPlot::setView(const View& view) {
    // Any change but a layout's own is a fresh start for the layouts that follow it.
    if (!inLayout_) equalisingLayouts_ = 0;
    wanted_ = view;
    const View shown = viewShownFor(view);
    xAxis_->setRange(shown.x);
    yAxis_->setRange(shown.y);
    updateZoomInButton();
    passRangeToView();
    refreshDecorations();
    emit viewChanged();
}

XYPlot::View XYPlot::viewShownFor(const View& view) const {
    // Widened about its centre: a zoom keeps the middle of what was asked for in the middle.
    if (!polarGrid_) return view;
    return equalScales(view, chart_->plotArea().size(), QPointF(view.x.centre(), view.y.centre()));
}

XYPlot::View XYPlot::shownView() const {
    return {xAxis_->span(), yAxis_->span()};
}

void XYPlot::passRangeToView() {
    // The view converts between pixels and values itself, for the zoom box, the cursor and the
    // marks.
    view_->setValueRange(xAxis_->min(), xAxis_->max(), yAxis_->min(), yAxis_->max());
    // Every change of the x range or of the plot's width comes through here: fits, zooms of
    // every kind, the edit dialog, layouts.
    if (hasTopScale()) topScale_->follow(xAxis_->span(), chart_->plotArea().width());
}

// ---- Pause, zoom and cursor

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
    zoomBy([&](XYPlotZoom& zoom) { return zoom.zoomIn(shownView(), fullView()); });
}

void XYPlot::zoomOut() {
    zoomBy([&](XYPlotZoom& zoom) { return zoom.zoomOut(shownView(), fullView()); });
}

void XYPlot::zoomTo(const QRectF& area) {
    zoomBy([&](XYPlotZoom& zoom) { return zoom.zoomTo(area, shownView(), fullView()); });
}

void XYPlot::zoomAbout(const QPointF& value, int steps) {
    zoomBy([&](XYPlotZoom& zoom) { return zoom.zoomAbout(value, steps, shownView(), fullView()); });
}

void XYPlot::zoomBy(const std::function<std::optional<View>(XYPlotZoom&)>& step) {
    const XYPlotZoom before = zoom_;
    const std::optional<View> view = step(zoom_);
    // Under equal scales an axis at its limit makes the other's step come straight back: a
    // step that shows nothing new is no step, or zoom out would need as many clicks for nothing.
    if (view && polarGrid_ && viewShownFor(*view) == shownView()) {
        zoom_ = before;
        return;
    }
    showZoomed(view);
}

void XYPlot::zoomReset() {
    zoom_.reset();
    fitAxes();
    updateToolbarState();
}

void XYPlot::showZoomed(const std::optional<View>& view) {
    if (!view) return;
    setView(*view);
    // Zoom out and the status tag follow whether the axes are held.
    updateToolbarState();
}

void XYPlot::updateZoomInButton() {
    if (toolbar_ == nullptr) return;
    bool can = zoom_.canZoomIn(shownView(), fullView());
    if (can && polarGrid_) {
        // Only if a step would show something new, as zoomBy decides.
        XYPlotZoom probe = zoom_;
        const std::optional<View> next = probe.zoomIn(shownView(), fullView());
        can = next && viewShownFor(*next) != shownView();
    }
    toolbar_->setEnabled(Button::ZoomIn, can);
}

void XYPlot::setZoomBoxMode(bool on) {
    view_->setZoomBoxMode(on);
    toolbar_->setChecked(Button::ZoomBox, on);
}

void XYPlot::setCursorActive(bool active) {
    cursorActive_ = active;
    toolbar_->setChecked(Button::Cursor, active);
    for (QAction* key : cursorStepKeys_)
        key->setEnabled(active);
    if (!active) {
        refreshDecorations();
        return;
    }
    // A cursor left off screen by an earlier view would read nothing the operator can see.
    const bool onScreen = cursorX_ >= xAxis_->min() && cursorX_ <= xAxis_->max();
    setCursorX(onScreen ? cursorX_ : xAxis_->span().centre());
}

void XYPlot::setCursorX(double x) {
    if (std::isnan(x)) return;
    const double lo = xAxis_->min();
    const double hi = xAxis_->max();
    x = std::clamp(x, lo, hi);
    std::optional<double> nearest;
    for (const auto& t : channels_) {
        if (!t->channel->isVisible()) continue;
        // The drawn points: while paused they are what the operator sees.
        const QList<QPointF>& points = t->series->points();
        const qsizetype i = XYPlotChannel::nearestTo(points, x, lo, hi);
        if (i < 0) continue;
        const double px = points[i].x();
        if (!nearest || std::abs(px - x) < std::abs(*nearest - x)) nearest = px;
    }
    cursorX_ = nearest.value_or(x);
    refreshDecorations();
}

void XYPlot::stepCursor(int direction) {
    if (direction == 0) return;
    const double lo = xAxis_->min();
    const double hi = xAxis_->max();
    std::optional<double> next;
    for (const auto& t : channels_) {
        if (!t->channel->isVisible()) continue;
        // The drawn points: while paused they are what the operator sees.
        for (const QPointF& p : t->series->points()) {
            const double x = p.x();
            if (!(x >= lo && x <= hi)) continue;
            const bool ahead = direction > 0 ? x > cursorX_ : x < cursorX_;
            if (!ahead) continue;
            if (!next || (direction > 0 ? x < *next : x > *next)) next = x;
        }
    }
    if (next) setCursorX(*next);
}

// ---- What is drawn over the chart: legend, cursor readout, status tag

void XYPlot::refreshDecorations() {
    if (!view_ || !toolbar_) return;
    std::vector<XYPlotLegend::Entry> entries;
    std::vector<XYPlotView::Reading> outsideLegend;
    legendChannels_.clear();
    for (int index = 0; index < channelCount(); ++index) {
        const Trace& t = *channels_[static_cast<std::size_t>(index)];
        const XYPlotChannel& c = *t.channel;
        const bool inLegend = legendVisible_ && c.visibleInLegend();
        QString value;
        if (cursorActive_ && c.isVisible()) {
            // The drawn point nearest the cursor, a value the owner computed: while paused the
            // drawn points differ from the channel's.
            const QList<QPointF>& points = t.series->points();
            const qsizetype i =
                XYPlotChannel::nearestTo(points, cursorX_, xAxis_->min(), xAxis_->max());
            value = i < 0 ? QStringLiteral("--") : yReadout(points[i].y());
            if (!inLegend) outsideLegend.push_back({c.title(), c.colorIn(theme_), value});
        }
        if (inLegend) {
            entries.push_back({c.title(), c.colorIn(theme_), value, c.isVisible()});
            legendChannels_.push_back(index);
        }
    }
    view_->legend().setEntries(std::move(entries), cursorActive_);
    view_->setLegendShown(legendVisible_);
    view_->setCursorShown(cursorActive_, cursorX_, xReadout(cursorX_), std::move(outsideLegend));
    view_->setStatus(statusText());

    // The toolbar sits in the top margin, the legend in the right one.
    const int top = toolbar_->anyButtonShown() ? XYPlotToolbar::kButtonSize + 6 : 6;
    view_->setLegendTop(top);
    const QSizeF legend = view_->legendSize();
    const int right = legend.isEmpty() ? 10 : static_cast<int>(std::ceil(legend.width())) + 10;
    const QMargins margins(6, top, right, 4);
    if (chart_->margins() != margins) chart_->setMargins(margins);
    view_->viewport()->update();
}

namespace {

// Readouts carry two decimals more than the scale's graduation.
double readoutResolution(const XYPlotAxis& axis) {
    return std::pow(10.0, std::floor(std::log10(axis.tickInterval())) - 2.0);
}

}  // namespace

QString XYPlot::xReadout(double x) const {
    if (readout_.xText) return readout_.xText(x);
    return QStringLiteral("x = ") + readoutLabel(x, readoutResolution(*xAxis_));
}

QString XYPlot::yReadout(double y) const {
    const QString value = readoutLabel(y, readoutResolution(*yAxis_));
    return readout_.yUnit.isEmpty() ? value : value + u' ' + readout_.yUnit;
}

void XYPlot::showPointTip(const QPoint& viewPos) {
    // Within a few pixels of a drawn point of a shown channel, the nearest.
    constexpr double kReach = 8.0;
    const QRectF plot = view_->mapFromScene(chart_->plotArea()).boundingRect();
    double best = kReach * kReach;
    const Trace* found = nullptr;
    QPointF point;
    for (const auto& t : channels_) {
        if (!t->channel->isVisible()) continue;
        for (const QPointF& p : t->series->points()) {
            const QPointF at = view_->toView(p);
            if (!plot.contains(at)) continue;
            const QPointF d = at - QPointF(viewPos);
            const double distance = QPointF::dotProduct(d, d);
            if (distance < best) {
                best = distance;
                found = t.get();
                point = p;
            }
        }
    }
    if (found == nullptr) {
        QToolTip::hideText();
        return;
    }
    QStringList lines;
    // A channel the legend does not name is the chart's only trace; its title says nothing.
    if (found->channel->visibleInLegend()) lines << found->channel->title();
    if (readout_.pointText) {
        lines << readout_.pointText(point);
    } else {
        lines << xReadout(point.x()) << yReadout(point.y());
    }
    // Gone as soon as the pointer leaves the point's neighbourhood.
    const QPoint at = view_->toView(point).toPoint();
    const int reach = static_cast<int>(kReach);
    QToolTip::showText(view_->viewport()->mapToGlobal(at), lines.join(u'\n'), view_->viewport(),
                       QRect(at - QPoint(reach, reach), QSize(2 * reach, 2 * reach)));
}

void XYPlot::toggleLegendEntry(int entry) {
    if (entry < 0 || entry >= static_cast<int>(legendChannels_.size())) return;
    XYPlotChannel& c = channel(legendChannels_[static_cast<std::size_t>(entry)]);
    c.setVisible(!c.isVisible());
}

QString XYPlot::statusText() const {
    if (paused_) return tr("PAUSED");
    if (zoom_.isZoomed()) return tr("ZOOM");
    return {};
}

void XYPlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layouts of a new size may equalise the scales afresh.
    equalisingLayouts_ = 0;
    // The legend's height decides how many columns it needs.
    refreshDecorations();
}

// ---- Toolbar and edit dialog

void XYPlot::updateToolbarState() {
    toolbar_->setEnabled(Button::Resume, paused_);
    toolbar_->setEnabled(Button::Pause, !paused_);
    toolbar_->setEnabled(Button::ZoomOut, zoom_.canZoomOut());
    // The status tag (PAUSED, ZOOM) follows the same state.
    refreshDecorations();
}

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

void XYPlot::addKeyActions() {
    const auto onKeys = [this](const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    onKeys({Qt::Key_P}, [this] {
        const Button wanted = paused_ ? Button::Resume : Button::Pause;
        if (buttonShown(wanted)) onToolbar(wanted, false);
    });
    // "=" is "+" without Shift on many keyboards.
    onKeys({Qt::Key_Plus, Qt::Key_Equal}, [this] {
        if (buttonShown(Button::ZoomIn)) zoomIn();
    });
    onKeys({Qt::Key_Minus}, [this] {
        if (buttonShown(Button::ZoomOut)) zoomOut();
    });
    onKeys({Qt::Key_0}, [this] {
        if (buttonShown(Button::ZoomOut) && zoom_.canZoomOut()) zoomReset();
    });
    onKeys({Qt::Key_C}, [this] {
        if (buttonShown(Button::Cursor)) setCursorActive(!cursorActive_);
    });
    // The desktop's copy and save keys, all of them (Ctrl+Insert copies too).
    onKeys(QKeySequence::keyBindings(QKeySequence::Copy), [this] {
        if (buttonShown(Button::Copy)) copyToClipboard();
    });
    onKeys(QKeySequence::keyBindings(QKeySequence::Save), [this] {
        if (buttonShown(Button::Save)) saveWithDialog();
    });
    cursorStepKeys_ = {onKeys({Qt::Key_Left}, [this] { stepCursor(-1); }),
                       onKeys({Qt::Key_Right}, [this] { stepCursor(1); })};
    for (QAction* key : cursorStepKeys_)
        key->setEnabled(false);
}

void XYPlot::openEditDialog() {
    XYPlotSettings s;
    s.title = titleText();
    s.tracking = !zoom_.isZoomed();
    s.xMin = xAxisMin();
    s.xMax = xAxisMax();
    s.yMin = yAxisMin();
    s.yMax = yAxisMax();
    for (const auto& t : channels_) {
        s.channels.push_back({t->channel->title(), t->channel->color(), t->channel->isVisible()});
    }
    XYPlotEditDialog dialog(s, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const XYPlotSettings edited = dialog.settings();
    setTitleText(edited.title);
    for (std::size_t i = 0; i < channels_.size() && i < edited.channels.size(); ++i) {
        channels_[i]->channel->setVisible(edited.channels[i].visible);
    }
    if (edited.tracking) {
        zoomReset();
    } else {
        zoomTo(QRectF(QPointF(edited.xMin, edited.yMin), QPointF(edited.xMax, edited.yMax)));
    }
}

// ---- Copy and save: what is on screen, never the controls (xy_plot_export.h)

QImage XYPlot::picture(qreal scale, XYPlotTheme theme) {
    return XYPlotExport(*this).picture(scale, theme);
}

QImage XYPlot::picture(const QSize& pixels, XYPlotTheme theme) {
    return XYPlotExport(*this).picture(pixels, theme);
}

QByteArray XYPlot::svgPicture(XYPlotTheme theme) {
    return XYPlotExport(*this).svgPicture(theme);
}

QByteArray XYPlot::svgPicture(const QSize& size, XYPlotTheme theme) {
    return XYPlotExport(*this).svgPicture(size, theme);
}

QByteArray XYPlot::pdfPicture(XYPlotTheme theme) {
    return XYPlotExport(*this).pdfPicture(theme);
}

QByteArray XYPlot::pdfPicture(const QSize& size, XYPlotTheme theme) {
    return XYPlotExport(*this).pdfPicture(size, theme);
}

void XYPlot::writeCsv(QIODevice& device) const {
    XYPlotExport::writeCsv(*this, device);
}

void XYPlot::copyToClipboard() {
    XYPlotExport(*this).copyToClipboard();
}

void XYPlot::saveWithDialog() {
    XYPlotExport(*this).saveWithDialog();
}

bool XYPlot::saveAs(const QString& fileName) {
    return XYPlotExport(*this).saveAs(fileName);
}

bool XYPlot::saveFile(const QString& fileName, XYPlotFileFormat format, QString* error,
                      XYPlotTheme theme) {
    return XYPlotExport(*this).saveFile(fileName, format, error, theme);
}
