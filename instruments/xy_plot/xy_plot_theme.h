#pragma once

// The look a chart is drawn in. Dark is the instrument's panel, as on screen; Light is for
// paper and slides: a white background, dark text and grid, each channel in its light colour
// (XYPlotChannel::lightColor).
enum class XYPlotTheme { Dark, Light };
