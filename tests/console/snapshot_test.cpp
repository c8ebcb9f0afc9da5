// The picture of the console that the beamform tool writes, and the console's own start-up.
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "console_snapshot.h"
#include "form_fixture.h"

namespace {

QSize windowSize() {
    TForm1 form;
    form.show();
    return form.size();
}

TEST(ConsoleSnapshot, ManualSnapshotIsThePictureOfTheWholeWindow) {
    QTemporaryDir dir;
    SnapshotRequest request;
    request.file = dir.filePath(QStringLiteral("console.png")).toStdString();
    ASSERT_EQ(writeConsoleSnapshot(request), std::nullopt);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(request.file), "PNG"));
    EXPECT_EQ(image.size(), windowSize());
    EXPECT_GT(image.height(), 741);  // the menu bar is on it
}

TEST(ConsoleSnapshot, ScanSnapshotDiffersFromTheManualOne) {
    QTemporaryDir dir;
    SnapshotRequest request;
    request.target = 30.0;
    request.jammer = 35.0;
    request.file = dir.filePath(QStringLiteral("manual.png")).toStdString();
    ASSERT_EQ(writeConsoleSnapshot(request), std::nullopt);
    request.scan = true;
    request.cycles = 2;
    request.file = dir.filePath(QStringLiteral("scan.png")).toStdString();
    ASSERT_EQ(writeConsoleSnapshot(request), std::nullopt);
    const QImage manual(dir.filePath(QStringLiteral("manual.png")));
    const QImage scan(dir.filePath(QStringLiteral("scan.png")));
    ASSERT_EQ(manual.size(), scan.size());
    EXPECT_NE(manual, scan);
}

TEST(ConsoleSnapshot, UnwritableFileIsNamedAndFails) {
    SnapshotRequest request;
    request.file = "/nonexistent-folder/console.png";
    const std::optional<std::string> failure = writeConsoleSnapshot(request);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find(request.file), std::string::npos) << *failure;
    EXPECT_EQ(failure->find('\n'), std::string::npos) << *failure;
}

TEST(ConsoleExecutable, StartsAndPaintsItsWindow) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BEAMFORMER_EXECUTABLE), {QStringLiteral("--first-paint")});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

}  // namespace
