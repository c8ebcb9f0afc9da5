#include "console/window_geometry.h"

#include "io/argument_text.h"

namespace {

// Reads the digits at the front of `rest` as a number and drops them from it.
std::optional<int> takeNumber(std::string_view& rest) {
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    const std::optional<int> number = wholeNumber<int>(rest.substr(0, digits));
    rest.remove_prefix(digits);
    return number;
}

// "+N" or "-N" at the front of `rest`, dropped from it; nothing, `rest` untouched, when it does
// not start with a sign.
std::optional<WindowGeometry::Offset> takeOffset(std::string_view& rest, bool& bad) {
    if (rest.empty() || (rest.front() != '+' && rest.front() != '-')) return std::nullopt;
    const bool fromFarEdge = rest.front() == '-';
    rest.remove_prefix(1);
    const std::optional<int> distance = takeNumber(rest);
    if (!distance) {
        bad = true;
        return std::nullopt;
    }
    return WindowGeometry::Offset{*distance, fromFarEdge};
}

}  // namespace

std::optional<WindowGeometry> parseWindowGeometry(std::string_view text) {
    std::string_view rest = text;
    if (rest.starts_with('=')) rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
    WindowGeometry geometry;
    if (rest.front() >= '0' && rest.front() <= '9') {
        geometry.width = takeNumber(rest);
        if (!geometry.width || *geometry.width == 0) return std::nullopt;
    }
    if (!rest.empty() && (rest.front() == 'x' || rest.front() == 'X')) {
        rest.remove_prefix(1);
        geometry.height = takeNumber(rest);
        if (!geometry.height || *geometry.height == 0) return std::nullopt;
    }
    bool bad = false;
    geometry.x = takeOffset(rest, bad);
    if (geometry.x) {
        geometry.y = takeOffset(rest, bad);
        if (!geometry.y) geometry.y = WindowGeometry::Offset{};
    }
    if (bad || !rest.empty()) return std::nullopt;
    return geometry;
}
