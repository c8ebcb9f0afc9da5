#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

// What long-running tests read from their surroundings: their length from the environment, and
// the process' resident memory.

// The number in the environment variable, or fallback when it is unset or empty.
inline long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtol(text, nullptr, 10);
}

inline long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    statm >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// AddressSanitizer keeps freed blocks in quarantine and valgrind keeps its own free queue:
// under either the resident size grows by design, and their own leak checks take over.
inline bool residentSizeIsMeaningful() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    const char* preload = std::getenv("LD_PRELOAD");
    return preload == nullptr || std::string(preload).find("vgpreload") == std::string::npos;
#endif
}
