#include "io/whole_file_replacement.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <utility>

#include "io/printable_text.h"
#include "io/write_fully.h"

namespace {

// What a signal handler needs to remove the hidden file of the replacement under way: only
// plain data, read by unlinkat, which is async-signal-safe. One replacement at a time.
constexpr std::size_t kTemporaryNameSize = 20;
volatile std::sig_atomic_t unfinishedFileExists = 0;
int unfinishedFileFolder = -1;
char unfinishedFileName[kTemporaryNameSize] = {};

constexpr std::array kCleanedSignals{SIGINT, SIGTERM, SIGHUP};

// The thread that replaces files. A signal sent to the process may land in any thread that
// does not hold it back, such as one Qt started to draw the picture; only this thread knows
// whether its hidden file exists yet, so another thread hands the signal on to it, where it
// waits while the file is being made or renamed.
pthread_t replacingThread{};
volatile std::sig_atomic_t replacingThreadKnown = 0;

void removeUnfinishedFileAndDie(int signal) {
    const int savedErrno = errno;
    if (replacingThreadKnown != 0 && !::pthread_equal(::pthread_self(), replacingThread)) {
        ::pthread_kill(replacingThread, signal);
        errno = savedErrno;
        return;
    }
    if (unfinishedFileExists != 0) ::unlinkat(unfinishedFileFolder, unfinishedFileName, 0);
    // The default action, taken once this handler returns and the signal is unblocked.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
    errno = savedErrno;
}

// Holds SIGINT, SIGTERM and SIGHUP back in this thread for its lifetime, so that a file is
// never made without the handler knowing of it, nor renamed while the handler would remove it.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        ::sigemptyset(&held);
        for (const int s : kCleanedSignals)
            ::sigaddset(&held, s);
        ::pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_{};
};

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    // Closes it now and gives close's result: a write-back error may only show here.
    int close() { return fd_ < 0 ? 0 : ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

FileWriteFailure systemFailure(int error) {
    return {FileWriteFailure::Reason::System, error};
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string leafOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the name leads: through every link, to the name that will hold the bytes, which may not
// exist yet (a link to nothing: the file it names is made, and the link stays a link).
std::pair<std::string, int> destinationOf(const std::string& path) {
    constexpr int kMostLinks = 40;  // as the system's own limit on a chain of links
    std::string name = path;
    for (int links = 0;; ++links) {
        struct stat entry {};
        if (::lstat(name.c_str(), &entry) != 0) {
            return {name, errno == ENOENT ? 0 : errno};
        }
        if (!S_ISLNK(entry.st_mode)) return {name, 0};
        if (links == kMostLinks) return {name, ELOOP};
        std::string target(static_cast<std::size_t>(entry.st_size) + 1, '\0');
        const ssize_t length = ::readlink(name.c_str(), target.data(), target.size());
        if (length < 0) return {name, errno};
        // Changed under us into a longer link: take it as a chain that never ends.
        if (static_cast<std::size_t>(length) >= target.size()) return {name, ELOOP};
        target.resize(static_cast<std::size_t>(length));
        name = target.starts_with('/') ? target : folderOf(name) + '/' + target;
    }
}

// A new, empty, hidden file in the folder, with the usual permissions (0666 less the umask).
// Its name is short, so that any name the folder takes leaves room for it.
int newHiddenFileIn(int folder, char (&name)[kTemporaryNameSize]) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = ".beamform-";
        for (int i = 0; i < 8; ++i)
            candidate += kLetters[random() % (sizeof kLetters - 1)];
        std::memcpy(name, candidate.c_str(), candidate.size() + 1);
        const int fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::string FileWriteFailure::reasonText() const {
    switch (reason) {
        case Reason::NotRegularFile:
            return "not a regular file";
        case Reason::ReadOnly:
            return "the file is read-only";
        case Reason::System:
            break;
    }
    return std::strerror(systemError);
}

std::string FileWriteFailure::message(const std::string& path) const {
    return "cannot write " + printable(path) + ": " + reasonText();
}

std::optional<FileWriteFailure> replaceFileWhole(const std::string& path,
                                                 std::string_view contents) {
    if (path.empty()) return systemFailure(ENOENT);
    const auto [destination, unreachable] = destinationOf(path);
    if (unreachable != 0) return systemFailure(unreachable);
    const std::string leaf = leafOf(destination);
    if (leaf.empty()) return systemFailure(EISDIR);  // "folder/" names no file

    // Read access lets the folder be synced after the rename; a folder we may only enter and
    // write still takes the file.
    const std::string folderName = folderOf(destination);
    Descriptor folder(::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 && errno == EACCES) {
        folder = Descriptor(::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (folder.get() < 0) return systemFailure(errno);

    struct stat old {};
    const bool replacing = ::fstatat(folder.get(), leaf.c_str(), &old, 0) == 0;
    if (!replacing && errno != ENOENT) return systemFailure(errno);
    if (replacing) {
        if (S_ISDIR(old.st_mode)) return systemFailure(EISDIR);
        // Writing a picture's bytes into a pipe or a device would feed whatever reads it, and
        // renaming over it would destroy something that is not a document.
        if (!S_ISREG(old.st_mode))
            return FileWriteFailure{FileWriteFailure::Reason::NotRegularFile};
        // Its owner made it read-only: root could write it and anyone may rename over it in a
        // folder they can write, but it is not ours to replace.
        if ((old.st_mode & S_IWUSR) == 0)
            return FileWriteFailure{FileWriteFailure::Reason::ReadOnly};
        if (::faccessat(folder.get(), leaf.c_str(), W_OK, AT_EACCESS) != 0) {
            return systemFailure(errno);
        }
    }

    char temporary[kTemporaryNameSize] = {};
    Descriptor file;
    {
        const SignalsHeld held;
        file = Descriptor(newHiddenFileIn(folder.get(), temporary));
        if (file.get() < 0) return systemFailure(errno);
        std::memcpy(unfinishedFileName, temporary, sizeof temporary);
        unfinishedFileFolder = folder.get();
        unfinishedFileExists = 1;
    }
    const auto abandon = [&](int error) {
        const SignalsHeld held;
        file.close();
        ::unlinkat(folder.get(), temporary, 0);
        unfinishedFileExists = 0;
        return systemFailure(error);
    };

    if (replacing && ::fchmod(file.get(), old.st_mode & 07777) != 0) return abandon(errno);
    if (const int error = writeFully(file.get(), contents); error != 0) return abandon(error);
    // The bytes on the disk before the name moves, so that a crash leaves the old file or the
    // new one, never an empty file under the name.
    if (::fsync(file.get()) != 0) return abandon(errno);
    if (file.close() != 0) return abandon(errno);
    {
        const SignalsHeld held;
        if (::renameat(folder.get(), temporary, folder.get(), leaf.c_str()) != 0) {
            return abandon(errno);
        }
        unfinishedFileExists = 0;
    }
    // The rename itself on the disk. The new file is in place whatever this says, and a
    // folder opened only to be entered cannot be synced: nothing to report either way.
    ::fsync(folder.get());
    return std::nullopt;
}

void removeUnfinishedFilesOnSignals() {
    replacingThread = ::pthread_self();
    replacingThreadKnown = 1;
    for (const int s : kCleanedSignals) {
        struct sigaction old {};
        ::sigaction(s, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;  // nohup's SIGHUP, a background job's SIGINT
        struct sigaction cleanup {};
        cleanup.sa_handler = removeUnfinishedFileAndDie;
        ::sigemptyset(&cleanup.sa_mask);
        for (const int other : kCleanedSignals)
            ::sigaddset(&cleanup.sa_mask, other);
        ::sigaction(s, &cleanup, nullptr);
    }
}
