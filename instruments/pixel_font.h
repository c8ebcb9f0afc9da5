#pragma once

#include <QFont>
#include <QString>

// The instruments size their type in pixels, like their graphics, so the text keeps its proportion
// to them whatever logical DPI the screen reports.
inline QFont pixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
