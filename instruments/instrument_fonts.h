#pragma once

// Makes the fonts of the instruments and of the console's forms available: Tahoma from the Wine
// font folder (fontconfig does not scan it) and the substitutions for Arial and "MS Sans Serif",
// with Liberation Sans standing in where the Wine fonts are missing. Call once, after the
// application object exists and before any instrument is built.
void installInstrumentFonts();
