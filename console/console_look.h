#pragma once

#include <QPalette>

class QApplication;

// The console's look is part of its design: every colour is fixed, so a dark desktop palette
// must not turn the knobs' black ticks into black on dark grey. Fusion draws the same on every
// desktop; the palette is the design's light one, every role of every group set, so that no
// colour of the platform theme shows through, not even when the desktop changes its theme while
// the console runs.
QPalette designPalette();

// Fusion with the design palette for the whole application, and a focus frame on scroll bars
// (Fusion has none: a keyboard user could not see which of the 32 sliders takes the keys).
void applyDesignLook(QApplication& application);
