#pragma once

#include <QObject>
#include <Qt>

class QCategoryAxis;

// A range of one axis, in axis units.
struct AxisSpan {
    double min;
    double max;
    double length() const { return max - min; }
    double centre() const { return (min + max) / 2.0; }
    bool operator==(const AxisSpan&) const = default;
};

// One value axis of an XYPlot. Qt's own value axis labels its ticks by adding the interval over
// and over, which prints "-2.77556e-17" or "-0.0" where a zero belongs; this one places the
// graduations itself (round intervals, labels computed from whole multiples) on a category axis
// whose labels sit on the values.
class XYPlotAxis : public QObject {
    Q_OBJECT

public:
    XYPlotAxis(Qt::Orientation orientation, QObject* parent = nullptr);

    QCategoryAxis* axis() const { return axis_; }
    double min() const { return min_; }
    double max() const { return max_; }
    AxisSpan span() const { return {min_, max_}; }
    double tickInterval() const { return interval_; }

    // Orders a reversed span and widens one too narrow to label (see legible()); a non-finite
    // bound leaves the range as it was.
    void setRange(AxisSpan span);
    // Length of the axis on screen, which decides how many graduations fit.
    void setPixelLength(double pixels);

    // The span within +-1e300 and at least smallestSpanAt() wide, so that every graduation is a
    // distinct double with a label of its own.
    static AxisSpan legible(AxisSpan span);
    // The narrowest span legible() lets through around a value: a 1e-12 part of its magnitude.
    static double smallestSpanAt(double value);
    // The span widened to whole graduations at this axis' length, for a scale that starts and
    // ends on a labelled tick.
    AxisSpan widenToTicks(AxisSpan span) const;
    int maxTicks() const;

    // Whether a scale over span, at this axis' length, shows every label whole: none running
    // into its neighbour or out of the chart.
    bool labelsFit(AxisSpan span) const;

private:
    struct Scale {
        double interval;
        bool labelsFit;
    };
    // The round interval with the most graduations whose labels fit, or, when none does, the
    // one with the fewest graduations (two at least).
    Scale scaleFor(AxisSpan span) const;
    void relabel();

    Qt::Orientation orientation_;
    QCategoryAxis* axis_;
    double min_ = 0.0;
    double max_ = 1.0;
    double interval_ = 0.1;
    double pixels_ = 300.0;
};
