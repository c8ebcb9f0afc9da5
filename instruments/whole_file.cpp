#include "instruments/whole_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include "io/whole_file_replacement.h"

namespace {

QString reasonFor(const FileWriteFailure& failure) {
    switch (failure.reason) {
        case FileWriteFailure::Reason::NotRegularFile:
            return QCoreApplication::translate("WholeFile", "not a regular file");
        case FileWriteFailure::Reason::ReadOnly:
            return QCoreApplication::translate("WholeFile", "the file is read-only");
        case FileWriteFailure::Reason::System:
            break;
    }
    // The system's own words, in the system's language, as Qt gives them for its file errors.
    return QString::fromLocal8Bit(failure.reasonText().c_str());
}

}  // namespace

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                    QString* error) {
    const auto fail = [&](const QString& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    // Made in memory first: an encoder writing on top of the file would hide a short write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) {
        return fail(QCoreApplication::translate("WholeFile", "the data could not be encoded"));
    }
    buffer.close();
    // The name's bytes as the system stores them, whatever the name holds.
    const QByteArray name = QFile::encodeName(path);
    const auto failure =
        replaceFileWhole(name.toStdString(), std::string_view(bytes.constData(), bytes.size()));
    if (failure) return fail(reasonFor(*failure));
    return true;
}

bool writeWholeImage(const QString& path, const QImage& image, const char* format, QString* error) {
    return writeWholeFile(
        path, [&](QIODevice& device) { return image.save(&device, format); }, error);
}
