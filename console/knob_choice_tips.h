#pragma once

#include <QString>

#include "engine/beam_choice.h"

// What each knob chose, said in its tooltip, beams and sectors counted from 1 as on the strips:
// the position, the sector and its beams with their peaks' angles, and the beam nearest the
// direction; under the nearest selection, the beams that one chose.
QString targetChoiceTip(BeamSelection selection, double position);
QString jammerChoiceTip(BeamSelection selection, double position);
