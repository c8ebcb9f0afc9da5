#include "xy_plot.h"

#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLineSeries>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "scale_ticks.h"
#include "xy_plot_axis.h"
#include "xy_plot_edit_dialog.h"
#include "xy_plot_toolbar.h"
#include "xy_plot_view.h"

struct XYPlot::Trace {
    std::unique_ptr<XYPlotChannel> channel;
    QLineSeries* series = nullptr;
    bool dirty = false;
};

namespace {

QFont makeFont(const char* family, int pixels, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// One-pixel cosmetic pens keep QPainter on its fast line path: wider or non-cosmetic pens
// (dotted ones above all) are stroked into filled outlines, which costs milliseconds a repaint.
QPen cosmeticPen(const QColor& color, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(color, 1.0, style);
    pen.setCosmetic(true);
    return pen;
}

const QColor kChartBackground(22, 22, 26);
const QColor kPlotBackground(0, 0, 0);
const QColor kGrid(58, 58, 64);
const QColor kAxisLine(150, 150, 156);

void styleAxis(QCategoryAxis* axis) {
    axis->setLabelsFont(makeFont("Tahoma", 11, false));
    axis->setLabelsColor(Qt::white);
    axis->setTitleFont(makeFont("Arial", 13, true));
    axis->setTitleBrush(Qt::white);
    axis->setLinePen(cosmeticPen(kAxisLine));
    axis->setGridLinePen(cosmeticPen(kGrid, Qt::DotLine));
    axis->setShadesVisible(false);
}

}  // namespace

XYPlot::XYPlot(QWidget* parent) : QWidget(parent) {
    chart_ = new QChart;
    chart_->legend()->hide();
    chart_->setBackgroundBrush(kChartBackground);
    chart_->setBackgroundPen(cosmeticPen(QColor(70, 70, 76)));
    chart_->setBackgroundRoundness(0);
    chart_->setDropShadowEnabled(false);
    chart_->setPlotAreaBackgroundBrush(kPlotBackground);
    chart_->setPlotAreaBackgroundPen(cosmeticPen(QColor(95, 95, 100)));
    chart_->setPlotAreaBackgroundVisible(true);
    chart_->setTitleFont(makeFont("Arial", 19, true));
    chart_->setTitleBrush(Qt::white);
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);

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
    connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        xAxis_->setPixelLength(plot.width());
        yAxis_->setPixelLength(plot.height());
        view_->setValueRange(xAxis_->min(), xAxis_->max(), yAxis_->min(), yAxis_->max());
    });

    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);
    setChannelCount(1);
    fitAxes();
    updateToolbarState();
    refreshDecorations();
}

XYPlot::~XYPlot() = default;

QString XYPlot::titleText() const {
    return chart_->title();
}

void XYPlot::setTitleText(const QString& text) {
    chart_->setTitle(text);
}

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
    t.series->setPen(cosmeticPen(t.channel->color()));
    if (t.series->isVisible() != t.channel->isVisible()) {
        t.series->setVisible(t.channel->isVisible());
        fitAxes();
    }
    refreshCursor();
}

bool XYPlot::buttonShown(Button button) const {
    return toolbar_->buttonShown(button);
}

void XYPlot::setButtonShown(Button button, bool show) {
    toolbar_->setButtonShown(button, show);
    refreshDecorations();
}

void XYPlot::setXMin(double min) {
    xMin_ = min;
    fitAxes();
}

void XYPlot::setXSpan(double span) {
    xSpan_ = span;
    fitAxes();
}

void XYPlot::setYMin(double min) {
    yMin_ = min;
    fitAxes();
}

void XYPlot::setYSpan(double span) {
    ySpan_ = span;
    fitAxes();
}

QString XYPlot::xAxisTitle() const {
    return xAxis_->axis()->titleText();
}

void XYPlot::setXAxisTitle(const QString& title) {
    xAxis_->axis()->setTitleText(title);
}

QString XYPlot::yAxisTitle() const {
    return yAxis_->axis()->titleText();
}

void XYPlot::setYAxisTitle(const QString& title) {
    yAxis_->axis()->setTitleText(title);
}

void XYPlot::setLegendVisible(bool visible) {
    legendVisible_ = visible;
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

int XYPlot::displayedCount(int index) const {
    channel(index);  // for the range check
    return static_cast<int>(channels_[static_cast<std::size_t>(index)]->series->count());
}

void XYPlot::scheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, &XYPlot::flush);
}

void XYPlot::flush() {
    flushScheduled_ = false;
    // While paused the points wait in the channels; resume hands them over.
    if (paused_) return;
    bool changed = false;
    for (auto& t : channels_) {
        if (!t->dirty) continue;
        // One replace per series: the chart redraws once instead of once per point.
        t->series->replace(t->channel->points());
        t->dirty = false;
        changed = true;
    }
    if (!changed) return;
    fitAxes();
    refreshCursor();
    emit flushed();
}

bool XYPlot::dataBounds(double& x0, double& x1, double& y0, double& y1) const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    x0 = y0 = inf;
    x1 = y1 = -inf;
    for (const auto& t : channels_) {
        if (!t->series->isVisible()) continue;
        for (const QPointF& p : t->series->points()) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    }
    return x0 <= x1;
}

void XYPlot::fullView(double& x0, double& x1, double& y0, double& y1) const {
    if (!dataBounds(x0, x1, y0, y1)) {
        x0 = xMin_;
        x1 = xMin_ + xSpan_;
        y0 = yMin_;
        y1 = yMin_ + ySpan_;
        return;
    }
    // X starts at the data's first abscissa and ends at its last, so the traces fill the width;
    // Y is widened to whole graduations so the scale ends on labelled ticks.
    if (x1 <= x0) x1 = x0 + (xSpan_ > 0 ? xSpan_ : 1.0);
    if (y1 <= y0) {
        const double pad = y0 == 0.0 ? 1.0 : std::abs(y0) * 0.1;
        y0 -= pad;
        y1 += pad;
    }
    yAxis_->widenToTicks(y0, y1);
}

void XYPlot::fitAxes() {
    if (zoomed_) return;
    double x0, x1, y0, y1;
    fullView(x0, x1, y0, y1);
    setView(x0, x1, y0, y1);
}

void XYPlot::setView(double x0, double x1, double y0, double y1) {
    xAxis_->setRange(x0, x1);
    yAxis_->setRange(y0, y1);
    view_->setValueRange(xAxis_->min(), xAxis_->max(), yAxis_->min(), yAxis_->max());
    refreshCursor();
    emit viewChanged();
}

void XYPlot::pause() {
    if (paused_) return;
    paused_ = true;
    updateToolbarState();
}

void XYPlot::resume() {
    if (!paused_) return;
    paused_ = false;
    for (auto& t : channels_)
        t->dirty = true;
    updateToolbarState();
    flush();
}

void XYPlot::zoomIn() {
    const double cx = (xAxis_->min() + xAxis_->max()) / 2.0;
    const double cy = (yAxis_->min() + yAxis_->max()) / 2.0;
    const double hx = (xAxis_->max() - xAxis_->min()) / 4.0;
    const double hy = (yAxis_->max() - yAxis_->min()) / 4.0;
    zoomTo(QRectF(QPointF(cx - hx, cy - hy), QPointF(cx + hx, cy + hy)));
}

void XYPlot::zoomOut() {
    if (!zoomed_) return;
    const double cx = (xAxis_->min() + xAxis_->max()) / 2.0;
    const double cy = (yAxis_->min() + yAxis_->max()) / 2.0;
    const double wx = xAxis_->max() - xAxis_->min();
    const double wy = yAxis_->max() - yAxis_->min();
    double x0, x1, y0, y1;
    fullView(x0, x1, y0, y1);
    // Back at (or beyond) the full picture the axes return to following the data.
    const double slack = 1.0 - 1e-9;
    if (2 * wx >= (x1 - x0) * slack && 2 * wy >= (y1 - y0) * slack) {
        zoomReset();
        return;
    }
    setView(cx - wx, cx + wx, cy - wy, cy + wy);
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
    if (active && (cursorX_ < xAxis_->min() || cursorX_ > xAxis_->max())) {
        cursorX_ = (xAxis_->min() + xAxis_->max()) / 2.0;
    }
    toolbar_->setChecked(Button::Cursor, active);
    refreshCursor();
}

void XYPlot::setCursorX(double x) {
    cursorX_ = std::clamp(x, xAxis_->min(), xAxis_->max());
    refreshCursor();
}

void XYPlot::refreshCursor() {
    refreshDecorations();
}

void XYPlot::refreshDecorations() {
    if (!view_ || !toolbar_) return;
    std::vector<XYPlotLegend::Entry> entries;
    std::vector<XYPlotView::Reading> outsideLegend;
    // Readouts carry two decimals more than the scale's graduation.
    const auto resolutionOf = [](double interval) {
        return std::pow(10.0, std::floor(std::log10(interval)) - 2.0);
    };
    const double resolution = resolutionOf(yAxis_->tickInterval());
    for (const auto& t : channels_) {
        const XYPlotChannel& c = *t->channel;
        const bool inLegend = legendVisible_ && c.visibleInLegend() && c.isVisible();
        QString value;
        if (cursorActive_ && c.isVisible()) {
            // Read what is drawn, which differs from the channel's points while paused.
            const double y = XYPlotChannel::valueAt(t->series->points(), cursorX_);
            value = std::isnan(y) ? QStringLiteral("--") : readoutLabel(y, resolution);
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
    const int right = legend.isEmpty() ? 10 : static_cast<int>(std::ceil(legend.width())) + 10;
    const QMargins margins(6, top, right, 4);
    if (chart_->margins() != margins) chart_->setMargins(margins);
    view_->viewport()->update();
}

QString XYPlot::statusText() const {
    if (paused_) return tr("PAUSED");
    if (zoomed_) return tr("ZOOM");
    return {};
}

void XYPlot::updateToolbarState() {
    toolbar_->setEnabled(Button::Resume, paused_);
    toolbar_->setEnabled(Button::Pause, !paused_);
    toolbar_->setEnabled(Button::ZoomOut, zoomed_);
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

QPixmap XYPlot::picture() {
    // The toolbar is a control, not part of the measurement.
    const bool toolbarWasVisible = toolbar_->isVisible();
    toolbar_->hide();
    const QPixmap pixmap = view_->grab();
    toolbar_->setVisible(toolbarWasVisible);
    return pixmap;
}

void XYPlot::copyToClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setPixmap(picture());
}

void XYPlot::saveWithDialog() {
    const QString png = tr("PNG image (*.png)");
    const QString csv = tr("CSV data (*.csv)");
    QString filter = png;
    QString name = QFileDialog::getSaveFileName(this, tr("Save chart"), titleText() + ".png",
                                                png + ";;" + csv, &filter);
    if (name.isEmpty()) return;
    const bool asCsv = name.endsWith(".csv", Qt::CaseInsensitive) ||
                       (filter == csv && !name.endsWith(".png", Qt::CaseInsensitive));
    if (asCsv) {
        if (!name.endsWith(".csv", Qt::CaseInsensitive)) name += ".csv";
        saveCsv(name);
    } else {
        if (!name.endsWith(".png", Qt::CaseInsensitive)) name += ".png";
        savePng(name);
    }
}

bool XYPlot::savePng(const QString& fileName) {
    return picture().save(fileName, "PNG");
}

bool XYPlot::saveCsv(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    writeCsv(file);
    return file.error() == QFileDevice::NoError;
}

void XYPlot::writeCsv(QIODevice& device) const {
    QTextStream out(&device);
    const auto quoted = [](QString text) {
        if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')) return text;
        return QStringLiteral("\"") + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
    };
    out << "channel,title,x,y\n";
    for (const auto& t : channels_) {
        const XYPlotChannel& c = *t->channel;
        const QString head = quoted(c.name()) + u',' + quoted(c.title()) + u',';
        for (const QPointF& p : c.points()) {
            // Enough digits to read the doubles back exactly.
            out << head << QString::number(p.x(), 'g', 17) << u','
                << QString::number(p.y(), 'g', 17) << u'\n';
        }
    }
}

void XYPlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The legend's height decides how many columns it needs.
    refreshDecorations();
}
