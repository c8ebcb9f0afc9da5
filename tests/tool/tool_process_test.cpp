// Runs the built beamform program and looks at its exit code, stdout and stderr.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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

TEST(BeamformProgram, HelpExitsZero) {
    const Result r = run("--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("usage: beamform"), std::string::npos);
}

TEST(BeamformProgram, BadInputPrintsOneLineOnStderrNothingOnStdoutAndExits2) {
    for (const char* args : {"", "manual --phase 3=91", "scan --target nan", "scan --cycles 0",
                             "manual --bogus", "snapshot"}) {
        const Result r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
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
    const auto dir =
        std::filesystem::temp_directory_path() / ("beamform_full_" + std::to_string(::getpid()));
    std::filesystem::create_directory(dir);
    const auto file = dir / "console.png";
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing half-written is left beside it";
    std::filesystem::remove_all(dir);
}

TEST(BeamformProgram, SnapshotToAnUnwritablePlaceFails) {
    const Result r = run("snapshot /nonexistent-dir/x.png");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("/nonexistent-dir/x.png"), std::string::npos) << r.err;
}

}  // namespace
