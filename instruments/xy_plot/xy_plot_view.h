#pragma once

#include <QChartView>
#include <QString>
#include <optional>
#include <vector>

#include "instruments/xy_plot/xy_plot_legend.h"
#include "instruments/xy_plot/xy_plot_mark_painter.h"
#include "instruments/xy_plot/xy_plot_marks.h"
#include "instruments/xy_plot/xy_plot_polar_grid.h"
#include "instruments/xy_plot/xy_plot_polar_painter.h"
#include "instruments/xy_plot/xy_plot_theme.h"

// The chart view of an XYPlot. On top of what Qt Charts draws it paints the owner's marks, the
// legend, the data cursor with its readout, the zoom box while it is dragged and a status tag;
// it turns mouse drags into zoom boxes and cursor moves, Ctrl + wheel into zoom steps, in axis
// units, and passes on clicks on the legend and the pointer's rests (the desktop's tooltip
// moments) for the point tip. A drag is the left button alone: another button pressed meanwhile
// calls it off.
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
    // The owner's markers, rays, levels and curves, in axis units; a change repaints.
    const std::vector<XYPlotMarker>& markers() const { return markers_; }
    void setMarkers(std::vector<XYPlotMarker> markers);
    const std::vector<XYPlotRay>& rays() const { return rays_; }
    void setRays(std::vector<XYPlotRay> rays);
    const std::vector<XYPlotLevel>& levels() const { return levels_; }
    void setLevels(std::vector<XYPlotLevel> levels);
    const std::vector<XYPlotCurve>& curves() const { return curves_; }
    void setCurves(std::vector<XYPlotCurve> curves);
    // Where they fall now, in view pixels: what is painted.
    std::vector<XYPlotMarkShape> markerShapes() const;
    std::vector<XYPlotMarkShape> rayShapes() const;
    std::vector<XYPlotMarkShape> levelShapes() const;
    std::vector<XYPlotCurveShape> curveShapes() const;
    // The polar graduation, under the owner's marks; none at first. A change repaints.
    const std::optional<XYPlotPolarGrid>& polarGrid() const { return polarGrid_; }
    void setPolarGrid(std::optional<XYPlotPolarGrid> grid);
    // Where its rings and spokes fall now, in view pixels: what is painted.
    XYPlotPolarShapes polarGridShapes() const;
    void setCursorShown(bool shown, double x, const QString& xText, std::vector<Reading> readings);
    // The readout box's first line, and its readings of the channels the legend does not list.
    QString cursorXText() const { return cursorXText_; }
    const std::vector<Reading>& readings() const { return readings_; }
    void setStatus(const QString& status);
    void setZoomBoxMode(bool on);
    bool zoomBoxMode() const { return zoomBoxMode_; }

    // While on, only the measurement is painted: no focus mark, no status tag. For pictures.
    void setExporting(bool exporting);
    // The colours of the legend, the cursor's readout and the marks.
    void setTheme(XYPlotTheme theme);
    // Where the status tag and the cursor's readout box stand, in view pixels; empty when not
    // shown. The two never overlap.
    QRectF statusRect() const;
    QRectF readoutRect() const;

    QPointF toValue(const QPointF& viewPoint) const;
    QPointF toView(const QPointF& value) const;

signals:
    void zoomBoxSelected(const QRectF& area);
    void cursorDragged(double x);
    // Ctrl + wheel over the plot: steps > 0 zoom in about the value under the pointer.
    void wheelZoomed(const QPointF& value, int steps);
    void legendEntryClicked(int entry);
    // The pointer rests at a place in the view, as long as a tooltip waits for.
    void pointTipWanted(const QPoint& viewPos);

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A zoom box or a cursor drag under way stops; the box zooms nowhere.
    void endDrag();
    void takePress(QMouseEvent* event);

    void paintCursor(QPainter& p) const;
    XYPlotMarkPainter markPainter() const;
    XYPlotPolarPainter polarPainter() const;
    // What marker labels keep clear of: the status tag, where it stands on screen, so that
    // pictures, which leave the tag out, place them alike.
    std::vector<QRectF> markLabelsKeepClear() const;
    // What the polar graduation's labels keep clear of besides: the rays' and the curves'
    // labels, which say more than a spoke's angle and are painted over the grid.
    std::vector<QRectF> gridLabelsKeepClear() const;
    // The cursor's x in view pixels; NaN when it stands outside the plot.
    double cursorPixel() const;
    std::vector<std::pair<QString, QColor>> readoutLines() const;

    XYPlotLegend legend_;
    bool legendShown_ = true;
    double legendTop_ = 22.0;
    double x0_ = 0.0, x1_ = 1.0, y0_ = 0.0, y1_ = 1.0;
    std::vector<XYPlotMarker> markers_;
    std::vector<XYPlotRay> rays_;
    std::vector<XYPlotLevel> levels_;
    std::vector<XYPlotCurve> curves_;
    std::optional<XYPlotPolarGrid> polarGrid_;
    bool cursorShown_ = false;
    bool cursorDragging_ = false;
    double cursorX_ = 0.0;
    QString cursorXText_;
    std::vector<Reading> readings_;
    QString status_;
    bool exporting_ = false;
    XYPlotTheme theme_ = XYPlotTheme::Dark;
    // Wheel turns in eighths of a degree, kept until they make a whole notch (fine-grained
    // wheels and touchpads send less).
    int wheelAngle_ = 0;
    bool zoomBoxMode_ = false;
    bool boxDragging_ = false;
    QPointF boxStart_;
    QPointF boxEnd_;
    // Buttons whose press went no further than this view: their double click and release stay
    // here too, so that Qt Charts never sees half a click.
    Qt::MouseButtons takenButtons_;
};
