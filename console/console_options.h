#pragma once

#include <string>

// What the console's own command line asks for. Qt's options (-platform, -style, ...) are not
// ours: they stay in argv for the application object to take.
struct ConsoleOptions {
    enum class Language { French, English };

    // The whole console this many times larger, 1 to 3.
    double zoom = 1.0;
    // French whatever the system's locale: the console is a French instrument.
    Language language = Language::French;
    // Leave once the window has been painted, to time the start from outside.
    bool quitAfterFirstPaint = false;
    bool help = false;
    // Set when an argument is refused: one line naming it, and nothing else holds.
    std::string error;
};

// Takes the console's options out of argv (argc shrinks accordingly) and leaves the rest in
// order. Never throws for bad input.
ConsoleOptions takeConsoleOptions(int& argc, char** argv);

// The usage text printed by --help.
const char* consoleUsageText();
