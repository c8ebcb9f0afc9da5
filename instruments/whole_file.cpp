#include "whole_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                    QString* error) {
    const auto fail = [&](const QString& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    // The bytes are made in memory first, so that what reaches the disk can be counted: a write
    // that runs into a full disk stores part of its bytes and reports no error, only a short
    // count, and a stream writing on top of the file never looks at that count.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) {
        return fail(QCoreApplication::translate("WholeFile", "the data could not be encoded"));
    }
    buffer.close();

    QSaveFile file(path);
    // Unbuffered, so that every write reports what reached the disk: a buffered one is only
    // flushed by commit(), which then renames a cut file into place without a word.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        // A full disk takes part of a write and refuses the next with its reason.
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) break;
        written += step;
    }
    if (written != bytes.size()) {
        const QString why =
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("WholeFile", "only %1 of %2 bytes could be written")
                      .arg(written)
                      .arg(bytes.size());
        file.cancelWriting();
        return fail(why);
    }
    // commit() reports what failed when the last bytes were flushed, and the rename.
    if (!file.commit()) return fail(file.errorString());
    return true;
}

bool writeWholeImage(const QString& path, const QImage& image, const char* format, QString* error) {
    return writeWholeFile(
        path, [&](QIODevice& device) { return image.save(&device, format); }, error);
}
