#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include "instruments/xy_plot/xy_plot_theme.h"

// One trace of an XYPlot. The channel only holds the points and the looks; the plot decides when
// the points reach the screen, so that a burst of addXY calls costs one repaint.
class XYPlotChannel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor lightColor READ lightColor WRITE setLightColor)
    Q_PROPERTY(bool visibleInLegend READ visibleInLegend WRITE setVisibleInLegend)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)

public:
    explicit XYPlotChannel(const QString& name, QObject* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);
    QString title() const { return title_; }
    // Cut to kXYPlotTextLimit (xy_plot_text.h), as every text the chart lays out.
    void setTitle(const QString& title);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    // The trace's colour in the light theme (xy_plot_theme.h), for paper; an invalid colour,
    // as at first, draws it in its own colour there too.
    QColor lightColor() const { return lightColor_; }
    void setLightColor(const QColor& color);
    // The colour the trace is drawn in, in a theme.
    QColor colorIn(XYPlotTheme theme) const;
    bool visibleInLegend() const { return visibleInLegend_; }
    void setVisibleInLegend(bool visible);
    // Whether the trace is drawn at all (the edit dialog switches it).
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    void clear();
    void addXY(double x, double y);
    int count() const { return static_cast<int>(points_.size()); }
    // Throws std::out_of_range naming the index and the count.
    QPointF point(int i) const;
    const QList<QPointF>& points() const { return points_; }

    // Index of the point whose abscissa lies nearest x among those within [lo, hi], the first
    // of equals; -1 when there is none. Readouts show that point, never a value between two.
    static qsizetype nearestTo(const QList<QPointF>& points, double x, double lo, double hi);

signals:
    void pointsChanged();
    void appearanceChanged();

private:
    QString name_;
    QString title_;
    QColor color_{Qt::red};
    QColor lightColor_;
    bool visibleInLegend_ = true;
    bool visible_ = true;
    QList<QPointF> points_;
};
