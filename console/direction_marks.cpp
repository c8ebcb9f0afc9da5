/*
 * Builds the target and jammer marks for the charts, and the degree scale along their top. For
 * each of the two sources, directionBin places a marker's line and polarStep gives the end of a
 * ray drawn from the origin. Both marks share the source's colour and translated label.
 */
#include "console/direction_marks.h"

#include <QCoreApplication>

#include "engine/array_geometry.h"
#include "engine/beamforming_engine.h"

namespace {

QString labelled(const char* who, double degrees) {
    // The angle is written with one decimal: 30 gives "cible 30.0°".
    return QCoreApplication::translate("DirectionMarks", who).arg(QString::number(degrees, 'f', 1));
}

}  // namespace

DirectionMarks directionMarks(double target, const QColor& targetColor, double jammer,
                              const QColor& jammerColor) {
    DirectionMarks marks;
    const struct {
        double degrees;
        QColor color;
        QString label;
    } sources[] = {
        {target, targetColor, labelled(QT_TRANSLATE_NOOP("DirectionMarks", "cible %1°"), target)},
        {jammer, jammerColor,
         labelled(QT_TRANSLATE_NOOP("DirectionMarks", "brouilleur %1°"), jammer)},
    };
    for (const auto& source : sources) {
        marks.markers.push_back({directionBin(source.degrees), source.color, source.label});
        const PolarStep step = polarStep(source.degrees);
        // Each ray starts at the polar chart's origin and ends at the step polarStep gives for
        // that angle.
        marks.rays.push_back(
            {QPointF(0.0, 0.0), QPointF(step.x, step.y), source.color, source.label});
    }
    return marks;
}

XYPlotTopScaleUnits degreeScale() {
    XYPlotTopScaleUnits scale;
    scale.title = QCoreApplication::translate("DirectionMarks", "angle (°)");
    // The scale spans 0 to 90 degrees. directionBin places each angle on the bin axis, and
    // binAngleDegrees reads it back.
    scale.toAxis = directionBin;
    scale.fromAxis = binAngleDegrees;
    scale.first = 0.0;
    scale.last = 90.0;
    scale.steps = {10.0, 5.0, 2.0, 1.0};
    return scale;
}
