#pragma once

#include <QString>
#include <functional>

class QImage;
class QIODevice;

// Files replaced whole or not at all. The bytes go to a temporary file beside the target, which
// takes the target's name only once every byte is written; on any failure the old file keeps
// its bytes, the temporary is removed and *error says why.

// write produces the file's bytes on the device it is given and returns false when it cannot.
bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                    QString* error = nullptr);
bool writeWholeImage(const QString& path, const QImage& image, const char* format,
                     QString* error = nullptr);
