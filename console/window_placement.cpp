/*
 * Decides the main window's size, position and screen from the parsed geometry. placeWindow caps
 * the asked or design size at the available area less the frame, and clamps any asked offset so
 * that the framed window stays inside that area. askedCorner and windowScreen find the screen the
 * offsets point at, falling back to the screen under the window's centre, then the primary.
 * desktopScreens reads Qt's screens once, and zoomToFit tries zoom steps with the screen chosen at
 * each, so measurement and placement pick the same one.
 */
#include "console/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

#include "console/console_scale.h"

namespace {

// Along one axis: where the offset puts the frame's near side on the desktop, then moved so that
// the frame, `extent` long, lies within the available area from `low` to `high`. Offsets are
// whatever the command line said, hence 64 bits.
int along(const WindowGeometry::Offset& offset, int desktopNear, int desktopFar, int extent,
          int low, int high) {
    // A far-edge offset counts to the frame's far side: desktop right 1919, frame 816 wide, "-0"
    // gives 1919 + 1 - 816 = 1104, so the frame's last pixel is 1919.
    const std::int64_t start = offset.fromFarEdge
                                   ? std::int64_t{desktopFar} + 1 - extent - offset.distance
                                   : std::int64_t{desktopNear} + offset.distance;
    // The upper bound high + 1 - extent keeps the whole frame inside; max(low, …) keeps clamp's
    // bounds ordered when the frame is wider than the area, so it starts at low. Clamping in 64
    // bits before narrowing keeps huge offsets from overflowing int.
    return static_cast<int>(std::clamp<std::int64_t>(start, low, std::max(low, high + 1 - extent)));
}

}  // namespace

WindowPlacement placeWindow(const WindowGeometry& asked, QSize design, QRect desktop,
                            QRect available, QMargins frame) {
    // The client area left once the frame is taken off: available 1920x1040 with the usual frame
    // 8,38,8,8 leaves 1904x994. At least 1x1, so a tiny screen still gives a valid size.
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    const QSize wanted(asked.width.value_or(design.width()),
                       asked.height.value_or(design.height()));
    WindowPlacement placement{wanted.boundedTo(room), std::nullopt};
    const QSize outer = placement.size.grownBy(frame);
    // Only a pair of offsets places the window; parseWindowGeometry fills y whenever x is set.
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
        // The far edge counts from the last pixel without the +1 used in along, so "-0" names the
        // last pixel, inside the rightmost screen, not one past it.
        const std::int64_t at = offset.fromFarEdge ? std::int64_t{farEdge} - offset.distance
                                                   : std::int64_t{nearEdge} + offset.distance;
        // Clamped to the desktop, so a corner pushed past it still falls on an edge screen.
        return static_cast<int>(std::clamp<std::int64_t>(at, nearEdge, farEdge));
    };
    return QPoint(corner(*asked.x, desktop.left(), desktop.right()),
                  corner(*asked.y, desktop.top(), desktop.bottom()));
}

std::size_t windowScreen(const std::vector<QRect>& screens, std::size_t primary,
                         const WindowGeometry& asked, QRect window) {
    // The union of all screens; for an empty list it stays a null rectangle.
    QRect desktop;
    for (const QRect& screen : screens)
        desktop = desktop.united(screen);
    const auto screenAt = [&](QPoint point) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < screens.size(); ++i)
            if (screens[i].contains(point)) return i;
        return std::nullopt;
    };
    // A corner in a gap between screens matches none and falls through to the centre test.
    if (const std::optional<QPoint> corner = askedCorner(asked, desktop)) {
        if (const std::optional<std::size_t> there = screenAt(*corner)) return *there;
    }
    return screenAt(window.center()).value_or(primary);
}

std::vector<QRect> DesktopScreens::geometries() const {
    std::vector<QRect> rects;
    for (const ScreenArea& area : areas)
        rects.push_back(area.geometry);
    return rects;
}

DesktopScreens desktopScreens() {
    DesktopScreens desktop;
    QScreen* const primary = QGuiApplication::primaryScreen();
    // Without a primary screen the result has no areas and primary 0, which zoomToFit and
    // measureZoomToFit treat as nothing to measure.
    if (primary == nullptr) return desktop;
    desktop.screens = primary->virtualSiblings();
    for (const QScreen* s : desktop.screens)
        desktop.areas.push_back(ScreenArea{s->geometry(), s->availableGeometry()});
    // indexOf gives -1 when the primary is not among its siblings; max turns that into index 0.
    desktop.primary =
        static_cast<std::size_t>(std::max<qsizetype>(0, desktop.screens.indexOf(primary)));
    return desktop;
}

FittedZoom zoomToFit(const std::vector<ScreenArea>& screens, std::size_t primary,
                     const WindowGeometry& asked, QMargins frame, QSize design) {
    // No screens: zoom 1 on screen 0.
    if (screens.empty()) return {};
    const PixelMargins margins{frame.left(), frame.top(), frame.right(), frame.bottom()};
    const PixelSize wanted{design.width(), design.height()};
    const auto chosenAt = [&](double zoom) {
        std::vector<QRect> zoomed;
        for (const ScreenArea& screen : screens)
            zoomed.emplace_back(screen.geometry.topLeft(), screen.geometry.size() / zoom);
        // Unplaced, the window stands at the desktop's origin, its size the design's.
        return windowScreen(zoomed, primary, asked, QRect(QPoint(0, 0), design));
    };
    const double zoom = largestZoomStep([&](double tried) {
        // The chosen screen's available area is passed at zoom 1, with the tried zoom beside it.
        const QSize room = screens[chosenAt(tried)].available.size();
        return consoleFitsAt(tried, PixelSize{room.width(), room.height()}, margins, wanted);
    });
    // The screen is chosen again at the zoom finally taken, as the restarted run will choose it.
    return {zoom, chosenAt(zoom)};
}

QMargins usualFrameAt(double zoom) {
    // Each side goes through zoomedFrame separately.
    return QMargins(zoomedFrame(kUsualFrame.left(), zoom), zoomedFrame(kUsualFrame.top(), zoom),
                    zoomedFrame(kUsualFrame.right(), zoom),
                    zoomedFrame(kUsualFrame.bottom(), zoom));
}
