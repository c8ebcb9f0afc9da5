#include "beamform/whole_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "beamform/command_line.h"

namespace {

// Where the name leads: a link's target (the link stays a link), else the name itself.
std::string destinationOf(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
    return path;  // a link to nothing: the name itself is replaced
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new, empty, hidden file in the folder, made with the usual permissions (0666 less the
// umask); -1 with errno set when none can be made.
int newFileIn(const std::string& folder, std::string& name) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.beamform-" + std::to_string(::getpid()) + '-' +
               std::to_string(random() % 1'000'000'000);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::optional<std::string> replaceFileWhole(const std::string& path, std::string_view contents) {
    const auto failure = [&](int error) {
        return "cannot write " + printable(path) + ": " + std::strerror(error);
    };
    if (path.empty()) return failure(ENOENT);
    const std::string destination = destinationOf(path);
    struct stat old {};
    const bool replacing = ::stat(destination.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return failure(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    // A file its owner made read-only stays as it is, though the folder would let us rename
    // over it.
    if (replacing && ::access(destination.c_str(), W_OK) != 0) return failure(errno);

    std::string temporary;
    const int fd = newFileIn(folderOf(destination), temporary);
    if (fd < 0) return failure(errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure(error);
    };
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) return abandon(errno);
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t step = ::write(fd, contents.data() + done, contents.size() - done);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) return abandon(step < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(step);
    }
    // The bytes on the disk before the name moves, so that a crash leaves the old file or the
    // new one, never an empty file under the name.
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(error);
    }
    if (::rename(temporary.c_str(), destination.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(error);
    }
    return std::nullopt;
}
