#pragma once

#include <optional>
#include <string_view>

// A window's size and place as X11 writes them (-qwindowgeometry, -geometry):
// [=][W][xH][{+-}X[{+-}Y]], each part optional but not all: "800x600", "+0+0", "800x600-0-0".
// A minus offset counts from the right or bottom edge to the window's far side.
struct WindowGeometry {
    struct Offset {
        int distance = 0;
        bool fromFarEdge = false;
        bool operator==(const Offset&) const = default;
    };
    std::optional<int> width;
    std::optional<int> height;
    // Both or neither: an X offset alone leaves the window at the top, as "+X+0" does.
    std::optional<Offset> x;
    std::optional<Offset> y;

    bool operator==(const WindowGeometry&) const = default;
};

// Nothing for any other text, for a width or height of 0, and for numbers past int.
std::optional<WindowGeometry> parseWindowGeometry(std::string_view text);
