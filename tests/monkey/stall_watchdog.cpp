/*
 * Watches a run from its own thread for a stalled event loop or runaway resident memory. beat()
 * stores a steady-clock count that watch() reads about every 100 ms. When either limit is passed,
 * watch() prints report() and ends the process with status 3. The destructor stops and joins the
 * thread.
 */
#include "tests/monkey/stall_watchdog.h"

#include <cstdio>
#include <cstdlib>

#include "tests/support/run_environment.h"

namespace {

std::chrono::steady_clock::rep now() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

}  // namespace

StallWatchdog::StallWatchdog(std::chrono::seconds stallLimit, long memoryLimitBytes,
                             std::function<std::string()> report)
    : stallLimit_(stallLimit),
      memoryLimitBytes_(memoryLimitBytes),
      report_(std::move(report)),
      lastBeat_(now()),
      thread_([this] { watch(); }) {}

StallWatchdog::~StallWatchdog() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // stopping_ is set under the mutex so the wait's predicate cannot miss it between its
        // check and its sleep.
        stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
}

void StallWatchdog::beat() {
    lastBeat_ = now();
}

void StallWatchdog::watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
        const auto quiet = std::chrono::steady_clock::duration(now() - lastBeat_.load());
        const long resident = residentBytes();
        const bool stalled = quiet > stallLimit_;
        // A quiet time exactly equal to stallLimit_ still counts as answering.
        if (!stalled && resident <= memoryLimitBytes_) continue;
        std::fprintf(stderr,
                     "\n%s: the event loop has not answered for %.1f s, resident memory %ld MB "
                     "(limit %ld MB)\n%s\n",
                     stalled ? "STALLED" : "MEMORY RUNAWAY",
                     std::chrono::duration<double>(quiet).count(), resident >> 20,
                     memoryLimitBytes_ >> 20, report_().c_str());
        std::fflush(stderr);
        // _Exit skips destructors and atexit handlers, so a hung loop or this object's own join
        // cannot block the exit.
        std::_Exit(3);
    }
}
