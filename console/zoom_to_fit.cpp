/*
 * Does --zoom fit's two runs. measureZoomToFit saves the launch tokens, makes a short-lived
 * QGuiApplication over a copy of argv, then reads the program's path and the screens and computes
 * the zoom with the usual frame. argumentsAtZoom appends the zoom found, and restartAs puts the
 * tokens back and execs the program.
 */
#include "console/zoom_to_fit.h"

#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "console/window_placement.h"
#include "io/printable_text.h"

MeasuredZoom measureZoomToFit(int argc, char** argv, const WindowGeometry& asked, QSize design) {
    MeasuredZoom measured;
    // Read before the application object exists, since Qt takes them out of the environment.
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        if (const char* value = std::getenv(name)) measured.launchTokens.emplace_back(name, value);
    }
    // Qt takes its options out of the arguments it is given; the console needs them again.
    std::vector<std::string> copies(argv, argv + argc);
    // Qt may rearrange the pointer array it gets, so it gets its own null-terminated one over
    // owned copies, leaving argv whole.
    std::vector<char*> pointers;
    for (std::string& copy : copies)
        pointers.push_back(copy.data());
    pointers.push_back(nullptr);
    // Qt lowers count as it takes options out; argc keeps the original.
    int count = argc;
    const QGuiApplication probe(count, pointers.data());

    measured.program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    const DesktopScreens desktop = desktopScreens();
    // No screens: the zoom stays 1.
    if (desktop.areas.empty()) return measured;
    measured.zoom = zoomToFit(desktop.areas, desktop.primary, asked, kUsualFrame, design).zoom;
    return measured;
}

std::vector<std::string> argumentsAtZoom(const std::vector<std::string>& given, double zoom) {
    char text[32] = {};
    // to_chars writes the shortest form that reads back exactly: 1.5 gives "--zoom=1.5".
    const auto written = std::to_chars(text, text + sizeof text - 1, zoom);
    std::vector<std::string> arguments = given;
    arguments.push_back("--zoom=" + std::string(text, written.ptr));
    return arguments;
}

std::string restartAs(const MeasuredZoom& measured, const std::vector<std::string>& arguments) {
    for (const auto& [name, value] : measured.launchTokens)
        setenv(name.c_str(), value.c_str(), 1);
    const std::string& program = measured.program;
    std::vector<std::string> copies = arguments;
    std::vector<char*> pointers;
    for (std::string& copy : copies)
        pointers.push_back(copy.data());
    pointers.push_back(nullptr);
    // execv returns only on failure, so errno below is the one it set.
    execv(program.c_str(), pointers.data());
    return "beamformer: --zoom fit could not start the console again (" + printable(program) +
           ": " + std::strerror(errno) + ")";
}
