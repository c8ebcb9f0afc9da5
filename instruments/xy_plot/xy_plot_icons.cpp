/*
 * Draws the toolbar's icons with QPainter instead of loading image files. drawIcon paints one
 * button's symbol on a transparent 28 by 28 pixmap, scaled by two so that every shape is laid out
 * on a 14 by 14 grid. xyPlotIcon calls it twice: once with light ink for the Normal mode, and once
 * with dim ink and the accent colours suppressed for the Disabled mode. drawGlass draws the
 * magnifier shared by both zoom buttons.
 */
#include "instruments/xy_plot/xy_plot_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The lens is a ring of radius 4.2 around (6, 6). The thicker round-capped handle starts at (9.2,
// 9.2), just outside the ring, and runs to the grid's corner.
void drawGlass(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(6.0, 6.0), 4.2, 4.2);
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.2, 9.2), QPointF(13.0, 13.0));
}

QPixmap drawIcon(XYPlotButton button, const QColor& ink, bool muted) {
    // When muted, each accent colour is replaced by the ink, so a disabled play, pause or cursor
    // icon turns grey like the rest.
    const auto accent = [&](const QColor& c) { return muted ? ink : c; };
    QPixmap pixmap(28, 28);
    // The pixmap is cleared to transparent first, because a new QPixmap's contents are undefined.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 14 x 14 grid, rendered at twice the size for crisp scaling.
    p.scale(2.0, 2.0);
    const QPen thin(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (button) {
        case XYPlotButton::Resume: {
            QPainterPath tri;
            tri.moveTo(4, 2.5);
            tri.lineTo(12, 7);
            tri.lineTo(4, 11.5);
            tri.closeSubpath();
            p.fillPath(tri, accent(QColor(90, 230, 90)));
            break;
        }
        case XYPlotButton::Pause:
            p.fillRect(QRectF(3.5, 2.5, 2.6, 9), accent(QColor(250, 200, 60)));
            p.fillRect(QRectF(8, 2.5, 2.6, 9), accent(QColor(250, 200, 60)));
            break;
        // The minus sign spans the lens's centre from x 4 to 8. ZoomIn draws the same sign and
        // adds a vertical bar over it to make a plus.
        case XYPlotButton::ZoomOut:
            drawGlass(p, ink);
            p.setPen(QPen(ink, 1.3));
            p.drawLine(QPointF(4.0, 6.0), QPointF(8.0, 6.0));
            break;
        case XYPlotButton::ZoomIn:
            drawGlass(p, ink);
            p.setPen(QPen(ink, 1.3));
            p.drawLine(QPointF(4.0, 6.0), QPointF(8.0, 6.0));
            p.drawLine(QPointF(6.0, 4.0), QPointF(6.0, 8.0));
            break;
        // A dashed selection rectangle, with an arrow whose two short strokes both meet at its
        // head (12.5, 12.5).
        case XYPlotButton::ZoomBox:
            p.setPen(QPen(ink, 1.2, Qt::DashLine));
            p.drawRect(QRectF(1.5, 1.5, 8, 7));
            p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(7.5, 7), QPointF(12.5, 12.5));
            p.drawLine(QPointF(12.5, 12.5), QPointF(12.5, 9.5));
            p.drawLine(QPointF(12.5, 12.5), QPointF(9.5, 12.5));
            break;
        case XYPlotButton::Cursor:
            p.setPen(QPen(accent(QColor(90, 200, 255)), 1.4));
            p.drawLine(QPointF(7, 1), QPointF(7, 13));
            p.setPen(thin);
            // The vertical line at x 7 crosses this trace at its vertex (7, 8), where the filled
            // dot below is drawn.
            p.drawPolyline(QPolygonF(
                {QPointF(1, 11), QPointF(4, 6), QPointF(7, 8), QPointF(10, 3), QPointF(13, 5)}));
            p.setBrush(accent(QColor(90, 200, 255)));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(7, 8), 1.6, 1.6);
            break;
        case XYPlotButton::Edit: {
            p.setPen(thin);
            p.drawLine(QPointF(2, 12), QPointF(4.5, 11.5));
            QPainterPath pencil;
            pencil.moveTo(2, 12);
            pencil.lineTo(2.5, 9.5);
            pencil.lineTo(10, 2);
            pencil.lineTo(12, 4);
            pencil.lineTo(4.5, 11.5);
            pencil.closeSubpath();
            p.drawPath(pencil);
            break;
        }
        case XYPlotButton::Copy:
            p.setPen(thin);
            // The fill is a fixed grey rather than the ink. The second rectangle is drawn after
            // the first, so it covers the first one's lower right part like a sheet on top.
            p.setBrush(QColor(60, 60, 66));
            p.drawRect(QRectF(1.5, 1.5, 7, 8));
            p.drawRect(QRectF(5.5, 4.5, 7, 8));
            break;
        case XYPlotButton::Save:
            p.setPen(thin);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(1.5, 1.5, 11, 11), 1, 1);
            // The filled top block uses the ink itself, so it dims along with the outline in the
            // disabled icon.
            p.fillRect(QRectF(4, 1.5, 6, 4), ink);
            p.drawRect(QRectF(3.5, 8, 7, 4.5));
            break;
    }
    return pixmap;
}

}  // namespace

QIcon xyPlotIcon(XYPlotButton button) {
    QIcon icon;
    // Only the Normal and Disabled modes get pixmaps; QIcon picks from these for any other mode.
    icon.addPixmap(drawIcon(button, QColor(225, 225, 230), false), QIcon::Normal);
    icon.addPixmap(drawIcon(button, QColor(100, 100, 106), true), QIcon::Disabled);
    return icon;
}
