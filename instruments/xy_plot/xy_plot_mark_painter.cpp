#include "instruments/xy_plot/xy_plot_mark_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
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
// Twice a trace's one pixel, and dashed, to read apart from the channels it is compared with.
constexpr double kCurveWidth = 2.0;
// Between a label's text and its box, and between the box and its line.
constexpr double kLabelPad = 3.0;
constexpr double kLabelGap = 2.0;
bool overlapsAny(const QRectF& box, const std::vector<QRectF>& taken) {
    const QRectF spaced = box.adjusted(-kLabelGap, 0, kLabelGap, 0);
    return std::any_of(taken.begin(), taken.end(),
                       [&](const QRectF& other) { return spaced.intersects(other); });
}

// A wide antialiased pen, dashed or not, is stroked into outlines segment by segment: some
// milliseconds a repaint for a curve of a thousand points. Closer than this to the curve given,
// in pixels, a line differs from it by nothing the eye sees, on screen or in a picture at twice
// the scale.
constexpr double kCurveTolerance = 0.2;

double cross(const QPointF& a, const QPointF& b) {
    return a.x() * b.y() - a.y() * b.x();
}

// The edges of the cone of directions from the origin that pass within tolerance of v, whose
// length is more than tolerance: v turned either way by the angle whose sine is their ratio.
std::pair<QPointF, QPointF> coneAbout(const QPointF& v, double length, double tolerance) {
    const double s = tolerance / length;
    const double c = std::sqrt(1.0 - s * s);
    return {{v.x() * c + v.y() * s, -v.x() * s + v.y() * c},
            {v.x() * c - v.y() * s, v.x() * s + v.y() * c}};
}

// The vertices of a polyline that keep it within tolerance of every point of the one given, in
// one pass (sleeve fitting): from the last vertex kept, the directions that pass that close to
// every point since form a cone, narrowed at each point; the point before the first that falls
// outside it, or that comes back nearer, is the next vertex.
QPolygonF thinned(const QPolygonF& run, double tolerance) {
    if (run.size() <= 2) return run;
    QPolygonF kept{run.front()};
    QPointF anchor = run.front();
    std::optional<QPointF> last;
    double reach = 0.0;
    QPointF lower;
    QPointF upper;
    for (qsizetype i = 1; i < run.size(); ++i) {
        const QPointF p = run[i];
        QPointF v = p - anchor;
        double length = std::hypot(v.x(), v.y());
        if (last) {
            if (length >= reach && cross(lower, v) >= 0.0 && cross(v, upper) >= 0.0) {
                const auto [pLower, pUpper] = coneAbout(v, length, tolerance);
                if (cross(lower, pLower) > 0.0) lower = pLower;
                if (cross(pUpper, upper) > 0.0) upper = pUpper;
                last = p;
                reach = length;
                continue;
            }
            kept << *last;
            anchor = *last;
            last.reset();
            v = p - anchor;
            length = std::hypot(v.x(), v.y());
        }
        // Too near the vertex to tell a direction: within tolerance of it already.
        if (!(length > tolerance)) continue;
        std::tie(lower, upper) = coneAbout(v, length, tolerance);
        last = p;
        reach = length;
    }
    if (last) kept << *last;
    // Where the curve ends, or meets the plot's edge, exactly.
    if (kept.back() != run.back()) kept << run.back();
    return kept;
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

std::vector<XYPlotCurveShape> XYPlotMarkPainter::curves(
    const std::vector<XYPlotCurve>& curves, const std::vector<XYPlotMarker>& markers,
    const std::vector<QRectF>& keepClear) const {
    std::vector<XYPlotCurveShape> shapes;
    if (curves.empty() || !(x_.length() > 0.0) || !(y_.length() > 0.0) || plot_.isEmpty())
        return shapes;
    const QFontMetricsF metrics(axisLabelsFont());
    const double lineHeight = std::ceil(metrics.height()) + 2.0;
    std::vector<QRectF> taken = keepClear;
    if (!markers.empty()) {
        for (const XYPlotMarkShape& marker : this->markers(markers, keepClear))
            if (!marker.labelBox.isEmpty()) taken.push_back(marker.labelBox);
    }
    for (const XYPlotCurve& curve : curves) {
        XYPlotCurveShape shape{{}, {}, curve.color, curve.label};
        QPolygonF run;
        const auto endRun = [&] {
            // A stretch of no length would show nothing but still carry the label.
            if (QPolygonF line = thinned(run, kCurveTolerance); !line.boundingRect().isNull())
                shape.runs.push_back(std::move(line));
            run.clear();
        };
        for (std::size_t i = 0; i + 1 < curve.points.size(); ++i) {
            const auto segment = clipSegment(curve.points[i], curve.points[i + 1], x_, y_);
            if (!segment) {
                endRun();
                continue;
            }
            // Segments that meet inside the view make one polyline, so that its dashes and its
            // joins run on through their common point.
            if (segment->cutAtFrom) endRun();
            if (run.isEmpty()) run << toPixels(segment->from);
            run << toPixels(segment->to);
            if (segment->cutAtTo) endRun();
        }
        endRun();
        if (shape.runs.empty()) continue;
        if (!curve.label.isEmpty()) {
            QPointF top = shape.runs.front().front();
            for (const QPolygonF& r : shape.runs) {
                for (const QPointF& p : r)
                    if (p.y() < top.y()) top = p;
            }
            const QSizeF size(std::ceil(metrics.horizontalAdvance(curve.label)) + 2 * kLabelPad,
                              lineHeight);
            const QRectF inside = plot_.adjusted(1.0, 1.0, -1.0, -1.0);
            const auto keptInside = [&](QRectF box) {
                box.moveLeft(
                    std::max(inside.left(), std::min(box.left(), inside.right() - size.width())));
                box.moveTop(
                    std::max(inside.top(), std::min(box.top(), inside.bottom() - size.height())));
                return box;
            };
            // Above its highest point, where nothing of the curve runs; beside it, right or
            // else left, where that point is at the top of the plot.
            const double clearance = kCurveWidth / 2.0 + kLabelGap;
            QRectF box(QPointF(top.x() - size.width() / 2.0, top.y() - clearance - size.height()),
                       size);
            if (box.top() < inside.top()) {
                box.moveTopLeft({top.x() + clearance, top.y() - size.height() / 2.0});
                if (box.right() > inside.right()) box.moveRight(top.x() - clearance);
            }
            box = keptInside(box);
            // Stepped down past what it would cover, but never out of the plot.
            while (overlapsAny(box, taken) && box.bottom() + lineHeight <= inside.bottom())
                box.translate(0.0, lineHeight);
            taken.push_back(box);
            shape.labelBox = box;
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

void XYPlotMarkPainter::paint(QPainter& painter, const std::vector<XYPlotLevel>& levels,
                              const std::vector<XYPlotMarker>& markers,
                              const std::vector<XYPlotRay>& rays,
                              const std::vector<XYPlotCurve>& curves,
                              const std::vector<QRectF>& keepClear, XYPlotTheme theme) const {
    const std::vector<XYPlotMarkShape> levelShapes = this->levels(levels);
    const std::vector<XYPlotCurveShape> curveShapes = this->curves(curves, markers, keepClear);
    const std::vector<XYPlotMarkShape> rayShapes = this->rays(rays);
    const std::vector<XYPlotMarkShape> markerShapes = this->markers(markers, keepClear);
    if (levelShapes.empty() && curveShapes.empty() && rayShapes.empty() && markerShapes.empty())
        return;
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
    for (const XYPlotCurveShape& s : curveShapes) {
        p.setPen(QPen(readableColour(s.color, theme), kCurveWidth, Qt::DashLine, Qt::FlatCap,
                      Qt::RoundJoin));
        for (const QPolygonF& run : s.runs)
            p.drawPolyline(run);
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
    const auto paintLabel = [&](const QRectF& box, const QColor& color, const QString& label) {
        if (box.isEmpty()) return;
        // Labels sit on the grid and the traces: a box of the background's colour under them
        // keeps them readable.
        p.fillRect(box, overlayColours(theme).markLabelBacking);
        p.setPen(readableColour(color, theme));
        p.drawText(box, Qt::AlignCenter, label);
    };
    for (const XYPlotMarkShape& s : levelShapes)
        paintLabel(s.labelBox, s.color, s.label);
    for (const XYPlotCurveShape& s : curveShapes)
        paintLabel(s.labelBox, s.color, s.label);
    for (const auto* shapes : {&rayShapes, &markerShapes}) {
        for (const XYPlotMarkShape& s : *shapes)
            paintLabel(s.labelBox, s.color, s.label);
    }
    p.restore();
}
