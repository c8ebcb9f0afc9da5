/*
 * Builds the plot widget: a styled QChart with a bottom and a left axis, shown in an XYPlotView
 * that fills the widget, with a toolbar floating over the view. The toolbar's buttons, the view's
 * zoom box and cursor drag, and the chart's plot-area changes are routed to the plot's slots.
 * Range setters store a preset and refit the axes; the title and axis accessors pass straight
 * through to the chart and axes.
 */
#include "xy_plot.h"

#include <QCategoryAxis>
#include <QChart>
#include <QVBoxLayout>

#include "xy_plot_axis.h"
#include "xy_plot_style.h"
#include "xy_plot_toolbar.h"
#include "xy_plot_trace.h"
#include "xy_plot_view.h"

XYPlot::XYPlot(QWidget* parent) : QWidget(parent) {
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

    // Parented to the view rather than put in the layout, so it floats over the chart at (5, 3).
    toolbar_ = new XYPlotToolbar(view_);
    toolbar_->move(5, 3);
    connect(toolbar_, &XYPlotToolbar::triggered, this, &XYPlot::onToolbar);
    connect(view_, &XYPlotView::zoomBoxSelected, this, [this](const QRectF& area) {
        zoomTo(area);
        // One box per activation: the mode switches off after each selection.
        setZoomBoxMode(false);
    });
    connect(view_, &XYPlotView::cursorDragged, this, &XYPlot::setCursorX);
    connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        // The axes learn the plot's pixel size before the range is passed to the view.
        xAxis_->setPixelLength(plot.width());
        yAxis_->setPixelLength(plot.height());
        passRangeToView();
    });

    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);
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
    chart_->setTitle(text);
}

bool XYPlot::buttonShown(Button button) const {
    return toolbar_->buttonShown(button);
}

void XYPlot::setButtonShown(Button button, bool show) {
    toolbar_->setButtonShown(button, show);
    refreshDecorations();
}

// Each range setter stores its preset and refits the axes at once.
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

// The XYPlotView, handed out as its QChartView base.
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
