#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "console/window_geometry.h"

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
