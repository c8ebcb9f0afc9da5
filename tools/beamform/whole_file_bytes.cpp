#include "beamform/whole_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "beamform/command_line.h"

namespace {

mode_t creationMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> replaceFileWhole(const std::string& path, std::string_view contents) {
    const auto failure = [&](int error) {
        return "cannot write " + printable(path) + ": " + std::strerror(error);
    };
    if (path.empty()) return failure(ENOENT);
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return failure(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);

    std::vector<char> temporary(path.begin(), path.end());
    for (const char c : std::string_view(".XXXXXX"))
        temporary.push_back(c);
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return failure(errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.data());
        return failure(error);
    };
    if (::fchmod(fd, replacing ? (old.st_mode & 07777) : creationMode()) != 0)
        return abandon(errno);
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
        ::unlink(temporary.data());
        return failure(error);
    }
    if (::rename(temporary.data(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.data());
        return failure(error);
    }
    return std::nullopt;
}
