#pragma once

#include <string>

#include "io/lesson.h"

// A lesson's text that sets the programs up as `state` says, the way a teacher would write it:
// `format = 1`, then one `key = value` line for each setting a knob, a slider or a box holds
// away from the design's start value, and for each display item and knob `state` names; a
// number is the shortest text that reads back as the same number. Read back, the lesson's
// opening leaves `state`.
std::string lessonText(const LessonState& state);
