#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

// Interrupts a child process at the moment a file appears in a folder, as a user's Ctrl+C or a
// system shutdown would come in the middle of a write. Watch first, then start the child.
class CreationWatch {
public:
    explicit CreationWatch(const std::filesystem::path& folder)
        : watch_(::inotify_init1(IN_CLOEXEC)) {
        if (watch_ >= 0) watching_ = ::inotify_add_watch(watch_, folder.c_str(), IN_CREATE) >= 0;
    }
    ~CreationWatch() {
        if (watch_ >= 0) ::close(watch_);
    }
    CreationWatch(const CreationWatch&) = delete;
    CreationWatch& operator=(const CreationWatch&) = delete;

    bool watching() const { return watching_; }

    // Waits for a file to appear (a generous bound, so that a child that never writes hangs no
    // test run), sends the signal, and reaps the child. False when no file appeared.
    bool signalOnCreation(pid_t child, int signal, int& status) const {
        pollfd ready{watch_, POLLIN, 0};
        const bool created = ::poll(&ready, 1, 120'000) == 1;
        ::kill(child, signal);
        ::waitpid(child, &status, 0);
        return created;
    }

private:
    int watch_;
    bool watching_ = false;
};
