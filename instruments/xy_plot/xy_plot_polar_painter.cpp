#include "instruments/xy_plot/xy_plot_polar_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "instruments/scale_ticks.h"
#include "instruments/xy_plot/xy_plot_clip.h"
#include "instruments/xy_plot/xy_plot_style.h"

namespace {

// Between a label's text and its box, and between a label and its ring.
constexpr double kLabelPad = 2.0;
constexpr double kLabelGap = 2.0;
// The chords that draw a ring stray from it by no more than this, in pixels.
constexpr double kSagitta = 0.2;
constexpr int kFewestChords = 8;
constexpr int kMostChords = 4000;
constexpr int kFewestRings = 2;
// Places tried for a label before it is left out.
constexpr int kLabelTries = 3;
constexpr int kMostRings = 12;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

bool overlapsAny(const QRectF& box, const std::vector<QRectF>& taken) {
    const QRectF spaced = box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
    return std::any_of(taken.begin(), taken.end(),
                       [&](const QRectF& other) { return spaced.intersects(other); });
}

QPointF unit(const QPointF& v) {
    const double length = std::hypot(v.x(), v.y());
    if (!(length > 0.0) || !std::isfinite(length)) return {};
    return v / length;
}

// Half the extent of a box of this size along a direction on screen.
double halfExtent(const QSizeF& size, const QPointF& direction) {
    return (std::abs(direction.x()) * size.width() + std::abs(direction.y()) * size.height()) / 2.0;
}

// The nearest and farthest distances from the origin to the points of a view.
std::pair<double, double> distancesOf(AxisSpan x, AxisSpan y) {
    // Not std::clamp: a span whose ends came reversed must not be undefined behaviour.
    const double nx = std::max(x.min, std::min(0.0, x.max));
    const double ny = std::max(y.min, std::min(0.0, y.max));
    const double fx = std::max(std::abs(x.min), std::abs(x.max));
    const double fy = std::max(std::abs(y.min), std::abs(y.max));
    return {std::hypot(nx, ny), std::hypot(fx, fy)};
}

// The angles, in radians, under which the view is seen from the origin: a whole turn where it
// holds the origin.
std::pair<double, double> anglesOf(AxisSpan x, AxisSpan y) {
    if (x.min <= 0.0 && x.max >= 0.0 && y.min <= 0.0 && y.max >= 0.0)
        return {0.0, 2.0 * std::numbers::pi};
    // Measured from the direction of the view's centre, the corners lie within half a turn.
    const double centre = std::atan2(y.centre(), x.centre());
    double lo = 0.0;
    double hi = 0.0;
    for (double cx : {x.min, x.max}) {
        for (double cy : {y.min, y.max}) {
            double a = std::atan2(cy, cx) - centre;
            a = std::remainder(a, 2.0 * std::numbers::pi);
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
    }
    return {centre + lo, centre + hi};
}

}  // namespace

XYPlotPolarPainter::XYPlotPolarPainter(const QRectF& plot, AxisSpan x, AxisSpan y)
    : plot_(plot), x_(x), y_(y) {}

QPointF XYPlotPolarPainter::toPixels(const QPointF& value) const {
    return {plot_.left() + (value.x() - x_.min) / x_.length() * plot_.width(),
            plot_.bottom() - (value.y() - y_.min) / y_.length() * plot_.height()};
}

XYPlotPolarShapes XYPlotPolarPainter::shapes(const XYPlotPolarGrid& grid,
                                             const std::vector<QRectF>& keepClear) const {
    XYPlotPolarShapes shapes;
    if (!(x_.length() > 0.0) || !(y_.length() > 0.0) || !std::isfinite(x_.length()) ||
        !std::isfinite(y_.length()) || plot_.isEmpty()) {
        return shapes;
    }
    std::vector<QRectF> taken = keepClear;
    // The spokes' labels first: they name the directions, the rings' only repeat the axes.
    shapes.spokes = spokes(grid, taken);
    shapes.rings = rings(grid, shapes.spokes, shapes.ringStep, taken);
    return shapes;
}

std::vector<XYPlotPolarSpoke> XYPlotPolarPainter::spokes(const XYPlotPolarGrid& grid,
                                                         std::vector<QRectF>& taken) const {
    std::vector<XYPlotPolarSpoke> spokes;
    double first = grid.firstDegrees;
    double last = grid.lastDegrees;
    const double step = grid.spokeStepDegrees;
    if (!std::isfinite(first) || !std::isfinite(last) || !(step > 0.0) || !std::isfinite(step))
        return spokes;
    if (last < first) std::swap(first, last);
    const double count = std::floor((last - first) / step + 1e-9) + 1.0;
    if (!(count <= kMostSpokes)) return spokes;
    const QFontMetricsF metrics(axisLabelsFont());
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // first + i step, not a running sum, so that the labels read round.
        const double degrees = first + i * step;
        const QPointF d(std::cos(radians(degrees)), std::sin(radians(degrees)));
        double enter = 0.0;
        double leave = std::numeric_limits<double>::infinity();
        if (!clipTo(0.0, d.x(), x_, enter, leave) || !clipTo(0.0, d.y(), y_, enter, leave) ||
            !(enter < leave) || !std::isfinite(leave)) {
            continue;
        }
        const QPointF from = toPixels(enter * d);
        const QPointF to = toPixels(leave * d);
        if (!isFinite(from) || !isFinite(to)) continue;
        XYPlotPolarSpoke spoke{degrees, scaleLabel(degrees, step) + u'°', QLineF(from, to), {}};
        // On the spoke at its outer end, inside the plot, where the line leads the eye to it;
        // a label in the way (a crowded corner, the status tag) sends it back along the spoke
        // by its own length, a few times at most.
        const QPointF u = unit(to - from);
        const QSizeF size(std::ceil(metrics.horizontalAdvance(spoke.label)) + 2 * kLabelPad,
                          std::ceil(metrics.height()));
        const double half = halfExtent(size, u);
        for (int back = 0; back < kLabelTries; ++back) {
            const double fromEnd = half + 1.0 + back * (2.0 * half + kLabelGap);
            // A spoke too short to carry its label keeps none.
            if (fromEnd + half > QLineF(from, to).length()) break;
            QRectF box(QPointF(), size);
            box.moveCenter(to - u * fromEnd);
            // Kept inside the plot; a plot smaller than the label fails the test below rather
            // than giving std::clamp bounds the wrong way round.
            box.moveLeft(std::max(plot_.left() + 1.0,
                                  std::min(box.left(), plot_.right() - 1.0 - size.width())));
            box.moveTop(std::max(plot_.top() + 1.0,
                                 std::min(box.top(), plot_.bottom() - 1.0 - size.height())));
            if (plot_.contains(box) && !overlapsAny(box, taken)) {
                spoke.labelBox = box;
                taken.push_back(box);
                break;
            }
        }
        spokes.push_back(std::move(spoke));
    }
    return spokes;
}

std::vector<XYPlotPolarRing> XYPlotPolarPainter::rings(const XYPlotPolarGrid& grid,
                                                       const std::vector<XYPlotPolarSpoke>& spokes,
                                                       double& step,
                                                       std::vector<QRectF>& taken) const {
    std::vector<XYPlotPolarRing> rings;
    step = 0.0;
    const auto [nearest, farthest] = distancesOf(x_, y_);
    // Pixels per unit: alike across and up while the scales are equal; the finer of the two
    // otherwise, so that no chord shows.
    const double perUnit = std::max(plot_.width() / x_.length(), plot_.height() / y_.length());
    const double reach = farthest - nearest;
    if (!(reach > 0.0) || !std::isfinite(reach)) return rings;
    const double across = std::min(plot_.width() / x_.length(), plot_.height() / y_.length());
    const int wanted = static_cast<int>(
        std::clamp(reach * across / kRingSpacing, double(kFewestRings), double(kMostRings)));
    step = niceTickInterval(reach, wanted);
    const std::vector<ScaleTick> radii = scaleTicks(nearest, farthest, step);
    const auto [fromAngle, toAngle] = anglesOf(x_, y_);
    const QFontMetricsF metrics(axisLabelsFont());
    // The rings' labels stand along the first spoke in view, on the side of the next ones (of
    // the earlier ones for the last spoke); without a spoke in view the rings go unlabelled.
    const double labelled = spokes.empty() ? 0.0 : spokes.front().degrees;
    const bool lastSpoke = !spokes.empty() &&
                           labelled == std::max(grid.firstDegrees, grid.lastDegrees) &&
                           grid.firstDegrees != grid.lastDegrees;
    const double towardsOthers = lastSpoke ? -1.0 : 1.0;
    const QPointF along(std::cos(radians(labelled)), std::sin(radians(labelled)));
    const QPointF aside = towardsOthers * QPointF(-along.y(), along.x());
    const QPointF u =
        unit({along.x() * plot_.width() / x_.length(), -along.y() * plot_.height() / y_.length()});
    const QPointF n =
        unit({aside.x() * plot_.width() / x_.length(), -aside.y() * plot_.height() / y_.length()});
    for (const ScaleTick& tick : radii) {
        const double r = tick.value;
        // The origin is a point, not a ring.
        if (!(r > step * 1e-9)) continue;
        XYPlotPolarRing ring{r, tick.label, {}, {}};
        const double chord = 2.0 * std::sqrt(2.0 * kSagitta / (r * perUnit));
        const int chords = static_cast<int>(std::clamp(std::ceil((toAngle - fromAngle) / chord),
                                                       double(kFewestChords), double(kMostChords)));
        ring.arc.reserve(chords + 1);
        for (int i = 0; i <= chords; ++i) {
            const double a = fromAngle + (toAngle - fromAngle) * i / chords;
            ring.arc << toPixels({r * std::cos(a), r * std::sin(a)});
        }
        const QPointF at = toPixels(r * along);
        const QSizeF size(std::ceil(metrics.horizontalAdvance(ring.label)) + 2 * kLabelPad,
                          std::ceil(metrics.height()));
        // Just outside the ring, or where that leaves the plot (the outermost ring in a
        // corner), just inside it.
        for (const double outwards : {1.0, -1.0}) {
            if (spokes.empty() || !isFinite(at)) break;
            QRectF box(QPointF(), size);
            box.moveCenter(at + outwards * u * (halfExtent(size, u) + kLabelGap) +
                           n * (halfExtent(size, n) + kLabelGap));
            if (plot_.contains(box) && !overlapsAny(box, taken)) {
                ring.labelBox = box;
                taken.push_back(box);
                break;
            }
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

void XYPlotPolarPainter::paint(QPainter& painter, const XYPlotPolarGrid& grid, const QPen& gridPen,
                               const QColor& labelColor,
                               const std::vector<QRectF>& keepClear) const {
    const XYPlotPolarShapes s = shapes(grid, keepClear);
    if (s.rings.empty() && s.spokes.empty()) return;
    QPainter& p = painter;
    p.save();
    // No line runs through a label: the labels are cut out of the plot the lines may cover.
    QPainterPath lines;
    lines.addRect(plot_);
    QPainterPath labels;
    for (const XYPlotPolarSpoke& spoke : s.spokes) {
        if (!spoke.labelBox.isEmpty()) labels.addRect(spoke.labelBox);
    }
    for (const XYPlotPolarRing& ring : s.rings) {
        if (!ring.labelBox.isEmpty()) labels.addRect(ring.labelBox);
    }
    p.setClipPath(lines.subtracted(labels));
    p.setBrush(Qt::NoBrush);
    p.setPen(gridPen);
    for (const XYPlotPolarRing& ring : s.rings)
        p.drawPolyline(ring.arc);
    for (const XYPlotPolarSpoke& spoke : s.spokes)
        p.drawLine(spoke.line);
    p.setClipRect(plot_);
    p.setFont(axisLabelsFont());
    p.setPen(labelColor);
    const auto label = [&](const QRectF& box, const QString& text) {
        if (box.isEmpty()) return;
        p.drawText(box, Qt::AlignCenter, text);
    };
    for (const XYPlotPolarSpoke& spoke : s.spokes)
        label(spoke.labelBox, spoke.label);
    for (const XYPlotPolarRing& ring : s.rings)
        label(ring.labelBox, ring.label);
    p.restore();
}
