#include "console/console_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

ConsoleOptions::Language installedLanguage = ConsoleOptions::Language::French;

// Marks the translators installed here, so that a second call replaces them.
const char* const kOurs = "consoleTranslation";

// Loads `file` from `folder` into a translator owned by the application.
bool install(QCoreApplication& application, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    translator->setObjectName(QLatin1String(kOurs));
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace

QStringList installConsoleTranslations(QCoreApplication& application,
                                       ConsoleOptions::Language language) {
    // Compiled in: the console finds them wherever it is installed.
    const QString ours = QStringLiteral(":/i18n");
    const QString qts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    struct File {
        QString name;
        QString folder;
    };
    const QList<File> files = language == ConsoleOptions::Language::English
                                  ? QList<File>{{QStringLiteral("console_en"), ours}}
                                  : QList<File>{{QStringLiteral("instruments_fr"), ours},
                                                {QStringLiteral("qtbase_fr"), qts}};
    // Qt's file dialog names file types and dates after the default locale, not the translators.
    // The console's own numbers never depend on it: they are written with a point everywhere.
    QLocale::setDefault(language == ConsoleOptions::Language::English
                            ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : QLocale(QLocale::French, QLocale::France));
    for (QTranslator* earlier :
         application.findChildren<QTranslator*>(QLatin1String(kOurs), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    installedLanguage = language;
    QStringList missing;
    for (const File& f : files) {
        if (!install(application, f.name, f.folder)) missing << f.folder + u'/' + f.name;
    }
    return missing;
}

ConsoleOptions::Language installedConsoleLanguage() {
    return installedLanguage;
}
