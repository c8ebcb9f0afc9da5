#include "console/qt_options.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 7> kAlone = {
    "reverse", "testability", "widgetcount", "nograb", "dograb",
    // Obsolete; QApplication still takes them, silently.
    "qdevel", "qdebug"};

// -title and -icon are xcb's spellings of -qwindowtitle and -qwindowicon; -display, -name and
// -visual are xcb's alone. On another platform Qt leaves them, and nothing reads them.
constexpr std::array<std::string_view, 15> kWithValue = {"platform",      "platformpluginpath",
                                                         "platformtheme", "plugin",
                                                         "qwindowtitle",  "qwindowicon",
                                                         "title",         "icon",
                                                         "session",       "style",
                                                         "stylesheet",    "qmljsdebugger",
                                                         "display",       "name",
                                                         "visual"};

// The only ones Qt also reads as "-name=value".
constexpr std::array<std::string_view, 3> kInlineValue = {
    "style=", "stylesheet=", "qmljsdebugger="};

// The name without its dash, or its two: Qt reads "--platform" as "-platform".
std::string_view bare(std::string_view argument) {
    if (argument.starts_with("--")) return argument.substr(2);
    if (argument.starts_with("-")) return argument.substr(1);
    return {};
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

QtArgument qtArgument(std::string_view argument) {
    const std::string_view name = bare(argument);
    if (name.empty()) return QtArgument::NotQts;
    if (among(kAlone, name)) return QtArgument::Alone;
    if (among(kWithValue, name)) return QtArgument::WithValue;
    for (std::string_view prefix : kInlineValue) {
        if (name.starts_with(prefix)) return QtArgument::Alone;
    }
    return QtArgument::NotQts;
}

bool isWindowGeometryOption(std::string_view argument) {
    const std::string_view name = bare(argument);
    return name == "qwindowgeometry" || name == "geometry";
}

std::optional<std::string> qtOptionValue(int argc, char** argv, std::string_view name) {
    std::optional<std::string> value;
    for (int i = 1; i < argc; ++i) {
        const QtArgument kind = qtArgument(argv[i]);
        if (kind != QtArgument::WithValue) continue;
        if (i + 1 < argc && bare(argv[i]) == name) value = argv[i + 1];
        ++i;
    }
    return value;
}
