#pragma once
// Sums and products of byte counts that are never negative and may come from sizes a
// file declares: past 64 bits they stay at INT64_MAX, beyond every bound, instead of
// wrapping to a small or negative count that would pass one.

#include <cstdint>
#include <limits>

namespace picture {

inline constexpr std::int64_t kBeyondAll = std::numeric_limits<std::int64_t>::max();

inline std::int64_t SaturatingTimes(std::int64_t a, std::int64_t b)
{
    return a != 0 && b > kBeyondAll / a ? kBeyondAll : a * b;
}

inline std::int64_t SaturatingPlus(std::int64_t a, std::int64_t b)
{
    return b > kBeyondAll - a ? kBeyondAll : a + b;
}

} // namespace picture
