// The display menu remembered between runs: what is written reads back; what does not read back
// gives the original view and one line naming the key and the value.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSettings>
#include <filesystem>
#include <fstream>

#include "console/teaching_settings.h"
#include "tests/support/scratch_folder.h"

namespace {

// file() and writeRaw() both point at beamformer.conf in the fixture's scratch folder, so text
// written raw is exactly what the next QSettings opened on file() parses.
class TeachingSettings : public ::testing::Test {
protected:
    QString file() const { return QString::fromStdString((folder.path / "beamformer.conf")); }
    void writeRaw(const std::string& text) const {
        std::ofstream(folder.path / "beamformer.conf") << text;
    }
    ScratchFolder folder{"teaching_settings_"};
};

TEST_F(TeachingSettings, WhatIsWrittenReadsBack) {
    // The views mix the default with different on/off patterns and both selections, so a field
    // written under one key but read back into another fails the comparison.
    for (const TeachingView& view :
         {TeachingView{}, TeachingView{true, false, BeamSelection::Nearest},
          TeachingView{false, true, BeamSelection::Sector},
          TeachingView{false, false, BeamSelection::Sector, true, false},
          TeachingView{true, true, BeamSelection::Nearest, true, true},
          TeachingView{false, false, BeamSelection::Sector, false, false, true, false},
          TeachingView{true, true, BeamSelection::Nearest, true, true, true, true}}) {
        {
            // The writer lives in its own block so its QSettings is destroyed, and so synced to
            // the file, before a fresh object reads it.
            QSettings settings(file(), QSettings::IniFormat);
            EXPECT_EQ(writeTeachingView(settings, view), std::nullopt);
        }
        QSettings settings(file(), QSettings::IniFormat);
        // Reading through a second QSettings checks what reached the file, not what the writing
        // object holds in memory.
        const RememberedView read = readTeachingView(settings);
        EXPECT_EQ(read.view, view);
        EXPECT_EQ(read.complaint, "");
    }
}

TEST_F(TeachingSettings, NothingStoredIsTheOriginalView) {
    // No file exists yet, so every key is absent: an absent key gives the original view without a
    // complaint; only a stored value that does not parse complains.
    QSettings settings(file(), QSettings::IniFormat);
    EXPECT_EQ(readTeachingView(settings).view, TeachingView{});
    EXPECT_EQ(readTeachingView(settings).complaint, "");
}

// text is written verbatim as the file; named is the fragment the complaint must contain, the key
// followed by its quoted value.
struct BadCase {
    const char* text;
    const char* named;
};

class TeachingSettingsThatDoNotReadBack : public TeachingSettings,
                                          public ::testing::WithParamInterface<BadCase> {};

// Even where another key in the file is valid (markers=on), the whole view falls back to the
// original, and the complaint is one line naming key and value.
TEST_P(TeachingSettingsThatDoNotReadBack, GiveTheOriginalViewAndOneLine) {
    writeRaw(GetParam().text);
    QSettings settings(file(), QSettings::IniFormat);
    const RememberedView read = readTeachingView(settings);
    EXPECT_EQ(read.view, TeachingView{});
    EXPECT_NE(read.complaint.find(GetParam().named), std::string::npos) << read.complaint;
    EXPECT_EQ(read.complaint.find('\n'), std::string::npos) << read.complaint;
}

// 'ON' shows values are case-sensitive; the last value holds an escape byte, which the complaint
// must spell as the text \x1b rather than print raw.
INSTANTIATE_TEST_SUITE_P(
    Values, TeachingSettingsThatDoNotReadBack,
    ::testing::Values(
        BadCase{"[display]\nmarkers=on\nselection=diagonal\n", "display/selection 'diagonal'"},
        BadCase{"[display]\ndegrees=1\n", "display/degrees '1'"},
        BadCase{"[display]\nfull=on\npolar-grid=2\n", "display/polar-grid '2'"},
        BadCase{"[display]\nmarkers=ON\ndegrees=on\n", "display/markers 'ON'"},
        BadCase{"[display]\nmarkers=\"on\x1b[2J\"\n", "display/markers 'on\\x1b[2J'"}));

// A folder at the file's path makes the write fail, and the failure message must name the file.
TEST_F(TeachingSettings, AFailedWriteIsReported) {
    // The settings file's place is taken by a folder: nothing can be written there.
    std::filesystem::create_directory(folder.path / "beamformer.conf");
    QSettings settings(file(), QSettings::IniFormat);
    const auto failure =
        writeTeachingView(settings, TeachingView{true, true, BeamSelection::Nearest});
    ASSERT_NE(failure, std::nullopt);
    EXPECT_NE(failure->find("beamformer.conf"), std::string::npos) << *failure;
}

// The program itself, with its own configuration folder: a stored value that does not read back
// costs one line on standard error, and the console starts with the original view.
TEST_F(TeachingSettings, TheConsoleStartsDespiteSettingsThatDoNotReadBack) {
    // XDG_CONFIG_HOME sends the program to the scratch folder's
    // beamformingconsole/beamformer.conf; the offscreen platform lets it run without a display,
    // and it must finish within 20 seconds with exit code 0.
    std::filesystem::create_directories(folder.path / "beamformingconsole");
    std::ofstream(folder.path / "beamformingconsole" / "beamformer.conf")
        << "[display]\nmarkers=on\nselection=diagonal\n";
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(folder.path.string()));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BEAMFORMER_EXECUTABLE), {QStringLiteral("--first-paint")});
    ASSERT_TRUE(process.waitForFinished(20000));
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 0) << err;
    const auto line = err.find(
        "beamformer: the remembered display setting display/selection "
        "'diagonal'");
    ASSERT_NE(line, std::string::npos) << err;
    // Finding no second "beamformer:" after the first match checks that the bad value cost exactly
    // one line.
    EXPECT_EQ(err.find("beamformer:", line + 1), std::string::npos) << "one line only: " << err;
}

}  // namespace
