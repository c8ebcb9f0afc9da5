#pragma once

#include <optional>
#include <string>
#include <string_view>

// How many times larger the console is drawn: --zoom, or the QT_SCALE_FACTOR it inherits.
// Its design holds from 1 to 3 only. Below 1, Qt 6.4 under X draws each child control only in a
// corner of itself (already at 0.99, and Qt's own programs alike), and a factor that rounds the
// window to no pixel (0.0003) leaves it never shown; above 3 the design outgrows even a 4K
// screen, and a huge factor (1e6) leaves the console with no window at all.
inline constexpr double kSmallestConsoleScale = 1.0;
inline constexpr double kLargestConsoleScale = 3.0;

// The whole text as a scale the console can be drawn at; nothing for anything else.
std::optional<double> consoleScale(std::string_view text);

// Sets QT_SCALE_FACTOR for the application object to read: the zoom when one was given,
// whatever the environment said; else an inherited factor the console cannot use is removed,
// so that it starts at 1. Returns the line that says so, or an empty string.
std::string settleScaleFactor(std::optional<double> zoom);
