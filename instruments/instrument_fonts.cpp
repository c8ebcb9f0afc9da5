#include "instruments/instrument_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

void installInstrumentFonts() {
    // Only the regular face: Wine's tahomabd.ttf has regular letter shapes on bold advance
    // widths, so bold text looked spaced out rather than bold. Qt emboldens the regular face.
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma)) QFontDatabase::addApplicationFont(tahoma);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"));
    // Without the Wine fonts, keep the look close rather than falling back to a serif face.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
}
