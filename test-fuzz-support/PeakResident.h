#pragma once
// The process's peak resident memory since the last reset, from Linux's own count:
// a test or a benchmark resets it once the input is made, so that the peak is the
// work's alone and not that of making the input.
#ifdef __linux__

#include <cstdint>
#include <fstream>
#include <string>

// Resets the peak to what is resident now (Linux 4.0 and later).
inline void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline std::int64_t PeakResident()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024; // given in kB
    return 0;
}

#endif
