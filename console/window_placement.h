#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <optional>
#include <vector>

#include "console/window_geometry.h"

class QScreen;

// Where the main window goes: the size and place asked for, else the design's size, and in any
// case on the screen with its frame, so that the title bar and the menu can be reached. A size
// past the screen is never asked of the window system (99999x99999 once took seconds and
// gigabytes to refuse).
struct WindowPlacement {
    QSize size;  // the client area
    // The frame's top-left corner; nothing leaves the place to the window manager.
    std::optional<QPoint> position;

    bool operator==(const WindowPlacement&) const = default;
};

// `desktop` is the whole virtual desktop, which the offsets are counted on; `available` is the
// free area of the screen the window goes on; `frame` is the window manager's border around the
// client area.
WindowPlacement placeWindow(const WindowGeometry& asked, QSize design, QRect desktop,
                            QRect available, QMargins frame);

// The point on the desktop the asked offsets name (the corner they count from, moved by them):
// the screen there is the one the window is meant for. Nothing when no place was asked.
std::optional<QPoint> askedCorner(const WindowGeometry& asked, QRect desktop);

// Which of `screens` (their geometries on one desktop, the primary at `primary`) the window
// opens on: the one where its asked corner lies; else the one under the centre of `window`, its
// geometry as it stands before it is shown (where Qt puts a window no one placed); else the
// primary.
std::size_t windowScreen(const std::vector<QRect>& screens, std::size_t primary,
                         const WindowGeometry& asked, QRect window);

// A screen as Qt shows it at zoom 1: its place on the desktop, and its area free of panels.
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// The desktop's screens as Qt shows them now, and the primary's index among them; no screens
// when Qt has none. Read alike by the measurement of --zoom fit and by the window's placement, so
// that both choose the same screen.
struct DesktopScreens {
    QList<QScreen*> screens;
    std::vector<ScreenArea> areas;
    std::size_t primary = 0;

    std::vector<QRect> geometries() const;
};
DesktopScreens desktopScreens();

struct FittedZoom {
    double zoom = 1.0;
    std::size_t screen = 0;  // the one the window will open on at that zoom
};

// --zoom fit: the largest zoom (fittingZoom's steps) at which the whole window, `design` at zoom
// 1 inside the window manager's `frame`, fits the screen it will then open on. That screen
// depends on the zoom: Qt keeps each screen's corner where it is on the desktop and divides its
// size by the zoom, so offsets counted in the zoomed units may reach another screen; each zoom is
// tried with the screen windowScreen would choose at it.
FittedZoom zoomToFit(const std::vector<ScreenArea>& screens, std::size_t primary,
                     const WindowGeometry& asked, QMargins frame, QSize design);

// The window manager's frame is known only once the window is shown; until then the console
// allows for a usual one, a 38-pixel title bar and 8 around, in the screen's pixels at zoom 1.
inline constexpr QMargins kUsualFrame(8, 38, 8, 8);

// That allowance in the units the console lays out in at `zoom`: the frame does not grow with
// the zoom, so it takes fewer of them; rounded up.
QMargins usualFrameAt(double zoom);
