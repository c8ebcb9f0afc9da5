#include "instruments/xy_plot/xy_plot_view.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "instruments/pixel_font.h"
#include "instruments/xy_plot/xy_plot_style.h"

namespace {

// The legend, the cursor readout and the status tag share the axis labels' type.
QFont tahoma(bool bold) {
    return pixelFont(QStringLiteral("Tahoma"), 11, bold);
}

}  // namespace

XYPlotView::XYPlotView(QChart* chart, QWidget* parent)
    : QChartView(chart, parent), legend_(tahoma(false), tahoma(true)) {
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(false);
    setRubberBand(QChartView::NoRubberBand);
    setFocusPolicy(Qt::StrongFocus);
}

void XYPlotView::setLegendShown(bool shown) {
    legendShown_ = shown;
    viewport()->update();
}

double XYPlotView::legendRoom() const {
    return std::max(40.0, height() - legendTop_ - 6.0);
}

QSizeF XYPlotView::legendSize() const {
    if (!legendShown_ || legend_.isEmpty()) return {0.0, 0.0};
    return legend_.boxSize(legendRoom());
}

QRectF XYPlotView::legendRect() const {
    const QSizeF s = legendSize();
    return QRectF(width() - 4.0 - s.width(), legendTop_, s.width(), s.height());
}

void XYPlotView::setValueRange(double x0, double x1, double y0, double y1) {
    x0_ = x0;
    x1_ = x1;
    y0_ = y0;
    y1_ = y1;
    viewport()->update();
}

void XYPlotView::setMarkers(std::vector<XYPlotMarker> markers) {
    // The owner may hand the same marks at every knob event: only a change is worth a repaint.
    if (markers == markers_) return;
    markers_ = std::move(markers);
    viewport()->update();
}

void XYPlotView::setRays(std::vector<XYPlotRay> rays) {
    if (rays == rays_) return;
    rays_ = std::move(rays);
    viewport()->update();
}

void XYPlotView::setLevels(std::vector<XYPlotLevel> levels) {
    if (levels == levels_) return;
    levels_ = std::move(levels);
    viewport()->update();
}

void XYPlotView::setCurves(std::vector<XYPlotCurve> curves) {
    if (curves == curves_) return;
    curves_ = std::move(curves);
    viewport()->update();
}

void XYPlotView::setPolarGrid(std::optional<XYPlotPolarGrid> grid) {
    if (grid == polarGrid_) return;
    polarGrid_ = grid;
    viewport()->update();
}

XYPlotPolarPainter XYPlotView::polarPainter() const {
    return XYPlotPolarPainter(chart()->plotArea(), {x0_, x1_}, {y0_, y1_});
}

XYPlotPolarShapes XYPlotView::polarGridShapes() const {
    if (!polarGrid_) return {};
    return polarPainter().shapes(*polarGrid_, gridLabelsKeepClear());
}

XYPlotMarkPainter XYPlotView::markPainter() const {
    return XYPlotMarkPainter(chart()->plotArea(), {x0_, x1_}, {y0_, y1_});
}

std::vector<QRectF> XYPlotView::gridLabelsKeepClear() const {
    std::vector<QRectF> boxes = markLabelsKeepClear();
    for (const XYPlotMarkShape& ray : rayShapes())
        if (!ray.labelBox.isEmpty()) boxes.push_back(ray.labelBox);
    for (const XYPlotCurveShape& curve : curveShapes())
        if (!curve.labelBox.isEmpty()) boxes.push_back(curve.labelBox);
    return boxes;
}

std::vector<QRectF> XYPlotView::markLabelsKeepClear() const {
    const QRectF tag = statusRect();
    if (tag.isEmpty()) return {};
    return {tag};
}

std::vector<XYPlotMarkShape> XYPlotView::markerShapes() const {
    return markPainter().markers(markers_, markLabelsKeepClear());
}

std::vector<XYPlotMarkShape> XYPlotView::rayShapes() const {
    return markPainter().rays(rays_);
}

std::vector<XYPlotMarkShape> XYPlotView::levelShapes() const {
    return markPainter().levels(levels_);
}

std::vector<XYPlotCurveShape> XYPlotView::curveShapes() const {
    return markPainter().curves(curves_, markers_, markLabelsKeepClear());
}

void XYPlotView::setCursorShown(bool shown, double x, const QString& xText,
                                std::vector<Reading> readings) {
    cursorShown_ = shown;
    cursorX_ = x;
    cursorXText_ = xText;
    readings_ = std::move(readings);
    viewport()->update();
}

void XYPlotView::setStatus(const QString& status) {
    status_ = status;
    viewport()->update();
}

void XYPlotView::setZoomBoxMode(bool on) {
    zoomBoxMode_ = on;
    boxDragging_ = false;
    viewport()->setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    viewport()->update();
}

void XYPlotView::setExporting(bool exporting) {
    exporting_ = exporting;
    viewport()->update();
}

void XYPlotView::setTheme(XYPlotTheme theme) {
    theme_ = theme;
    viewport()->update();
}

void XYPlotView::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    // The view paints through its viewport, which a focus change alone does not repaint.
    viewport()->update();
}

void XYPlotView::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    viewport()->update();
}

QPointF XYPlotView::toValue(const QPointF& viewPoint) const {
    const QRectF plot = chart()->plotArea();
    const QPointF scene = mapToScene(viewPoint.toPoint());
    const double fx = (scene.x() - plot.left()) / plot.width();
    const double fy = (plot.bottom() - scene.y()) / plot.height();
    return {x0_ + fx * (x1_ - x0_), y0_ + fy * (y1_ - y0_)};
}

QPointF XYPlotView::toView(const QPointF& value) const {
    const QRectF plot = chart()->plotArea();
    const double fx = (value.x() - x0_) / (x1_ - x0_);
    const double fy = (value.y() - y0_) / (y1_ - y0_);
    return mapFromScene(
        QPointF(plot.left() + fx * plot.width(), plot.bottom() - fy * plot.height()));
}

void XYPlotView::takePress(QMouseEvent* event) {
    takenButtons_.setFlag(event->button());
    event->accept();
}

void XYPlotView::endDrag() {
    if (boxDragging_) viewport()->update();
    boxDragging_ = false;
    cursorDragging_ = false;
}

void XYPlotView::mousePressEvent(QMouseEvent* event) {
    // A button held no longer lost its release to a popup's grab.
    takenButtons_ &= event->buttons();
    takenButtons_.setFlag(event->button(), false);
    if (boxDragging_ || cursorDragging_) {
        endDrag();
        // Another button calls the drag off, as it would a drag and drop; Qt Charts never saw the
        // drag begin, so this press is no business of its either. Without the left button held,
        // the drag's own release went astray and this press starts afresh.
        if (event->button() != Qt::LeftButton && event->buttons().testFlag(Qt::LeftButton)) {
            takePress(event);
            return;
        }
    }
    const QPointF scene = mapToScene(event->position().toPoint());
    if (event->button() == Qt::LeftButton && legendShown_ && !legend_.isEmpty()) {
        const QRectF legend = legendRect();
        if (legend.contains(event->position())) {
            const int entry = legend_.entryAt(event->position() - legend.topLeft(), legend.size());
            if (entry >= 0) emit legendEntryClicked(entry);
            takePress(event);
            return;
        }
    }
    if (event->buttons() == Qt::LeftButton && chart()->plotArea().contains(scene)) {
        if (zoomBoxMode_) {
            boxDragging_ = true;
            boxStart_ = boxEnd_ = event->position();
            takePress(event);
            return;
        }
        if (cursorShown_) {
            cursorDragging_ = true;
            emit cursorDragged(toValue(event->position()).x());
            takePress(event);
            return;
        }
    }
    // Qt Charts asks the item under a press which buttons it accepts without looking whether
    // there is one. While a button is held, the pointer's grab brings this view the presses of
    // other buttons wherever they happen, over another chart or outside the window, where the
    // scene has no item.
    if (itemAt(event->position().toPoint()) == nullptr) {
        takePress(event);
        return;
    }
    QChartView::mousePressEvent(event);
}

void XYPlotView::mouseDoubleClickEvent(QMouseEvent* event) {
    // It comes after the second press of the click, and goes where that press went.
    if (takenButtons_.testFlag(event->button())) {
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

void XYPlotView::mouseMoveEvent(QMouseEvent* event) {
    // The drag's release went astray (a popup took the pointer).
    if (!event->buttons().testFlag(Qt::LeftButton)) endDrag();
    if (boxDragging_) {
        boxEnd_ = event->position();
        viewport()->update();
        event->accept();
        return;
    }
    if (cursorDragging_) {
        emit cursorDragged(toValue(event->position()).x());
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

bool XYPlotView::viewportEvent(QEvent* event) {
    // The scene would answer a tooltip moment itself, with no tip, and so hide ours.
    if (event->type() == QEvent::ToolTip) {
        emit pointTipWanted(static_cast<QHelpEvent*>(event)->pos());
        return true;
    }
    return QChartView::viewportEvent(event);
}

void XYPlotView::wheelEvent(QWheelEvent* event) {
    const QPointF scene = mapToScene(event->position().toPoint());
    if (!event->modifiers().testFlag(Qt::ControlModifier) || !chart()->plotArea().contains(scene)) {
        // The plain wheel belongs to whatever scrolls around the chart.
        QChartView::wheelEvent(event);
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
    wheelAngle_ %= QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0) emit wheelZoomed(toValue(event->position()), steps);
}

void XYPlotView::mouseReleaseEvent(QMouseEvent* event) {
    const bool taken = takenButtons_.testFlag(event->button());
    takenButtons_ &= event->buttons();
    if (boxDragging_ && event->button() == Qt::LeftButton) {
        boxDragging_ = false;
        boxEnd_ = event->position();
        viewport()->update();
        const QRectF box = QRectF(boxStart_, boxEnd_).normalized();
        // A click without a drag is not a zoom request.
        if (box.width() >= 4 && box.height() >= 4) {
            const QPointF a = toValue(box.bottomLeft());
            const QPointF b = toValue(box.topRight());
            emit zoomBoxSelected(QRectF(QPointF(a.x(), a.y()), QPointF(b.x(), b.y())).normalized());
        }
        event->accept();
        return;
    }
    if (cursorDragging_ && event->button() == Qt::LeftButton) {
        cursorDragging_ = false;
        event->accept();
        return;
    }
    if (taken) {
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void XYPlotView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    QPainter& p = *painter;
    p.save();
    // The scene and the view coincide (the chart fills the view), so view pixels can be used.
    // The marks lie on the data, under everything that reads it; a plot without any paints
    // exactly what it painted before they existed. The polar graduation, in the look of the
    // grid and the labels of the x axis, lies under them all, and likewise only while set.
    if (polarGrid_) {
        const QList<QAbstractAxis*> axes = chart()->axes(Qt::Horizontal);
        if (!axes.isEmpty()) {
            polarPainter().paint(p, *polarGrid_, axes.front()->gridLinePen(),
                                 axes.front()->labelsColor(), gridLabelsKeepClear());
        }
    }
    if (!markers_.empty() || !rays_.empty() || !levels_.empty() || !curves_.empty()) {
        markPainter().paint(p, levels_, markers_, rays_, curves_, markLabelsKeepClear(), theme_);
    }
    if (legendShown_ && !legend_.isEmpty())
        legend_.paint(p, mapToScene(legendRect().toRect()).boundingRect(), theme_);
    if (cursorShown_) paintCursor(p);
    const QRectF plot = chart()->plotArea();
    if (!status_.isEmpty() && !exporting_) {
        p.setFont(tahoma(true));
        const QRectF tag = statusRect();
        p.setPen(QPen(QColor(250, 200, 60), 1.0));
        p.setBrush(QColor(40, 30, 0, 220));
        p.drawRect(tag);
        p.drawText(tag, Qt::AlignCenter, status_);
    }
    if (hasFocus() && !exporting_) {
        // Round the whole chart, in the selection colour: the keys go here.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(mapToScene(viewport()->rect()).boundingRect().adjusted(1, 1, -1, -1));
        p.setRenderHint(QPainter::Antialiasing, true);
    }
    if (boxDragging_) {
        const QRectF box = QRectF(mapToScene(boxStart_.toPoint()), mapToScene(boxEnd_.toPoint()))
                               .normalized()
                               .intersected(plot);
        p.setPen(QPen(QColor(255, 255, 255), 1.0, Qt::DashLine));
        p.setBrush(QColor(120, 170, 255, 50));
        p.drawRect(box);
    }
    p.restore();
}

QRectF XYPlotView::statusRect() const {
    if (status_.isEmpty()) return {};
    const QFontMetricsF fm(tahoma(true));
    const QRectF plot = chart()->plotArea();
    const double width = fm.horizontalAdvance(status_) + 8;
    return {plot.right() - width - 2, plot.top() + 3, width, fm.height() + 2};
}

double XYPlotView::cursorPixel() const {
    const QRectF plot = chart()->plotArea();
    if (!(x1_ > x0_)) return std::nan("");
    const double px = plot.left() + (cursorX_ - x0_) / (x1_ - x0_) * plot.width();
    if (px < plot.left() - 0.5 || px > plot.right() + 0.5) return std::nan("");
    return px;
}

std::vector<std::pair<QString, QColor>> XYPlotView::readoutLines() const {
    // The x value, then the readings the legend does not already show.
    std::vector<std::pair<QString, QColor>> lines{{cursorXText_, overlayColours(theme_).cursor}};
    for (const Reading& r : readings_) {
        lines.emplace_back(r.title.isEmpty() ? r.value : r.title + QStringLiteral(": ") + r.value,
                           r.color);
    }
    return lines;
}

QRectF XYPlotView::readoutRect() const {
    const double px = cursorPixel();
    if (!cursorShown_ || std::isnan(px)) return {};
    const QFontMetricsF fm(tahoma(false));
    double w = 0;
    const auto lines = readoutLines();
    for (const auto& l : lines)
        w = std::max(w, fm.horizontalAdvance(l.first));
    // A little slack on the right: an SVG viewer sets the text with its own, wider metrics.
    const QSizeF size(std::ceil(w) + 12, static_cast<double>(lines.size()) * fm.height() + 4);
    const QRectF plot = chart()->plotArea();
    double left = px + 4;
    if (left + size.width() > plot.right()) left = px - 4 - size.width();
    QRectF box(QPointF(left, plot.top() + 3), size);
    // Below the status tag where they would meet; placed so on screen and in pictures alike,
    // which leave the tag out.
    const QRectF tag = statusRect();
    if (!tag.isEmpty() && box.intersects(tag)) box.moveTop(tag.bottom() + 3);
    return box;
}

void XYPlotView::paintCursor(QPainter& p) const {
    const QRectF plot = chart()->plotArea();
    const double px = cursorPixel();
    if (std::isnan(px)) return;
    const XYPlotOverlayColours& colours = overlayColours(theme_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colours.cursor, 1.0));
    p.drawLine(QPointF(std::round(px), plot.top()), QPointF(std::round(px), plot.bottom()));
    p.setRenderHint(QPainter::Antialiasing, true);

    p.setFont(tahoma(false));
    const QFontMetricsF fm(p.font());
    const QRectF box = readoutRect();
    p.setPen(QPen(colours.cursor, 1.0));
    p.setBrush(colours.readoutFill);
    p.drawRect(box);
    double y = box.top() + 2;
    for (const auto& l : readoutLines()) {
        p.setPen(l.second);
        p.drawText(QRectF(box.left() + 4, y, box.width() - 8, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, l.first);
        y += fm.height();
    }
}
