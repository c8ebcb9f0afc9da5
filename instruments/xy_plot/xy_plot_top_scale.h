#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "instruments/xy_plot/xy_plot_axis.h"

class QCategoryAxis;

// A second graduation along the top of the plot, in other units than the x axis: value v of
// the scale stands at abscissa toAxis(v). Both maps are increasing over [first, last], the
// values the scale has; fromAxis undoes toAxis there.
struct XYPlotTopScaleUnits {
    QString title;
    std::function<double(double)> toAxis;
    std::function<double(double)> fromAxis;
    double first = 0.0;
    double last = 1.0;
    // The tick steps in the scale's units, coarsest first: the coarsest that still gives
    // kXYPlotTopScaleTicks ticks within the range shown is used, the finest when none does.
    std::vector<double> steps;
};

// How many ticks the top scale wants at least before it takes a finer step.
constexpr int kXYPlotTopScaleTicks = 4;

// One graduation of the top scale: where it stands in axis units, its value, its label.
struct XYPlotTopTick {
    double x = 0.0;
    double value = 0.0;
    QString label;
    bool operator==(const XYPlotTopTick&) const = default;
};

// The graduations of units over the shown abscissae, in increasing x: whole multiples of the
// chosen step within [first, last] whose abscissa lies in shown; labels are the values, with
// as many decimals as the step has. pixels is the length of the axis on screen: a tick whose
// label would run into the previous one's is left out, so that crowded ends (where toAxis
// flattens) stay readable. Bounded for any input: no more than a few hundred ticks.
std::vector<XYPlotTopTick> topScaleTicks(const XYPlotTopScaleUnits& units, AxisSpan shown,
                                         double pixels);

// The top scale of an XYPlot: a QCategoryAxis along the top whose labels sit on the ticks'
// abscissae, following the x axis' range. Added to the chart only while it has units, so a
// plot without one is laid out exactly as before.
class XYPlotTopScale : public QObject {
    Q_OBJECT

public:
    explicit XYPlotTopScale(QObject* parent = nullptr);
    ~XYPlotTopScale() override;

    QCategoryAxis* axis() const { return axis_; }
    const XYPlotTopScaleUnits& units() const { return units_; }
    void setUnits(XYPlotTopScaleUnits units);
    // The x axis' range and length on screen.
    void follow(AxisSpan shown, double pixels);
    const std::vector<XYPlotTopTick>& ticks() const { return ticks_; }

private:
    void relabel();

    QCategoryAxis* axis_;
    XYPlotTopScaleUnits units_;
    AxisSpan shown_{0.0, 1.0};
    double pixels_ = 300.0;
    std::vector<XYPlotTopTick> ticks_;
};
