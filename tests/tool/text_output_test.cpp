// Checked output: every byte reaches the descriptor, or the failure is reported with its
// status; files are replaced whole under the very bytes of their name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "beamform/text_output.h"
#include "beamform/whole_file_bytes.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads the file back as raw bytes, in binary mode so nothing is translated.
std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A scratch folder whose name starts with beamform_output_.
struct Folder : ScratchFolder {
    Folder() : ScratchFolder("beamform_output_") {}
};

// Numbered lines until at least size bytes, so the text may overshoot by part of a line; every
// line differs, so a lost, repeated or reordered piece shows.
std::string sample(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i)
        text += "line " + std::to_string(i) + '\n';
    return text;
}

TEST(DescriptorOutput, HandsOnEveryByteInOrder) {
    Folder folder;
    const fs::path file = folder.path / "out.csv";
    // Created fresh, truncated, mode 0600, and handed to DescriptorOutput below.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // Pieces of every size around the buffer's: small ones, and one larger than the buffer.
    const std::string text = sample(300'000);
    {
        DescriptorOutput out(fd, "the file");
        // The pieces are [0, 10), [10, 70010), [70010, 270010) and the rest: contiguous, so the
        // file must equal the text exactly.
        out.write(std::string_view(text).substr(0, 10));
        out.write(std::string_view(text).substr(10, 70'000));
        out.write(std::string_view(text).substr(70'010, 200'000));
        out.write(std::string_view(text).substr(270'010));
        // finish takes the program's name and returns the exit status, 0 when every byte went out.
        EXPECT_EQ(out.finish("beamform"), 0);
    }
    ::close(fd);
    // Compared only after the descriptor has been closed.
    EXPECT_EQ(contentsOf(file), text);
}

// One failing descriptor: how to get it, and the status finish must return for it.
struct FailureCase {
    const char* name;
    int (*open)();  // the descriptor to write to
    int status;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class DescriptorOutputFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DescriptorOutputFailure, StopsAndEndsWithItsStatus) {
    reportClosedPipesAsErrors();
    const int fd = GetParam().open();
    DescriptorOutput out(fd, "standard output");
    const std::string text = sample(200'000);  // more than one buffer: a write happens now
    out.write(text);
    out.write(text);
    // The failure is already known after the writes, before finish is called.
    EXPECT_TRUE(out.failed());
    // 1 for a write error; 141 when the reader is gone, which is 128 plus SIGPIPE's 13, the status
    // a shell reports for a death by that signal.
    EXPECT_EQ(out.finish("beamform"), GetParam().status);
    // fd is -1 when no pipe could be made.
    if (fd >= 0) ::close(fd);
}

// Writes to /dev/full fail for lack of space, a descriptor closed before use fails as a bad
// descriptor, and a pipe without its read end fails as a broken pipe.
INSTANTIATE_TEST_SUITE_P(
    Table, DescriptorOutputFailure,
    ::testing::Values(FailureCase{"a full disk", [] { return ::open("/dev/full", O_WRONLY); }, 1},
                      FailureCase{"a closed descriptor",
                                  [] {
                                      // Closed at once, so the number returned no longer names an
                                      // open file.
                                      const int fd = ::open("/dev/null", O_WRONLY);
                                      ::close(fd);
                                      return fd;
                                  },
                                  1},
                      FailureCase{"a reader that went away",
                                  [] {
                                      int ends[2];
                                      if (::pipe(ends) != 0) return -1;
                                      ::close(ends[0]);
                                      // Only the write end is returned; the read end was closed,
                                      // so no reader remains.
                                      return ends[1];
                                  },
                                  141}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ReplaceFileWhole, WritesANewFileWithTheUsualPermissions) {
    Folder folder;
    const fs::path file = folder.path / "chart.svg";
    // With umask 022, a file created with the usual 0666 comes out 0644; the old mask is restored
    // right after.
    const mode_t mask = ::umask(022);
    // nullopt means success; a failure comes back as its message.
    EXPECT_EQ(replaceFileWhole(file.string(), "<svg/>"), std::nullopt);
    ::umask(mask);
    EXPECT_EQ(contentsOf(file), "<svg/>");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
    // Only the file itself remains: nothing else is left in the folder.
    EXPECT_EQ(folder.files(), 1u);
}

TEST(ReplaceFileWhole, ReplacesAnOldFileKeepingItsPermissions) {
    Folder folder;
    const fs::path file = folder.path / "chart.png";
    // Longer than the new content, so any old bytes left behind would show.
    std::ofstream(file) << "an older and longer picture";
    // 0640 must survive the replacement rather than revert to the default.
    fs::permissions(file, fs::perms(0640));
    EXPECT_EQ(replaceFileWhole(file.string(), "new"), std::nullopt);
    EXPECT_EQ(contentsOf(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
}

TEST(ReplaceFileWhole, TakesTheNameByteForByte) {
    Folder folder;
    // Latin-1 "é" and a stray continuation byte: not UTF-8, yet a name the system takes.
    const std::string name = folder.path.string() + "/caf\xe9-\x80.png";
    EXPECT_EQ(replaceFileWhole(name, "png"), std::nullopt);
    // Exactly one entry, listed back under the very same bytes.
    ASSERT_EQ(folder.files(), 1u);
    EXPECT_EQ(fs::directory_iterator(folder.path)->path().filename().string(), "caf\xe9-\x80.png");
}

TEST(ReplaceFileWhole, FollowsALinkAndKeepsIt) {
    Folder folder;
    const fs::path target = folder.path / "pictures" / "chart.png";
    // The target lives in its own subfolder.
    fs::create_directory(target.parent_path());
    std::ofstream(target) << "old";
    const fs::path link = folder.path / "latest.png";
    fs::create_symlink(target, link);
    EXPECT_EQ(replaceFileWhole(link.string(), "new"), std::nullopt);
    // The link stays a link, and the new bytes land in its target.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentsOf(target), "new");
    // The subfolder holds only the target, nothing else beside it.
    EXPECT_EQ(Folder::entriesIn(target.parent_path()), 1u);
}

TEST(ReplaceFileWhole, TakesTheLongestNameAFolderAllows) {
    Folder folder;
    const fs::path file = folder.path / (std::string(251, 'n') + ".png");  // 255 bytes
    // 255 bytes is the common per-name limit on Linux file systems, so no single name can be
    // longer.
    EXPECT_EQ(replaceFileWhole(file.string(), "png"), std::nullopt);
    EXPECT_EQ(contentsOf(file), "png");
}

// A read-only file in a folder anyone may write: renaming over it would be allowed, replacing
// it is not ours to do. Root may write any file, so as root the attempt is made as nobody.
TEST(ReplaceFileWhole, LeavesAReadOnlyFileAlone) {
    Folder folder;
    // perms::all is 0777: anyone may write in the folder.
    fs::permissions(folder.path, fs::perms::all);
    const fs::path file = folder.path / "kept.png";
    std::ofstream(file) << "kept";
    fs::permissions(file, fs::perms(0444));
    const auto attempt = [&] {
        const std::optional<std::string> failure = replaceFileWhole(file.string(), "new");
        // Counts as refused only when the failure names "Permission denied", the system's text for
        // EACCES.
        return failure && failure->find("Permission denied") != std::string::npos;
    };
    bool refused = false;
    if (::geteuid() != 0) {
        refused = attempt();
    } else {
        // The child drops to nobody, so the test process keeps its own identity.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child ends with _exit, skipping gtest's cleanup, and reports by its status: 0 only
        // when the attempt was refused.
        if (child == 0) {
            // 65534 is the conventional nobody id; the group goes first, since once root is given
            // up setgid would be refused.
            const bool asNobody = ::setgid(65534) == 0 && ::setuid(65534) == 0;
            ::_exit(asNobody && attempt() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Refused only if the child exited normally with 0; a signal, or a failed switch of
        // identity, counts as not refused.
        refused = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    EXPECT_TRUE(refused);
    // The content is unchanged and nothing was added beside it.
    EXPECT_EQ(contentsOf(file), "kept");
    EXPECT_EQ(folder.files(), 1u);
}

// One refused replacement: the name inside the scratch folder, and whether a folder already holds
// that name.
struct RefusalCase {
    const char* name;
    std::string file;  // inside the folder
    bool isFolder;     // the name is taken by a folder
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceFileWholeRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ReplaceFileWholeRefusal, NamesTheFileAndLeavesEverythingAsItWas) {
    Folder folder;
    const fs::path file = folder.path / GetParam().file;
    // A folder takes the file's name, so the replacement has to be refused.
    if (GetParam().isFolder) fs::create_directory(file);
    // Entry count before the attempt, to show nothing was created or removed.
    const auto before = folder.files();
    const std::optional<std::string> failure = replaceFileWhole(file.string(), "bytes");
    ASSERT_TRUE(failure.has_value());
    // The message names the full path and stays on one line.
    EXPECT_NE(failure->find(file.string()), std::string::npos) << *failure;
    EXPECT_EQ(failure->find('\n'), std::string::npos);
    EXPECT_EQ(folder.files(), before);
}

// A missing parent folder, and a name already held by a folder.
INSTANTIATE_TEST_SUITE_P(Table, ReplaceFileWholeRefusal,
                         ::testing::Values(RefusalCase{"a missing folder", "none/x.png", false},
                                           RefusalCase{"a folder's name", "x.png", true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
