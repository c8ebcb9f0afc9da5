#include "instruments/xy_plot/xy_plot_mark_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "instruments/xy_plot/xy_plot_clip.h"
#include "instruments/xy_plot/xy_plot_style.h"

namespace {

// A marker's line is two pixels wide, centred on a whole pixel: it covers two columns fully,
// on screen and in pictures at twice the scale, and reads apart from the one-pixel cursor.
constexpr double kMarkerWidth = 2.0;
constexpr double kRayWidth = 1.5;
// Like a marker's line, on whole pixels, so that a level at the plot's edge still shows whole.
constexpr double kLevelWidth = 2.0;
// Between a label's text and its box, and between the box and its line.
constexpr double kLabelPad = 3.0;
constexpr double kLabelGap = 2.0;
bool overlapsAny(const QRectF& box, const std::vector<QRectF>& taken) {
    const QRectF spaced = box.adjusted(-kLabelGap, 0, kLabelGap, 0);
    return std::any_of(taken.begin(), taken.end(),
                       [&](const QRectF& other) { return spaced.intersects(other); });
}

}  // namespace

XYPlotMarkPainter::XYPlotMarkPainter(const QRectF& plot, AxisSpan x, AxisSpan y)
    : plot_(plot), x_(x), y_(y) {}

QPointF XYPlotMarkPainter::toPixels(const QPointF& value) const {
    return {plot_.left() + (value.x() - x_.min) / x_.length() * plot_.width(),
            plot_.bottom() - (value.y() - y_.min) / y_.length() * plot_.height()};
}

std::vector<XYPlotMarkShape> XYPlotMarkPainter::markers(
    const std::vector<XYPlotMarker>& markers, const std::vector<QRectF>& keepClear) const {
    std::vector<XYPlotMarkShape> shapes;
    const double leftmost = std::ceil(plot_.left()) + kMarkerWidth / 2.0;
    const double rightmost = std::floor(plot_.right()) - kMarkerWidth / 2.0;
    if (!(x_.length() > 0.0) || !(leftmost <= rightmost)) return shapes;
    const QFontMetricsF metrics(axisLabelsFont());
    const double lineHeight = std::ceil(metrics.height()) + 2.0;
    std::vector<QRectF> taken = keepClear;
    // How many lines the boxes taken can block between them: as many steps down find a free
    // one.
    const auto linesBlocked = [&] {
        double lines = 0;
        for (const QRectF& box : taken)
            lines += std::ceil(box.height() / lineHeight) + 1;
        return lines;
    };
    for (const XYPlotMarker& marker : markers) {
        if (!std::isfinite(marker.x)) continue;
        // Beyond the range shown a marker stands at that edge; clamped before it is scaled to
        // pixels, so that no x overflows on its way there.
        const double fraction = std::clamp((marker.x - x_.min) / x_.length(), 0.0, 1.0);
        const double at =
            std::clamp(std::round(plot_.left() + fraction * plot_.width()), leftmost, rightmost);
        XYPlotMarkShape shape{
            QLineF(at, plot_.top(), at, plot_.bottom()), {}, marker.color, marker.label};
        if (!marker.label.isEmpty()) {
            const QSizeF size(std::ceil(metrics.horizontalAdvance(marker.label)) + 2 * kLabelPad,
                              lineHeight);
            const double beside = kMarkerWidth / 2.0 + kLabelGap;
            double left = at + beside;
            // To the left where it would leave the plot on the right, if there is room there.
            if (left + size.width() > plot_.right() - 1.0 &&
                at - beside - size.width() >= plot_.left() + 1.0) {
                left = at - beside - size.width();
            }
            QRectF box(QPointF(left, plot_.top() + 2.0), size);
            const double steps = linesBlocked();
            for (int step = 0; step < steps && overlapsAny(box, taken); ++step)
                box.translate(0.0, lineHeight);
            taken.push_back(box);
            shape.labelBox = box;
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

std::vector<XYPlotMarkShape> XYPlotMarkPainter::levels(
    const std::vector<XYPlotLevel>& levels) const {
    std::vector<XYPlotMarkShape> shapes;
    // Too low a plot for a whole line would leave the clamp below no room.
    if (!(y_.length() > 0.0) || !(plot_.height() >= 2 * kLevelWidth + 2.0)) return shapes;
    const QFontMetricsF metrics(axisLabelsFont());
    for (const XYPlotLevel& level : levels) {
        if (!std::isfinite(level.y) || level.y < y_.min || level.y > y_.max) continue;
        const double at = std::clamp(std::round(toPixels({x_.min, level.y}).y()),
                                     std::ceil(plot_.top()) + kLevelWidth / 2.0,
                                     std::floor(plot_.bottom()) - kLevelWidth / 2.0);
        XYPlotMarkShape shape{
            QLineF(plot_.left(), at, plot_.right(), at), {}, level.color, level.label};
        if (!level.label.isEmpty()) {
            const QSizeF size(std::ceil(metrics.horizontalAdvance(level.label)) + 2 * kLabelPad,
                              std::ceil(metrics.height()) + 2.0);
            // Above the line, or below it where the line runs along the top of the plot.
            double top = at - kLevelWidth / 2.0 - kLabelGap - size.height();
            if (top < plot_.top() + 1.0) top = at + kLevelWidth / 2.0 + kLabelGap;
            shape.labelBox = QRectF(QPointF(plot_.left() + 4.0, top), size);
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

std::vector<XYPlotMarkShape> XYPlotMarkPainter::rays(const std::vector<XYPlotRay>& rays) const {
    std::vector<XYPlotMarkShape> shapes;
    if (!(x_.length() > 0.0) || !(y_.length() > 0.0) || plot_.isEmpty()) return shapes;
    const QFontMetricsF metrics(axisLabelsFont());
    for (const XYPlotRay& ray : rays) {
        const QPointF o = ray.origin;
        const QPointF d = ray.direction;
        if (!isFinite(o) || !isFinite(d) || (d.x() == 0.0 && d.y() == 0.0)) continue;
        // The stretch of o + t d, t >= 0, within the view, clipped in axis units: the pixels
        // are an affine image of them, so the same stretch is the one inside the plot area.
        double enter = 0.0;
        double leave = std::numeric_limits<double>::infinity();
        if (!clipTo(o.x(), d.x(), x_, enter, leave) || !clipTo(o.y(), d.y(), y_, enter, leave) ||
            !(enter < leave) || !std::isfinite(leave)) {
            continue;
        }
        const QPointF from = toPixels(o + enter * d);
        const QPointF to = toPixels(o + leave * d);
        if (!isFinite(from) || !isFinite(to)) continue;
        XYPlotMarkShape shape{QLineF(from, to), {}, ray.color, ray.label};
        // The direction on screen, from the direction in axis units and the scales of the axes.
        QPointF u(d.x() / x_.length() * plot_.width(), -d.y() / y_.length() * plot_.height());
        const double length = std::hypot(u.x(), u.y());
        if (!ray.label.isEmpty() && length > 0.0 && std::isfinite(length)) {
            u /= length;
            const QSizeF size(std::ceil(metrics.horizontalAdvance(ray.label)) + 2 * kLabelPad,
                              std::ceil(metrics.height()) + 2.0);
            // Back from where the ray leaves by the label's extent along it, and to its side
            // (above it, or right of an upright one) by the extent across it.
            QPointF across(-u.y(), u.x());
            if (across.y() > 0.0 || (across.y() == 0.0 && across.x() < 0.0)) across = -across;
            const double along =
                std::abs(u.x()) * size.width() / 2 + std::abs(u.y()) * size.height() / 2 + 4;
            const double aside = std::abs(across.x()) * size.width() / 2 +
                                 std::abs(across.y()) * size.height() / 2 + kLabelGap;
            const QPointF centre = to - u * along + across * aside;
            QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
            // Kept inside the plot, where the ray leaves it.
            box.moveLeft(std::max(plot_.left() + 1.0,
                                  std::min(box.left(), plot_.right() - 1.0 - size.width())));
            box.moveTop(std::max(plot_.top() + 1.0,
                                 std::min(box.top(), plot_.bottom() - 1.0 - size.height())));
            shape.labelBox = box;
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

void XYPlotMarkPainter::paint(QPainter& painter, const std::vector<XYPlotLevel>& levels,
                              const std::vector<XYPlotMarker>& markers,
                              const std::vector<XYPlotRay>& rays,
                              const std::vector<QRectF>& keepClear, XYPlotTheme theme) const {
    const std::vector<XYPlotMarkShape> levelShapes = this->levels(levels);
    const std::vector<XYPlotMarkShape> rayShapes = this->rays(rays);
    const std::vector<XYPlotMarkShape> markerShapes = this->markers(markers, keepClear);
    if (levelShapes.empty() && rayShapes.empty() && markerShapes.empty()) return;
    QPainter& p = painter;
    p.save();
    p.setClipRect(plot_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // Few lines, so pens of a real width, which scale with a picture, cost nothing worth saving.
    for (const XYPlotMarkShape& s : levelShapes) {
        p.setPen(QPen(readableColour(s.color, theme), kLevelWidth, Qt::DashLine, Qt::FlatCap));
        p.drawLine(s.line);
    }
    for (const XYPlotMarkShape& s : rayShapes) {
        p.setPen(QPen(readableColour(s.color, theme), kRayWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.line);
    }
    for (const XYPlotMarkShape& s : markerShapes) {
        p.setPen(QPen(readableColour(s.color, theme), kMarkerWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(s.line);
    }
    // The labels over every line, so that no other mark's line runs through one.
    p.setFont(axisLabelsFont());
    for (const auto* shapes : {&levelShapes, &rayShapes, &markerShapes}) {
        for (const XYPlotMarkShape& s : *shapes) {
            if (s.labelBox.isEmpty()) continue;
            // Labels sit on the grid and the traces: a box of the background's colour under
            // them keeps them readable.
            p.fillRect(s.labelBox, overlayColours(theme).markLabelBacking);
            p.setPen(readableColour(s.color, theme));
            p.drawText(s.labelBox, Qt::AlignCenter, s.label);
        }
    }
    p.restore();
}
