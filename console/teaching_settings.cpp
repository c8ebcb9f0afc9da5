/*
 * Keeps the display menu's switches and beam selection in a QSettings store, one "display/<name>"
 * key for each entry of teachingSwitches() plus "display/selection". Reading returns the default
 * TeachingView with a complaint line as soon as the store failed to load or any present value is
 * refused by switchNamed or selectionNamed; absent keys simply keep their defaults. Writing stores
 * every switch as "on" or "off" and the selection by its selectionName, then syncs and checks the
 * status. consoleSettings builds the store both use.
 */
#include "console/teaching_settings.h"

#include <QSettings>
#include <memory>

#include "io/printable_text.h"

namespace {

constexpr char kSelection[] = "display/selection";

// A switch named "markers" is kept under "display/markers".
QString switchKey(const TeachingSwitch& item) {
    return QStringLiteral("display/") + QString::fromLatin1(item.name);
}

QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

std::string where(const QSettings& settings) {
    return printable(settings.fileName().toStdString());
}

}  // namespace

RememberedView readTeachingView(QSettings& settings) {
    // A store that failed to load gives the default view at once, before any key is looked at.
    if (settings.status() != QSettings::NoError) {
        return {{},
                "the remembered display settings in " + where(settings) +
                    " could not be read; the original view is shown"};
    }
    // On any value that does not read back, what was read so far is dropped: the result holds a
    // default TeachingView, never a partly filled one.
    auto unreadable = [&](const QString& key, const std::string& value) -> RememberedView {
        return {{},
                "the remembered display setting " + key.toStdString() + " '" + printable(value) +
                    "' in " + where(settings) + " does not read back; the original view is shown"};
    };
    TeachingView view;
    for (const TeachingSwitch& item : teachingSwitches()) {
        const QString key = switchKey(item);
        // A missing key is no error; that switch keeps its default.
        if (!settings.contains(key)) continue;
        const std::string value = settings.value(key).toString().toStdString();
        const std::optional<bool> on = switchNamed(value);
        if (!on) return unreadable(key, value);
        // Each switch carries a pointer to the TeachingView member it sets.
        view.*item.shown = *on;
    }
    const QString selectionKey = QString::fromLatin1(kSelection);
    if (settings.contains(selectionKey)) {
        const std::string value = settings.value(selectionKey).toString().toStdString();
        const std::optional<BeamSelection> selection = selectionNamed(value);
        if (!selection) return unreadable(selectionKey, value);
        view.selection = *selection;
    }
    return {view, {}};
}

std::optional<std::string> writeTeachingView(QSettings& settings, const TeachingView& view) {
    for (const TeachingSwitch& item : teachingSwitches())
        settings.setValue(switchKey(item), onOff(view.*item.shown));
    settings.setValue(QString::fromLatin1(kSelection),
                      QString::fromLatin1(selectionName(view.selection)));
    // sync pushes the values to the file now, so that status() reports on this write instead of
    // leaving a failure unseen.
    settings.sync();
    if (settings.status() == QSettings::NoError) return std::nullopt;
    return "the display settings could not be remembered in " + where(settings);
}

std::unique_ptr<QSettings> consoleSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("beamformingconsole"),
                                       QStringLiteral("beamformer"));
}
