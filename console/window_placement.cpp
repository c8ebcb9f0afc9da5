#include "console/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace {

// Along one axis: where the offset puts the frame's near side on the desktop, then moved so that
// the frame, `extent` long, lies within the available area from `low` to `high`. Offsets are
// whatever the command line said, hence 64 bits.
int along(const WindowGeometry::Offset& offset, int desktopNear, int desktopFar, int extent,
          int low, int high) {
    const std::int64_t start = offset.fromFarEdge
                                   ? std::int64_t{desktopFar} + 1 - extent - offset.distance
                                   : std::int64_t{desktopNear} + offset.distance;
    return static_cast<int>(std::clamp<std::int64_t>(start, low, std::max(low, high + 1 - extent)));
}

}  // namespace

WindowPlacement placeWindow(const WindowGeometry& asked, QSize design, QRect desktop,
                            QRect available, QMargins frame) {
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    const QSize wanted(asked.width.value_or(design.width()),
                       asked.height.value_or(design.height()));
    WindowPlacement placement{wanted.boundedTo(room), std::nullopt};
    const QSize outer = placement.size.grownBy(frame);
    if (asked.x && asked.y) {
        placement.position = QPoint(along(*asked.x, desktop.left(), desktop.right(), outer.width(),
                                          available.left(), available.right()),
                                    along(*asked.y, desktop.top(), desktop.bottom(), outer.height(),
                                          available.top(), available.bottom()));
    } else if (placement.size != wanted) {
        // Cut to the screen: from its corner, or the window manager may place it half off.
        placement.position = available.topLeft();
    }
    return placement;
}

std::optional<QPoint> askedCorner(const WindowGeometry& asked, QRect desktop) {
    if (!asked.x || !asked.y) return std::nullopt;
    const auto corner = [](const WindowGeometry::Offset& offset, int nearEdge, int farEdge) {
        const std::int64_t at = offset.fromFarEdge ? std::int64_t{farEdge} - offset.distance
                                                   : std::int64_t{nearEdge} + offset.distance;
        return static_cast<int>(std::clamp<std::int64_t>(at, nearEdge, farEdge));
    };
    return QPoint(corner(*asked.x, desktop.left(), desktop.right()),
                  corner(*asked.y, desktop.top(), desktop.bottom()));
}
