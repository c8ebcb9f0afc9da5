#include "console/display_opening.h"

#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "console/qt_options.h"
#include "io/printable_text.h"

struct DisplayOpening::Held {
    QtMsgType type;
    std::optional<std::string> file;
    int line;
    std::optional<std::string> function;
    std::optional<std::string> category;
    QString text;
};

namespace {

// The one watching, for the message handler, a plain function; Qt's threads may speak too.
std::mutex watchingLock;
DisplayOpening* watching = nullptr;

std::optional<std::string> copied(const char* text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

const char* pointer(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// The platform and the display it was to open, as the user would set them.
std::string describe(const std::string& platform, bool pluginMissing,
                     const std::optional<std::string>& displayOption) {
    if (pluginMissing) return "no \"" + platform + "\" platform plugin in this Qt";
    const auto on = [&](const char* variable) {
        if (const std::optional<std::string> display = environment(variable)) {
            return platform + " on " + variable + " '" + *display + "'";
        }
        return platform + ", " + variable + " not set";
    };
    if (platform.starts_with("xcb")) {
        if (displayOption) return platform + " on -display '" + *displayOption + "'";
        return on("DISPLAY");
    }
    if (platform.starts_with("wayland")) return on("WAYLAND_DISPLAY");
    return platform;
}

// The one line for a start without a display. `qtSaid` is what Qt said while it tried its
// platforms, which names each one it tried; the options and the environment name the display.
std::string noDisplayLine(const std::vector<QString>& qtSaid,
                          const std::optional<std::string>& platformOption,
                          const std::optional<std::string>& displayOption) {
    // Qt names each platform it tried: 'Could not find the Qt platform plugin "wayland"', or
    // 'Could not load the Qt platform plugin "xcb" ... even though it was found'.
    static const QRegularExpression tried(
        QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    std::vector<std::string> described;
    for (const QString& said : qtSaid) {
        const QRegularExpressionMatch match = tried.match(said);
        if (!match.hasMatch()) continue;
        described.push_back(describe(match.captured(2).toStdString(),
                                     match.captured(1) == QLatin1String("find"), displayOption));
    }
    // Qt's logging rules may have silenced those lines: then name what was asked for.
    if (described.empty()) {
        if (const std::optional<std::string> asked =
                platformOption ? platformOption : environment("QT_QPA_PLATFORM")) {
            described.push_back(describe(*asked, false, displayOption));
        }
    }
    std::string which;
    for (const std::string& d : described)
        which += (which.empty() ? " (" : "; ") + d;
    if (!which.empty()) which += ")";
    return printable("beamformer: no display could be opened" + which +
                     "; without one, \"beamform snapshot console.png\" draws the console to a "
                     "picture");
}

}  // namespace

DisplayOpening::DisplayOpening(int argc, char** argv)
    : platformOption_(qtOptionValue(argc, argv, "platform")),
      displayOption_(qtOptionValue(argc, argv, "display")) {
    // Where warnings are made fatal, a held warning would be lost with the process.
    if (qEnvironmentVariableIsSet("QT_FATAL_WARNINGS") ||
        qEnvironmentVariableIsSet("QT_FATAL_CRITICALS")) {
        open_ = false;
        return;
    }
    watching = this;
    previous_ = qInstallMessageHandler(&DisplayOpening::hold);
}

DisplayOpening::~DisplayOpening() {
    opened();
}

void DisplayOpening::opened() {
    std::vector<Held> said;
    {
        const std::lock_guard lock(watchingLock);
        if (!open_) return;
        open_ = false;
        qInstallMessageHandler(previous_);
        watching = nullptr;
        said.swap(held_);
    }
    for (const Held& h : said) {
        previous_(
            h.type,
            QMessageLogContext(pointer(h.file), h.line, pointer(h.function), pointer(h.category)),
            h.text);
    }
}

void DisplayOpening::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(watchingLock);
    DisplayOpening* const self = watching;
    if (self == nullptr) {
        // Said while the watch ended: it goes straight on.
        lock.unlock();
        qt_message_output(type, context, text);
        return;
    }
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::vector<QString> said;
        for (const Held& h : self->held_)
            said.push_back(h.text);
        const std::string line =
            noDisplayLine(said, self->platformOption_, self->displayOption_) + '\n';
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        // Not exit(): the application object is half made, and the destructors of Qt's statics
        // would run over it.
        std::_Exit(1);
    }
    self->held_.push_back(Held{type, copied(context.file), context.line, copied(context.function),
                               copied(context.category), text});
    if (type == QtFatalMsg) {
        // Some other fatal error: Qt's own words, all of them, then its abort.
        lock.unlock();
        self->opened();
    }
}
