// Checked output: every byte reaches the descriptor, or the failure is reported with its
// status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "io/text_output.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Scratch folder with this test's prefix, so each test writes in a folder of its own.
struct Folder : ScratchFolder {
    Folder() : ScratchFolder("beamform_output_") {}
};

// Appends numbered lines until the text reaches at least size bytes, so it may run past size by
// part of a line.
std::string sample(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i)
        text += "line " + std::to_string(i) + '\n';
    return text;
}

TEST(DescriptorOutput, HandsOnEveryByteInOrder) {
    Folder folder;
    const fs::path file = folder.path / "out.csv";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // Pieces of every size around the buffer's: small ones, and one larger than the buffer.
    const std::string text = sample(300'000);
    {
        DescriptorOutput out(fd, "the file");
        // Contiguous pieces: 10 bytes, then 70000 from 10, then 200000 from 70010, then the rest
        // from 270010.
        out.write(std::string_view(text).substr(0, 10));
        out.write(std::string_view(text).substr(10, 70'000));
        out.write(std::string_view(text).substr(70'010, 200'000));
        out.write(std::string_view(text).substr(270'010));
        // 0 means every byte reached the descriptor.
        EXPECT_EQ(out.finish("beamform"), 0);
    }
    ::close(fd);
    EXPECT_EQ(contentsOf(file), text);
}

struct FailureCase {
    const char* name;
    // Returns the descriptor to write to, already set up to fail, or -1.
    int (*open)();  // the descriptor to write to
    int status;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class DescriptorOutputFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DescriptorOutputFailure, StopsAndEndsWithItsStatus) {
    // Called before any write so that the pipe case gets its own status.
    reportClosedPipesAsErrors();
    const int fd = GetParam().open();
    DescriptorOutput out(fd, "standard output");
    const std::string text = sample(200'000);  // more than one buffer: a write happens now
    out.write(text);
    out.write(text);
    // After a failed write the object reports failure before finish is called.
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.finish("beamform"), GetParam().status);
    // Skipped when making the pipe failed and returned -1.
    if (fd >= 0) ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DescriptorOutputFailure,
    ::testing::Values(FailureCase{"a full disk", [] { return ::open("/dev/full", O_WRONLY); }, 1},
                      FailureCase{"a closed descriptor",
                                  [] {
                                      const int fd = ::open("/dev/null", O_WRONLY);
                                      ::close(fd);
                                      // The number is closed before it is returned, so writes find
                                      // no open descriptor behind it.
                                      return fd;
                                  },
                                  1},
                      FailureCase{"a reader that went away",
                                  [] {
                                      int ends[2];
                                      // If no pipe can be made, -1 stands for the descriptor.
                                      if (::pipe(ends) != 0) return -1;
                                      ::close(ends[0]);
                                      // The read end is already closed, so each write finds no
                                      // reader.
                                      return ends[1];
                                  },
                                  141}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
