#pragma once

#include <QString>
#include <functional>

class QImage;
class QIODevice;

// Files replaced whole or not at all, through the same writer as the command-line tool's: the
// bytes are made in memory, go to a hidden file beside the target and take its name only once
// they are all on the disk. On any failure the old file keeps its bytes, nothing is left beside
// it and *error says why, in the interface's language.

// write produces the file's bytes on the device it is given and returns false when it cannot.
bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                    QString* error = nullptr);
bool writeWholeImage(const QString& path, const QImage& image, const char* format,
                     QString* error = nullptr);
