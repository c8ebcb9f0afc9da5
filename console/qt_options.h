#pragma once

#include <optional>
#include <string>
#include <string_view>

// Qt's own command-line options, as Qt 6.4 takes them out of argv while the application object
// is made: QCoreApplication, QGuiApplication, QApplication and the xcb platform each take theirs,
// with one leading dash or two. The console checks its command line against them before any
// display is opened, so that an option of no one's is refused even where there is no display.
// -qwindowgeometry and -geometry are not here: the console takes those itself.
enum class QtArgument {
    NotQts,     // no option of Qt's
    Alone,      // complete in itself: -reverse, -style=fusion
    WithValue,  // its value is the next argument: -platform offscreen
};

QtArgument qtArgument(std::string_view argument);

// Qt's spellings of a window's geometry, -qwindowgeometry and -geometry (one dash or two).
bool isWindowGeometryOption(std::string_view argument);

// The value given to Qt's option `name` (written without its dashes) among the arguments, the
// last one given; nothing when it is not there.
std::optional<std::string> qtOptionValue(int argc, char** argv, std::string_view name);
