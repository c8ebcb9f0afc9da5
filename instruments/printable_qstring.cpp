/*
 * Qt wrappers over the shared printable(); a null byte pointer is escaped as empty text.
 */
#include "instruments/printable_qstring.h"

#include <string>

#include "io/printable_text.h"

QString printableText(const QString& text) {
    return QString::fromStdString(printable(text.toStdString()));
}

QString printableUtf8(const char* bytes) {
    return QString::fromStdString(printable(bytes == nullptr ? std::string() : bytes));
}
