#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Watches, from a thread of its own, a run that can only report on itself while its event loop
// answers: when no heartbeat comes for stallLimit, or the resident memory passes memoryLimit,
// it prints what happened with report() and ends the process, instead of letting a hang run
// into the test's timeout or the machine's memory.
class StallWatchdog {
public:
    StallWatchdog(std::chrono::seconds stallLimit, long memoryLimitBytes,
                  std::function<std::string()> report);
    ~StallWatchdog();
    StallWatchdog(const StallWatchdog&) = delete;
    StallWatchdog& operator=(const StallWatchdog&) = delete;

    void beat();

private:
    void watch();

    const std::chrono::seconds stallLimit_;
    const long memoryLimitBytes_;
    const std::function<std::string()> report_;
    std::atomic<std::chrono::steady_clock::rep> lastBeat_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};
