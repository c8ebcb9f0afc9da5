#pragma once

// A polar graduation over a plot whose x and y are one linear quantity: rings about the origin at
// evenly spaced round radii, and spokes from it. Drawn over the series, under the marks: Qt
// Charts paints its series in the scene, and whatever the view adds comes after them.
struct XYPlotPolarGrid {
    double firstDegrees = 0.0;  // first spoke, measured from +x towards +y
    double lastDegrees = 90.0;  // last spoke
    // A spoke every this many degrees, each labelled ("0°", "10°", ...).
    double spokeStepDegrees = 10.0;
    bool operator==(const XYPlotPolarGrid&) const = default;
};
