// Runs the built beamform program and looks at its exit code, stdout and stderr.
#include <gtest/gtest.h>

#include <sys/wait.h>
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

Result run(const std::string& args) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto errFile = dir / ("beamform_err_" + std::to_string(::getpid()));
    const std::string command = std::string(BEAMFORM_PATH) + " " + args + " 2>" + errFile.string();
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

TEST(BeamformProgram, SnapshotToAnUnwritablePlaceFails) {
    const Result r = run("snapshot /nonexistent-dir/x.png");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("/nonexistent-dir/x.png"), std::string::npos) << r.err;
}

}  // namespace
