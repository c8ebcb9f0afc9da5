#pragma once

// Makes the console's fonts available: Tahoma from the Wine font folder (fontconfig does not
// scan it) and the substitutions for Arial and "MS Sans Serif". Call once, after the
// application object exists and before any window is built.
void installConsoleFonts();
