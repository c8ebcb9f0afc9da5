#include "console/teaching_settings.h"

#include <QSettings>
#include <memory>
#include <string_view>

#include "io/printable_text.h"

namespace {

constexpr char kMarkers[] = "display/markers";
constexpr char kDegrees[] = "display/degrees";
constexpr char kSelection[] = "display/selection";

QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

std::string where(const QSettings& settings) {
    return printable(settings.fileName().toStdString());
}

}  // namespace

RememberedView readTeachingView(QSettings& settings) {
    if (settings.status() != QSettings::NoError) {
        return {{},
                "the remembered display settings in " + where(settings) +
                    " could not be read; the original view is shown"};
    }
    TeachingView view;
    for (const char* key : {kMarkers, kDegrees, kSelection}) {
        if (!settings.contains(QString::fromLatin1(key))) continue;
        const std::string value = settings.value(QString::fromLatin1(key)).toString().toStdString();
        bool read = true;
        if (std::string_view(key) == kSelection) {
            const std::optional<BeamSelection> selection = selectionNamed(value);
            read = selection.has_value();
            if (read) view.selection = *selection;
        } else {
            const std::optional<bool> on = switchNamed(value);
            read = on.has_value();
            if (read) (std::string_view(key) == kMarkers ? view.markers : view.degrees) = *on;
        }
        if (!read) {
            return {{},
                    "the remembered display setting " + std::string(key) + " '" + printable(value) +
                        "' in " + where(settings) +
                        " does not read back; the original view is shown"};
        }
    }
    return {view, {}};
}

std::optional<std::string> writeTeachingView(QSettings& settings, const TeachingView& view) {
    settings.setValue(QString::fromLatin1(kMarkers), onOff(view.markers));
    settings.setValue(QString::fromLatin1(kDegrees), onOff(view.degrees));
    settings.setValue(QString::fromLatin1(kSelection),
                      QString::fromLatin1(selectionName(view.selection)));
    settings.sync();
    if (settings.status() == QSettings::NoError) return std::nullopt;
    return "the display settings could not be remembered in " + where(settings);
}

std::unique_ptr<QSettings> consoleSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("beamformingconsole"),
                                       QStringLiteral("beamformer"));
}
