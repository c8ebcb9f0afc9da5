#pragma once

#include <QChartView>
#include <QString>
#include <vector>

#include "xy_plot_legend.h"

// The chart view of an XYPlot. On top of what Qt Charts draws it paints the legend, the data
// cursor with its readout, the zoom box while it is dragged and a status tag; it turns mouse drags
// into zoom boxes and cursor moves, in axis units.
class XYPlotView : public QChartView {
    Q_OBJECT

public:
    struct Reading {
        QString title;
        QColor color;
        QString value;
    };

    XYPlotView(QChart* chart, QWidget* parent = nullptr);

    XYPlotLegend& legend() { return legend_; }
    void setLegendShown(bool shown);
    QRectF legendRect() const;
    QSizeF legendSize() const;
    // Highest the legend may be.
    double legendRoom() const;
    void setLegendTop(double top) { legendTop_ = top; }

    void setValueRange(double x0, double x1, double y0, double y1);
    void setCursorShown(bool shown, double x, const QString& xText, std::vector<Reading> readings);
    void setStatus(const QString& status);
    void setZoomBoxMode(bool on);
    bool zoomBoxMode() const { return zoomBoxMode_; }

    // The focus mark round the chart; off while the chart is grabbed as a picture.
    void setFocusMarkShown(bool shown);

    QPointF toValue(const QPointF& viewPoint) const;
    QPointF toView(const QPointF& value) const;

signals:
    void zoomBoxSelected(const QRectF& area);
    void cursorDragged(double x);

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintCursor(QPainter& p) const;

    XYPlotLegend legend_;
    bool legendShown_ = true;
    double legendTop_ = 22.0;
    double x0_ = 0.0, x1_ = 1.0, y0_ = 0.0, y1_ = 1.0;
    bool cursorShown_ = false;
    bool cursorDragging_ = false;
    double cursorX_ = 0.0;
    QString cursorXText_;
    std::vector<Reading> readings_;
    QString status_;
    bool focusMarkShown_ = true;
    bool zoomBoxMode_ = false;
    bool boxDragging_ = false;
    QPointF boxStart_;
    QPointF boxEnd_;
};
