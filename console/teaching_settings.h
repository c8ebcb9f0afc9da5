#pragma once

#include <memory>
#include <optional>
#include <string>

#include "io/teaching_view.h"

class QSettings;

// The display menu ("Affichage") kept from one run to the next, under the keys a lesson uses:
// display/markers and display/degrees on or off, display/selection sector or nearest.

// What the settings hold, or, when anything there does not read back (a value no run wrote, a
// file that cannot be read), the design's own view and one line saying what was wrong.
struct RememberedView {
    TeachingView view;
    std::string complaint;
};
RememberedView readTeachingView(QSettings& settings);

// Writes the view and makes sure it reached the file; one line saying why when it did not.
std::optional<std::string> writeTeachingView(QSettings& settings, const TeachingView& view);

// Where the console keeps them: the user's configuration folder (XDG_CONFIG_HOME, else
// ~/.config), beamformingconsole/beamformer.conf.
std::unique_ptr<QSettings> consoleSettings();
