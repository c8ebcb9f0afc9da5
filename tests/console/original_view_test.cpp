// With every teaching addition off, the console draws what it drew before any of them existed:
// each picture below is compared, pixel for pixel below the menu bar, with a fingerprint taken
// from the console as it stood before the additions. The menu bar alone may differ (it gains the
// display menu).
//
// A font or Qt upgrade on the test machine changes these fingerprints legitimately. The failure
// message then gives the new one and where it wrote the picture: look at it before taking it.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <string>

#include "console/TForm1.h"
#include "console/console_snapshot.h"

namespace {

struct OriginalPicture {
    const char* name;
    ConsolePicture::Subject subject;
    ConsolePicture::Format format;
    bool scan;
    const char* sha256;  // of the rows below the menu bar as ARGB32, or of the SVG's bytes
};

// The fingerprint of what a person sees: the pixels below the menu bar (a chart has none).
std::string fingerprint(const PictureOutcome& picture, const OriginalPicture& wanted,
                        QString* savedAs) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (wanted.format == ConsolePicture::Format::Svg) {
        hash.addData(QByteArrayView(picture.bytes.data(), qsizetype(picture.bytes.size())));
    } else {
        QImage image;
        image.loadFromData(QByteArray::fromStdString(picture.bytes), "PNG");
        image = image.convertToFormat(QImage::Format_ARGB32);
        const int top = wanted.subject == ConsolePicture::Subject::Window
                            ? image.height() - TForm1::kClientHeight
                            : 0;
        for (int y = std::max(top, 0); y < image.height(); ++y) {
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                        qsizetype(image.width()) * 4));
        }
    }
    *savedAs = QDir::temp().filePath(
        QStringLiteral("original_view_%1.%2")
            .arg(QString::fromLatin1(wanted.name), wanted.format == ConsolePicture::Format::Svg
                                                       ? QStringLiteral("svg")
                                                       : QStringLiteral("png")));
    return hash.result().toHex().toStdString();
}

void PrintTo(const OriginalPicture& picture, std::ostream* out) {
    *out << picture.name;
}

class OriginalView : public ::testing::TestWithParam<OriginalPicture> {};

TEST_P(OriginalView, DrawsTodaysPixels) {
    const OriginalPicture& wanted = GetParam();
    ConsolePicture request;
    request.subject = wanted.subject;
    request.format = wanted.format;
    request.width = 800;
    request.height = 500;
    request.setup.target = 30.0;
    request.setup.jammer = 35.0;
    request.scan = wanted.scan;
    request.cycles = wanted.scan ? 2 : 1;
    const PictureOutcome picture = renderConsolePicture(request);
    ASSERT_EQ(picture.failure, "");
    QString savedAs;
    const std::string got = fingerprint(picture, wanted, &savedAs);
    if (got != wanted.sha256) {
        QFile file(savedAs);
        if (file.open(QIODevice::WriteOnly))
            file.write(picture.bytes.data(), qint64(picture.bytes.size()));
        ADD_FAILURE() << wanted.name << ": fingerprint " << got << ", picture in "
                      << savedAs.toStdString();
    }
}

using Subject = ConsolePicture::Subject;
using Format = ConsolePicture::Format;

INSTANTIATE_TEST_SUITE_P(
    Pictures, OriginalView,
    ::testing::Values(
        OriginalPicture{"window_calcul", Subject::Window, Format::Png, false,
                        "f28e2d7ccaa852999c40e9214ab1e77dddde567937ac1d2a560a4034d49a7009"},
        OriginalPicture{"window_scan", Subject::Window, Format::Png, true,
                        "08ff93489b60a8aed688d14436a3363b682018014003af46beae4a2c3c4de994"},
        OriginalPicture{"beams_calcul", Subject::Beams, Format::Png, false,
                        "e264d3a8315233be788460ea9cd0d36c3e4bb788bcf5bb71c811e012df44f307"},
        OriginalPicture{"beams_scan", Subject::Beams, Format::Png, true,
                        "bba07d6aecd60c5dc79752676b78a35b0eefbaf6306d42e973a6451e271106ba"},
        OriginalPicture{"envelope_scan", Subject::Envelope, Format::Png, true,
                        "ac6d3318be04dd179d096b7b818c0866673866c2b4e993f6528eaaba8044e3fa"},
        OriginalPicture{"polar_scan", Subject::Polar, Format::Png, true,
                        "7c9976ffa2da267d15544cbd71736464fb783b440b4502d002332432e8355c96"},
        OriginalPicture{"envelope_scan_svg", Subject::Envelope, Format::Svg, true,
                        "6d997cd6356342cf1054ee9ccf9db0d033f3145d582d11f0525157e05b648347"}),
    [](const ::testing::TestParamInfo<OriginalPicture>& info) { return info.param.name; });

}  // namespace
