#include "console/adaptive_curve.h"

#include <QCoreApplication>
#include <array>

XYPlotCurve adaptiveCurve(const Scene& scene) {
    const std::array<double, kShownBins> levels = adaptivePatternDb(scene);
    XYPlotCurve curve;
    curve.points.reserve(levels.size());
    for (int bin = 0; bin < kShownBins; ++bin)
        curve.points.emplace_back(bin, levels[static_cast<std::size_t>(bin)]);
    // Cyan is none of the 16 beams' colours (nor the marks' blue and red), and its dashes tell
    // it apart again on a light picture, where the plot makes it readable.
    curve.color = QColor(0, 255, 255);
    curve.label = QCoreApplication::translate("AdaptiveCurve", "MVDR : 0 dB vers la cible");
    return curve;
}
