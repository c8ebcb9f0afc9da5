// Runs the built beamform program and looks at its exit code, stdout and stderr.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "tests/support/creation_watch.h"
#include "tests/support/scratch_folder.h"

namespace {

struct Result {
    int exitCode;
    std::string out, err;
};

// shellSetup runs in the shell first (a ulimit, say).
Result run(const std::string& args, const std::string& shellSetup = {}) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto errFile = dir / ("beamform_err_" + std::to_string(::getpid()));
    const std::string command =
        shellSetup + std::string(BEAMFORM_PATH) + " " + args + " 2>" + errFile.string();
    FILE* pipe = ::popen(command.c_str(), "r");
    Result r{};
    std::array<char, 4096> buf;
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0;)
        r.out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(errFile);
    std::stringstream ss;
    ss << e.rdbuf();
    r.err = ss.str();
    std::filesystem::remove(errFile);
    return r;
}

TEST(BeamformProgram, PrintsTheStreamAndExitsZero) {
    const Result r = run("scan --target 30 --jammer 35");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    EXPECT_EQ(r.out.rfind("op,chart,channel,x,y\nclear,iXYPlot1,0,,\n", 0), 0u);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1 + 18 + 32 + 3 * 32 + 32);
}

// The first bytes of a file, or of what a command printed.
std::string head(const std::filesystem::path& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    const std::string bytes = head(file, 24);
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") return {0, 0};
    const auto big = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value * 256 + static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return {big(16), big(20)};
}

struct Folder : ScratchFolder {
    Folder() : ScratchFolder("beamform_process_") {}
};

long lineCount(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

TEST(BeamformProgram, HelpAndVersionExitZero) {
    const Result help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: beamform"), std::string::npos);
    const Result version = run("scan --version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "beamform " BEAMFORMING_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(BeamformProgram, BadInputPrintsOneLineOnStderrNothingOnStdoutAndExits2) {
    for (const char* args :
         {"", "manual --phase 3=91", "scan --target nan", "scan --cycles 0", "manual --bogus",
          "snapshot", "snapshot x.jpg", "plot beams x.gif", "plot beams x.png --size 10x10",
          "table scan --bins 7", "measure --beam 17", "scene --snr 81", "manual --snr 3",
          "scene --cycles 2", "measure --scan", "lesson check no-such-lesson",
          "scene --lesson fft-beams --step 99", "lesson show no-such-lesson"}) {
        const Result r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
}

// A script runs lesson check before a class: its status alone must tell.
TEST(BeamformProgram, LessonCheckExitsOneOnAFailedExpectationAndZeroWhenAllHold) {
    Folder folder;
    const auto wrong = folder.path / "wrong.lesson";
    std::ofstream(wrong) << "format = 1\n[step 1]\nexpect = measure.beam9.hpbw_deg 9 ± 0.01\n";
    const Result failed = run("lesson check fft-beams " + wrong.string());
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "");
    EXPECT_NE(failed.out.find("fft-beams: "), std::string::npos) << failed.out;
    EXPECT_NE(failed.out.find(wrong.string() + ":3: measure.beam9.hpbw_deg expected 9 ± 0.01"),
              std::string::npos)
        << failed.out;

    const Result held = run("lesson check fft-beams hann-window");
    EXPECT_EQ(held.exitCode, 0) << held.out << held.err;
    EXPECT_EQ(lineCount(held.out), 2) << held.out;

    // A lesson refused is no check: exit 2, and nothing printed of the others.
    std::ofstream(folder.path / "broken.lesson") << "format = 2\n";
    const Result refused =
        run("lesson check fft-beams " + (folder.path / "broken.lesson").string());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("broken.lesson:1: format '2'"), std::string::npos) << refused.err;
}

struct FailedWriteCase {
    const char* args;  // with the shell's redirection of stdout
    const char* what;  // what the line names
};

// Every output a script may send to a full disk or a closed descriptor: one line, exit 1.
TEST(BeamformProgram, AFailedWriteToStdoutIsOneLineAndExit1) {
    for (const FailedWriteCase& c : {FailedWriteCase{"manual >/dev/full", "No space left"},
                                     FailedWriteCase{"scan --cycles 3 >/dev/full", "No space left"},
                                     FailedWriteCase{"manual --summary >/dev/full", "No space"},
                                     FailedWriteCase{"table manual >/dev/full", "No space left"},
                                     FailedWriteCase{"--help >/dev/full", "No space left"},
                                     FailedWriteCase{"manual >&-", "Bad file descriptor"},
                                     FailedWriteCase{"table scan --bins all >&-", "Bad file"},
                                     FailedWriteCase{"measure >/dev/full", "No space left"},
                                     FailedWriteCase{"scene --target 30 >/dev/full", "No space"},
                                     FailedWriteCase{"measure --beam 9 >&-", "Bad file"}}) {
        const Result r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_EQ(lineCount(r.err), 1) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find("beamform: cannot write standard output"), std::string::npos)
            << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.what), std::string::npos) << c.args << ": " << r.err;
    }
}

// "| head": the tool stops at its next write, without a word, as the standard tools do. A tool
// that made its whole output first would keep the reader waiting for a million cycles.
TEST(BeamformProgram, AReaderThatStopsEarlyEndsItQuietly) {
    const auto errFile =
        std::filesystem::temp_directory_path() / ("beamform_early_" + std::to_string(::getpid()));
    const std::string command =
        std::string(BEAMFORM_PATH) + " manual --cycles 1000000 2>" + errFile.string();
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char first[1000];
    ASSERT_EQ(std::fread(first, 1, sizeof first, pipe), sizeof first);
    EXPECT_EQ(std::string(first, 21), "op,chart,channel,x,y\n");
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 141);
    EXPECT_EQ(head(errFile, 1000), "");
    std::filesystem::remove(errFile);
}

TEST(BeamformProgram, TablePrintsOneRowPerBin) {
    const Result shown = run("table manual");
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(lineCount(shown.out), 1 + 32);
    EXPECT_EQ(shown.out.substr(0, 38), "bin,angle_deg,Faisceau1,faisceau2,fais");
    const Result all = run("table manual --bins all");
    EXPECT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(lineCount(all.out), 1 + 512);
}

TEST(BeamformProgram, MeasureAndScenePrintTheirTables) {
    const Result lobes = run("measure --window");
    EXPECT_EQ(lobes.exitCode, 0) << lobes.err;
    EXPECT_EQ(lineCount(lobes.out), 1 + 16);
    EXPECT_EQ(lobes.out.rfind("beam,peak_deg,hpbw_deg,fnbw_deg,", 0), 0u) << lobes.out;
    const Result one = run("measure --beam=9");
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(lineCount(one.out), 2);
    EXPECT_NE(one.out.find("\n9,"), std::string::npos) << one.out;
    const Result scene = run("scene --target 30 --jammer 35 --scan --cycles 2 --snr 10");
    EXPECT_EQ(scene.exitCode, 0) << scene.err;
    EXPECT_EQ(scene.err, "");
    EXPECT_EQ(lineCount(scene.out), 1 + 21);
    EXPECT_EQ(scene.out.rfind("receiver,sinr_db,target_response_db,jammer_response_db,note\n", 0),
              0u)
        << scene.out;
}

struct PlotCase {
    std::string args;  // after the file's name
    const char* file;
    int width, height;  // a PNG's, checked from its header
};

TEST(BeamformProgram, PlotDrawsOneChartAtTheAskedSize) {
    Folder folder;
    for (const PlotCase& c :
         {PlotCase{"beams %s --scan --target 30 --jammer 35", "beams.svg", 0, 0},
          PlotCase{"envelope %s --size 800x500", "envelope.png", 800, 500},
          PlotCase{"polar %s", "polar.PNG", 1600, 1000}}) {
        const std::string file = (folder.path / c.file).string();
        std::string args = c.args;
        args.replace(args.find("%s"), 2, file);
        const Result r = run("plot " + args);
        ASSERT_EQ(r.exitCode, 0) << args << ": " << r.err;
        EXPECT_EQ(r.out, "");
        if (c.width == 0) {
            const std::string svg = head(file, 4096);
            EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << svg;
            // 1600 x 1000 pixels at 96 per inch.
            EXPECT_NE(svg.find("<svg width=\"423.333mm\" height=\"264.583mm\""), std::string::npos)
                << svg;
            EXPECT_NE(svg.find("<title>Beamforming FFT</title>"), std::string::npos) << svg;
        } else {
            EXPECT_EQ(pngSize(file), std::make_pair(c.width, c.height)) << file;
        }
    }
    EXPECT_EQ(folder.files(), 3u) << "nothing but the pictures";
}

// A picture as pdftoppm draws it: width, height and RGB bytes of a PPM, read back.
struct Raster {
    int width = 0, height = 0;
    std::string rgb;

    // How many pixels lie within a few levels of a colour 0xRRGGBB, in each channel.
    long near(unsigned colour, int tolerance = 40) const {
        long count = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
            bool close = true;
            for (int c = 0; c < 3; ++c) {
                const int want = int((colour >> (16 - 8 * c)) & 0xFF);
                close = close &&
                        std::abs(int(static_cast<unsigned char>(rgb[i + c])) - want) <= tolerance;
            }
            count += close;
        }
        return count;
    }
    double share(unsigned colour, int tolerance) const {
        return double(near(colour, tolerance)) / (double(width) * height);
    }
};

bool havePoppler() {
    return std::system(
               "command -v pdftoppm >/dev/null 2>&1 && "
               "command -v pdfimages >/dev/null 2>&1") == 0;
}

// The PDF's first page drawn at 96 pixels an inch: a hairline drawn finer is washed out.
Raster rasterOf(const std::filesystem::path& pdf) {
    const std::filesystem::path ppm = pdf.string() + ".ppm";
    const std::string command =
        "pdftoppm -r 96 -singlefile '" + pdf.string() + "' > '" + ppm.string() + "' 2>/dev/null";
    Raster raster;
    if (std::system(command.c_str()) != 0) return raster;
    std::istringstream in(contentsOf(ppm));
    std::filesystem::remove(ppm);
    std::string magic;
    int levels = 0;
    in >> magic >> raster.width >> raster.height >> levels;
    in.get();
    if (magic != "P6" || levels != 255) return {};
    raster.rgb.assign(std::istreambuf_iterator<char>(in), {});
    return raster;
}

// What pdfimages finds in a PDF: a header of two lines, then one line per raster picture.
long rasterPictures(const std::filesystem::path& pdf) {
    const std::string command = "pdfimages -list '" + pdf.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string listed;
    std::array<char, 4096> buf;
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0;)
        listed.append(buf.data(), n);
    ::pclose(pipe);
    return lineCount(listed) - 2;
}

// For print: PDF by the name, vectors only, the charts on white and the beams in their paper
// colours; the screen's dark look otherwise.
TEST(BeamformProgram, PdfPicturesAreVectorsAndLightOnPaper) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdftoppm, pdfimages) is not installed";
    Folder folder;
    struct Case {
        std::string args;  // %s: the file
        const char* file;
        bool light;
    };
    for (const Case& c : {Case{"plot beams %s --theme light", "beams.pdf", true},
                          Case{"plot beams %s", "dark.pdf", false},
                          Case{"snapshot %s --theme light --lang en", "window.PDF", true}}) {
        SCOPED_TRACE(c.args);
        const std::string file = (folder.path / c.file).string();
        std::string args = c.args;
        args.replace(args.find("%s"), 2, file);
        const Result r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string pdf = contentsOf(file);
        EXPECT_TRUE(pdf.starts_with("%PDF-"));
        EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
        if (c.file == std::string("window.PDF")) continue;  // its pictures are the window's own
        EXPECT_EQ(rasterPictures(file), 0) << "the chart is drawn in vectors";
        const Raster page = rasterOf(file);
        // 1600 x 1000 pixels at 96 an inch.
        ASSERT_EQ(page.width, 1600);
        ASSERT_EQ(page.height, 1000);
        EXPECT_GT(page.share(0xFFFFFF, 2), c.light ? 0.6 : 0.0);
        EXPECT_LT(page.share(0xFFFFFF, 2), c.light ? 1.0 : 0.05);
        if (!c.light) continue;
        // Beams 2, 3 and 6 in their paper colours, and the white beam 14 near black.
        for (const unsigned beam : {0x8C8C00u, 0x3A9A00u, 0xE0307Fu, 0x202020u})
            EXPECT_GT(page.near(beam, 20), 100) << std::hex << beam;
        // Nothing left in the screen's pale yellow, which white would swallow.
        EXPECT_LT(page.near(0xFFFF80u, 12), 20);
    }
    // The window on white where its charts stand: a good part of the page.
    const Raster window = rasterOf(folder.path / "window.PDF");
    ASSERT_GT(window.width, 1200);
    EXPECT_GT(window.share(0xFFFFFF, 2), 0.2);
    EXPECT_EQ(folder.files(), 3u);
}

// The console's words in the asked language: French by default, English with --lang en.
TEST(BeamformProgram, PicturesSpeakTheAskedLanguage) {
    Folder folder;
    for (const auto& [lang, title] :
         {std::pair{"", "<title>Faisceau résultant beamformer</title>"},
          std::pair{"--lang fr", "<title>Faisceau résultant beamformer</title>"},
          std::pair{"--lang en", "<title>Beamformer resultant beam</title>"}}) {
        const std::string file = (folder.path / "envelope.svg").string();
        const Result r = run("plot envelope " + file + " " + lang);
        ASSERT_EQ(r.exitCode, 0) << lang << ": " << r.err;
        EXPECT_NE(contentsOf(file).find(title), std::string::npos) << lang;
    }
}

// A look or a format the tool does not know: one line naming it, exit 2, no file.
TEST(BeamformProgram, BadLooksAreRefusedBeforeAnythingIsWritten) {
    Folder folder;
    for (const auto& [args, named] : {std::pair{"plot beams %s/x.pdf --theme blue", "'blue'"},
                                      std::pair{"snapshot %s/x.png --lang de", "'de'"},
                                      std::pair{"snapshot %s/x.svg --theme light", "x.svg'"},
                                      std::pair{"plot polar %s/x.eps --lang en", "x.eps'"},
                                      std::pair{"scan --theme light", "--theme"}}) {
        std::string line = args;
        if (const auto at = line.find("%s"); at != std::string::npos)
            line.replace(at, 2, folder.path.string());
        const Result r = run(line);
        EXPECT_EQ(r.exitCode, 2) << line;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_EQ(lineCount(r.err), 1) << line << ": " << r.err;
        EXPECT_NE(r.err.find(named), std::string::npos) << line << ": " << r.err;
    }
    EXPECT_EQ(folder.files(), 0u);
}

// Headless whatever the environment says: a named display that does not exist, a Wayland one,
// even a platform asked for by name.
TEST(BeamformProgram, PicturesNeedNoDisplay) {
    Folder folder;
    const std::string file = (folder.path / "x.png").string();
    const Result r =
        run("snapshot " + file, "DISPLAY=:1999 WAYLAND_DISPLAY=wayland-1999 QT_QPA_PLATFORM=xcb ");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GT(pngSize(file).first, 0);
    const std::string plot = (folder.path / "y.svg").string();
    EXPECT_EQ(run("plot polar " + plot, "DISPLAY=:1999 ").exitCode, 0);
}

TEST(BeamformProgram, SnapshotScaleMultipliesThePicture) {
    Folder folder;
    ASSERT_EQ(run("snapshot " + (folder.path / "one.png").string()).exitCode, 0);
    ASSERT_EQ(run("snapshot " + (folder.path / "two.png").string() + " --scale 2").exitCode, 0);
    const auto one = pngSize(folder.path / "one.png");
    EXPECT_GT(one.first, 1000);
    EXPECT_EQ(pngSize(folder.path / "two.png"), std::make_pair(2 * one.first, 2 * one.second));
}

// The name's bytes are the file's name, whatever they are: as every Unix tool takes it.
TEST(BeamformProgram, FileNamesAreTakenByteForByte) {
    Folder folder;
    const std::string name = "caf\xe9 \x80.png";  // Latin-1 and a stray byte: not UTF-8
    const Result r = run("plot envelope '" + (folder.path / name).string() + "' --size 200x100");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(folder.files(), 1u);
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path)->path().filename().string(), name);
}

TEST(BeamformProgram, SnapshotWritesAPng) {
    const auto file = std::filesystem::temp_directory_path() / "beamform_snapshot_test.png";
    std::filesystem::remove(file);
    const Result r = run("snapshot " + file.string() + " --target 30 --jammer 35");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream png(file, std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove(file);
}

TEST(BeamformProgram, SnapshotOnAFullDiskKeepsTheOldFileAndSaysSo) {
    const Folder folder;
    const auto file = folder.path / "console.png";
    const std::string old = "last week's picture";
    std::ofstream(file, std::ios::binary) << old;
    // A file-size limit of a few KB (4 blocks) stands in for the full disk; its signal is
    // ignored so that the write fails with an error, as on a full disk.
    const Result r = run("snapshot " + file.string(), "trap '' XFSZ; ulimit -f 4; ");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_TRUE(r.out.empty());
    // One line names the file (the platform may add its own chatter).
    int naming = 0;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);)
        naming += line.find(file.string()) != std::string::npos;
    EXPECT_EQ(naming, 1) << r.err;
    std::ifstream in(file, std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), old);
    EXPECT_EQ(folder.files(), 1u) << "nothing half-written is left beside it";
}

TEST(BeamformProgram, SnapshotToAnUnwritablePlaceFails) {
    const Result r = run("snapshot /nonexistent-dir/x.png");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("/nonexistent-dir/x.png"), std::string::npos) << r.err;
}

// Interrupted while its picture goes to the disk, the program leaves no hidden file beside the
// target and ends as the signal ends any program. The signal is sent the moment the hidden file
// appears, while a 4096 x 4096 picture is being written.
TEST(BeamformProgram, AnInterruptedPictureLeavesNothingBehind) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const Folder folder;
        const auto file = folder.path / "beams.png";
        std::ofstream(file) << "old";
        const CreationWatch watch(folder.path);
        ASSERT_TRUE(watch.watching());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::execl(BEAMFORM_PATH, BEAMFORM_PATH, "plot", "beams", file.c_str(), "--size",
                    "4096x4096", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ASSERT_TRUE(watch.signalOnCreation(child, signal, status)) << "no file was made";
        if (WIFEXITED(status)) {
            std::printf("signal %d came after the write: nothing to learn\n", signal);
            continue;
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(folder.files(), 1u) << "signal " << signal << " left a hidden file";
        const std::string kept = contentsOf(file);
        if (kept == "old") continue;
        // On a loaded machine the signal can land between the rename and the exit: the new
        // picture is then in place, and it must be whole.
        std::printf("signal %d came after the rename\n", signal);
        EXPECT_TRUE(kept.starts_with("\x89PNG\r\n\x1a\n") && kept.ends_with("IEND\xae\x42\x60\x82"))
            << "signal " << signal << " left a partial picture of " << kept.size() << " bytes";
    }
}

}  // namespace
