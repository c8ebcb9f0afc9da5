#pragma once

#include <string>

#include "io/lesson.h"

// What checking one lesson found.
struct LessonCheck {
    int expectations = 0;
    // One line per expectation that did not hold, "SOURCE:LINE: NAME expected V ± T, got X" (X is
    // "an empty cell" when the table would print none), each ending in a newline.
    std::string failures;
    bool passed() const { return failures.empty(); }
};

// Walks the lesson as a class would on one engine: the opening, then each step in turn, each
// applied over the state the one before left (knobs turned, switches set), then its "calcul" if
// it asks for one, then one scan tick where auto-adaptation is on; after each, its expectations
// are read from the tables measure and scene would print at that moment.
LessonCheck checkLesson(const Lesson& lesson);
