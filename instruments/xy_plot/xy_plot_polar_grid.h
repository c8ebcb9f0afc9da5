#pragma once

// A polar graduation over a plot whose x and y are one linear quantity: rings of equal radius
// about the origin and spokes from it, drawn under/over the series like the marks.
struct XYPlotPolarGrid {
    double firstDegrees = 0.0;  // first spoke, measured from +x towards +y
    double lastDegrees = 90.0;  // last spoke
    double spokeStepDegrees =
        10.0;  // a spoke every this many degrees, each labelled ("0°", "10°", ...)
    bool operator==(const XYPlotPolarGrid&) const = default;
};
