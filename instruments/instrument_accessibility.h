#pragma once

// Makes the instruments speak to assistive technology as the stock controls they stand for: the
// knob as a slider with its position as value, the rocker switch as a toggle button, a lamp matrix
// as an indicator whose value names the lit lamps, a chart as a chart under its own name. Names
// and descriptions come from the widgets' accessibleName and accessibleDescription. Once per
// process; further calls do nothing.
void installInstrumentAccessibility();
