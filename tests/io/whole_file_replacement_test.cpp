// Files replaced whole under the very bytes of their name: never half-written, never anything but
// a regular file replaced, nothing left beside them, whatever the path or a signal does.
#include "io/whole_file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "tests/support/creation_watch.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct Folder : ScratchFolder {
    Folder() : ScratchFolder("whole_file_") {}
};

TEST(ReplaceFileWhole, WritesANewFileWithTheUsualPermissions) {
    Folder folder;
    const fs::path file = folder.path / "chart.svg";
    const mode_t mask = ::umask(022);
    EXPECT_EQ(replaceFileWhole(file.string(), "<svg/>"), std::nullopt);
    ::umask(mask);
    EXPECT_EQ(contentsOf(file), "<svg/>");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
    EXPECT_EQ(folder.files(), 1u);
}

TEST(ReplaceFileWhole, ReplacesAnOldFileKeepingItsPermissions) {
    Folder folder;
    const fs::path file = folder.path / "chart.png";
    std::ofstream(file) << "an older and longer picture";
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
    ASSERT_EQ(folder.files(), 1u);
    EXPECT_EQ(fs::directory_iterator(folder.path)->path().filename().string(), "caf\xe9-\x80.png");
}

TEST(ReplaceFileWhole, TakesTheLongestNameAFolderAllows) {
    Folder folder;
    const fs::path file = folder.path / (std::string(251, 'n') + ".png");  // 255 bytes
    EXPECT_EQ(replaceFileWhole(file.string(), "png"), std::nullopt);
    EXPECT_EQ(contentsOf(file), "png");
}

// The folder's name and the hidden file's together may be longer than the system takes in one
// path: only the target's own path has to fit.
TEST(ReplaceFileWhole, TakesTheLongestPathTheSystemAllows) {
    Folder folder;
    const std::string leaf = "chart.png";  // shorter than the hidden file's name
    const std::size_t folderLength = PATH_MAX - 1 - 1 - leaf.size();
    std::string path = folder.path.string();
    // Folders of 200 bytes, then one that takes what is left.
    while (path.size() + 1 + 200 + 2 <= folderLength) {
        path += '/' + std::string(200, 'd');
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    }
    path += '/' + std::string(folderLength - path.size() - 1, 'e');
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    path += '/' + leaf;
    ASSERT_EQ(path.size(), static_cast<std::size_t>(PATH_MAX - 1));

    const auto failure = replaceFileWhole(path, "png");
    ASSERT_EQ(failure, std::nullopt) << failure->message(path);
    EXPECT_EQ(contentsOf(path), "png");
    EXPECT_EQ(ScratchFolder::entriesIn(fs::path(path).parent_path()), 1u);
}

struct LinkCase {
    const char* name;
    const char* linkTarget;  // as stored in the link, "latest.png" in the folder
    const char* reached;     // the file that must hold the bytes, from the folder
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceFileWholeThroughALink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ReplaceFileWholeThroughALink, WritesWhereItLeadsAndKeepsTheLink) {
    Folder folder;
    fs::create_directory(folder.path / "pictures");
    std::ofstream(folder.path / "pictures" / "old.png") << "old";
    fs::create_symlink("old.png", folder.path / "pictures" / "second-link.png");
    const fs::path link = folder.path / "latest.png";
    fs::create_symlink(GetParam().linkTarget, link);

    ASSERT_EQ(replaceFileWhole(link.string(), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), GetParam().linkTarget);
    EXPECT_EQ(contentsOf(folder.path / GetParam().reached), "new");
    for (const auto& entry : fs::recursive_directory_iterator(folder.path))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "nothing hidden beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceFileWholeThroughALink,
    ::testing::Values(LinkCase{"to a file", "pictures/old.png", "pictures/old.png"},
                      LinkCase{"to a link to a file", "pictures/second-link.png",
                               "pictures/old.png"},
                      // A link to nothing yet: the file it names is made, the link stays.
                      LinkCase{"to nothing", "pictures/new.png", "pictures/new.png"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ReplaceFileWhole, FollowsAnAbsoluteLinkToNothing) {
    Folder folder;
    const fs::path target = folder.path / "made.png";
    const fs::path link = folder.path / "latest.png";
    fs::create_symlink(target, link);
    ASSERT_EQ(replaceFileWhole(link.string(), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentsOf(target), "new");
}

// The special files a save dialog may be pointed at, made in the scratch folder; false when
// this process may not make it (a device needs root).
struct RefusalCase {
    const char* name;
    const char* file;  // in the scratch folder
    bool (*make)(const fs::path& file);
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceFileWholeRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ReplaceFileWholeRefusal, NamesTheFileAndLeavesEverythingAsItWas) {
    Folder folder;
    const fs::path file = folder.path / GetParam().file;
    if (!GetParam().make(file)) GTEST_SKIP() << "this user cannot make it";
    struct stat before {};
    const bool existed = ::lstat(file.c_str(), &before) == 0;
    const auto entries = folder.files();

    const std::optional<FileWriteFailure> failure = replaceFileWhole(file.string(), "bytes");
    ASSERT_TRUE(failure.has_value());
    const std::string message = failure->message(file.string());
    EXPECT_EQ(message, "cannot write " + file.string() + ": " + GetParam().reason);
    EXPECT_EQ(folder.files(), entries);
    struct stat after {};
    if (existed) {
        ASSERT_EQ(::lstat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << "still what it was";
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceFileWholeRefusal,
    ::testing::Values(
        RefusalCase{"a missing folder", "none/chart.png", [](const fs::path&) { return true; },
                    "No such file or directory"},
        RefusalCase{"a folder's name", "chart.png",
                    [](const fs::path& file) { return fs::create_directory(file); },
                    "Is a directory"},
        RefusalCase{"a path under a plain file", "blocker/chart.png",
                    [](const fs::path& file) {
                        std::ofstream(file.parent_path()) << "not a folder";
                        return true;
                    },
                    "Not a directory"},
        RefusalCase{"a FIFO", "chart.png",
                    [](const fs::path& file) { return ::mkfifo(file.c_str(), 0644) == 0; },
                    "not a regular file"},
        RefusalCase{"a link to a FIFO", "chart.png",
                    [](const fs::path& file) {
                        const fs::path fifo = file.parent_path() / "pipe";
                        return ::mkfifo(fifo.c_str(), 0644) == 0 &&
                               ::symlink("pipe", file.c_str()) == 0;
                    },
                    "not a regular file"},
        RefusalCase{"a link to a device", "chart.png",
                    [](const fs::path& file) { return ::symlink("/dev/null", file.c_str()) == 0; },
                    "not a regular file"},
        RefusalCase{"a device", "chart.png",
                    [](const fs::path& file) {
                        return ::mknod(file.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                    },
                    "not a regular file"},
        RefusalCase{"a loop of links", "chart.png",
                    [](const fs::path& file) { return ::symlink("chart.png", file.c_str()) == 0; },
                    "Too many levels of symbolic links"},
        RefusalCase{"read-only", "chart.png",
                    [](const fs::path& file) {
                        std::ofstream(file) << "kept";
                        fs::permissions(file, fs::perms(0444));
                        return true;
                    },
                    "the file is read-only"},
        RefusalCase{"writable by the others but not its owner", "chart.png",
                    [](const fs::path& file) {
                        std::ofstream(file) << "kept";
                        fs::permissions(file, fs::perms(0466));
                        return true;
                    },
                    "the file is read-only"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The group's and the others' bits: writable by its owner, who is not us. Renaming over it would be
// allowed in a folder anyone may write; replacing it is not ours to do. As root, the attempt is
// made as nobody.
TEST(ReplaceFileWhole, LeavesAnotherUsersFileAlone) {
    Folder folder;
    fs::permissions(folder.path, fs::perms::all);
    const fs::path file = folder.path / "kept.png";
    std::ofstream(file) << "kept";
    fs::permissions(file, fs::perms(0644));
    if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool asNobody = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        const auto failure = replaceFileWhole(file.string(), "new");
        ::_exit(asNobody && failure && failure->reasonText() == "Permission denied" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contentsOf(file), "kept");
    EXPECT_EQ(folder.files(), 1u);
}

// A signal during a write. The child writes a large file; the parent sends the signal as soon
// as the hidden file appears in the folder.
struct SignalCase {
    const char* name;
    int signal;
    bool ignoredAtStart;  // as under nohup: the signal must stay ignored
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceFileWholeInterrupted : public ::testing::TestWithParam<SignalCase> {};

TEST_P(ReplaceFileWholeInterrupted, LeavesNothingBehindAndEndsAsTheSignalWould) {
    Folder folder;
    const fs::path file = folder.path / "chart.png";
    std::ofstream(file) << "old";
    // Large enough that the write is still going on when the signal comes; made before the
    // fork, so the child starts writing at once.
    const std::string contents(64u << 20, 'p');

    const CreationWatch watch(folder.path);
    ASSERT_TRUE(watch.watching());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (GetParam().ignoredAtStart) std::signal(GetParam().signal, SIG_IGN);
        removeUnfinishedFilesOnSignals();
        ::_exit(replaceFileWhole(file.string(), contents) ? 1 : 0);
    }
    int status = 0;
    ASSERT_TRUE(watch.signalOnCreation(child, GetParam().signal, status));

    if (GetParam().ignoredAtStart) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(fs::file_size(file), contents.size());
    } else if (WIFEXITED(status)) {
        // The write won the race: the file is whole, which is also sound; nothing to learn.
        GTEST_SKIP() << "the write finished before the signal came";
    } else {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().signal);
        EXPECT_EQ(contentsOf(file), "old");
    }
    EXPECT_EQ(folder.files(), 1u) << "no hidden file left";
}

INSTANTIATE_TEST_SUITE_P(Table, ReplaceFileWholeInterrupted,
                         ::testing::Values(SignalCase{"SIGINT", SIGINT, false},
                                           SignalCase{"SIGTERM", SIGTERM, false},
                                           SignalCase{"SIGHUP", SIGHUP, false},
                                           SignalCase{"SIGHUP under nohup", SIGHUP, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
