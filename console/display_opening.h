#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>
#include <vector>

// Watches the application object open the display. Should Qt find no platform it can start (no
// display, a dead one, a platform whose plugin is missing), Qt 6.4 ends the process through
// qFatal: an abort, a core dump where they are kept, and advice to reinstall. Instead the user
// gets one line saying which display could not be opened and how to get a picture without one,
// and exit status 1. Until then what Qt says is held back; once the application object
// stands, it goes to the message handler that was there before, as if nothing had watched.
class DisplayOpening {
public:
    // Before the application object is made: reads the -platform and -display it will take.
    DisplayOpening(int argc, char** argv);
    // Calls opened() if it was not.
    ~DisplayOpening();

    // The application object stands: what Qt said is passed on, the usual handler is back.
    void opened();

    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    struct Held;
    std::vector<Held> held_;
    QtMessageHandler previous_ = nullptr;
    std::optional<std::string> platformOption_;
    std::optional<std::string> displayOption_;
    bool open_ = true;
};
