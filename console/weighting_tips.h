#pragma once

class QScrollBar;

// The tooltips of one strip's sliders, for beam number 1..16: the amplitude as the weight it
// gives, 0.00 at the bottom to 1.00 at the top, the phase in degrees. And their What's This
// texts, which say what each slider does to its beam's level.
void addWeightingTips(QScrollBar& amplitude, QScrollBar& phase, int beamNumber);
