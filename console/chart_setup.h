#pragma once

class XYPlot;

// Gives the three charts of the main window their titles, channels, legend entries, start
// ranges and toolbars: the part of the window's design that the .ui file cannot hold. Run once,
// on charts fresh from the form; it adds no points.
void configureCharts(XYPlot& iXYPlot1, XYPlot& iXYPlot2, XYPlot& iXYPlot3);
