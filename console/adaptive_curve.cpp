#include "console/adaptive_curve.h"

#include <QCoreApplication>
#include <array>

XYPlotCurve adaptiveCurve(const Scene& scene) {
    const std::array<double, kShownBins> levels = adaptivePatternDb(scene);
    XYPlotCurve curve;
    curve.points.reserve(levels.size());
    for (int bin = 0; bin < kShownBins; ++bin)
        curve.points.emplace_back(bin, levels[static_cast<std::size_t>(bin)]);
    // White stands apart from the 16 beams' colours on the dark chart; a light picture gets a
    // readable one from the plot.
    curve.color = QColor(255, 255, 255);
    curve.label = QCoreApplication::translate("AdaptiveCurve", "MVDR : 0 dB vers la cible");
    return curve;
}
