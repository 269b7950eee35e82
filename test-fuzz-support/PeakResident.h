#pragma once
// The process's peak resident memory since the last reset, from Linux's own count:
// a test or a benchmark resets it once the input is made, so that the peak is the
// work's alone and not that of making the input.
#ifdef __linux__

#include <cstdint>
#include <fstream>
#include <string>

// ThreadSanitizer keeps several bytes of its own for each byte the program touches,
// and they count in the peak too: a bound on the peak holds only without it.
#if defined(__SANITIZE_THREAD__)
inline constexpr bool kPeakIsTheProgramsOwn = false;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr bool kPeakIsTheProgramsOwn = false;
#else
inline constexpr bool kPeakIsTheProgramsOwn = true;
#endif
#else
inline constexpr bool kPeakIsTheProgramsOwn = true;
#endif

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
