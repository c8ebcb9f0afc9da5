#pragma once

#include <QString>
#include <ostream>

// Characters a file name or a message may hold that would break the line of a message box
// quoting it, or reorder what follows, and the escape the box must show instead. The boxes take
// their text as plain text, so that a name like "<b>x</b>" is not read as markup either.
struct UnrulyCharacter {
    const char* name;
    QString raw;
    QString escaped;
};

inline void PrintTo(const UnrulyCharacter& c, std::ostream* os) {
    *os << c.name;
}

inline const UnrulyCharacter kUnrulyCharacters[] = {
    {"right_to_left_override", QStringLiteral("\u202e"), QStringLiteral("\\u202e")},
    {"newline", QStringLiteral("\n"), QStringLiteral("\\x0a")},
    {"escape", QStringLiteral("\x1b"), QStringLiteral("\\x1b")},
    {"left_to_right_isolate", QStringLiteral("\u2066"), QStringLiteral("\\u2066")},
};
