#pragma once
// How many bytes a zlib stream (RFC 1950, of deflate blocks, RFC 1951) inflates to,
// counted without making them: a literal counts one byte, a copy its length. The count
// stops as soon as it passes a limit, so its work is bounded by the limit and the
// stream's own bytes, whatever the stream holds.

#include <cstdint>
#include <span>
#include <vector>

namespace picture {

struct Inflated {
    enum class End {
        kStreamEnd, // the final block ended
        kOverLimit, // the count passed the limit: the stream goes on beyond it
        kDamaged,   // no zlib header, a code or copy that inflating refuses, or the data ended first
    };
    End m_end = End::kDamaged;
    std::uint64_t m_nBytes = 0; // counted until the end; past the limit by at most one copy
};

// The stream lies in `pieces`, one after the other.
Inflated InflatedLength(std::vector<std::span<const std::uint8_t>> pieces, std::uint64_t nLimit);

} // namespace picture
