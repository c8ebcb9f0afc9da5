#pragma once

#include <QStringList>

#include "console/console_options.h"

class QCoreApplication;

// Puts the console in one language. French: the console's own captions are French already;
// the instruments' texts and Qt's own (file dialog, message-box buttons, context menus) come
// from their French translations. English: the console's captions are translated, the rest is
// English as written; Qt's dialogs follow with the default locale (file types, dates). The
// system's locale plays no part.
//
// Called again, it replaces the language it set before; windows already built keep their texts.
// Returns the translation files that could not be loaded (Qt's French texts are a separate
// Debian package); the console then shows those texts in English.
QStringList installConsoleTranslations(QCoreApplication& application,
                                       ConsoleOptions::Language language);

// The language installed last (French before any call): the one the lesson texts and the guide
// are shown in.
ConsoleOptions::Language installedConsoleLanguage();
