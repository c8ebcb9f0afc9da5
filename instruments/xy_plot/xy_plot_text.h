#pragma once

#include <QString>

// The most UTF-16 units of any text the chart lays out: its title, its axes' and its channels'.
// Qt Charts fits a title too wide for the chart by building it cut at every length before it
// measures any, which is memory in the square of the length: over 800 MB for the 32,767
// characters a line edit takes unless told otherwise, and the process keeps it. Two hundred is
// already several times what a chart has room for.
inline constexpr qsizetype kXYPlotTextLimit = 200;

// The text cut to kXYPlotTextLimit, never between the two halves of a surrogate pair.
QString boundedPlotText(const QString& text);
