#include "instruments/xy_plot/xy_plot_text.h"

QString boundedPlotText(const QString& text) {
    if (text.size() <= kXYPlotTextLimit) return text;
    qsizetype kept = kXYPlotTextLimit;
    // Half a character would show as a box, and as an invalid byte in a saved file.
    if (text.at(kept - 1).isHighSurrogate()) --kept;
    return text.left(kept);
}
