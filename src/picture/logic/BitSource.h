#pragma once
// The bits of a compressed stream that lies in pieces (the data of several PNG
// chunks), read as deflate packs them: each byte from its lowest bit. Past the end
// the source reads zeros and says so, so that a reader never reads outside the data.

#include <cstdint>
#include <span>
#include <vector>

namespace picture {

class CBitSource {
public:
    explicit CBitSource(std::vector<std::span<const std::uint8_t>> pieces);

    // The next 16 bits without taking them, the first in the lowest bit; zeros past
    // the end.
    std::uint32_t Peek16();
    // Takes n bits (n at most 16); false when fewer are left.
    bool Drop(int n);
    // Takes the next n bits (n at most 16) into `value`; false when fewer are left.
    bool Take(int n, std::uint32_t& value);
    // Drops the bits left of the current byte.
    void AlignToByte();
    // Skips n whole bytes once aligned; false when fewer are left.
    bool SkipBytes(std::uint64_t n);

private:
    // Fills the buffer to at least 17 bits while bytes are left.
    void Refill();

    std::vector<std::span<const std::uint8_t>> m_pieces;
    std::size_t m_nPiece = 0;
    std::size_t m_nPos = 0; // within the current piece
    std::uint64_t m_buffer = 0;
    int m_nBits = 0;
};

} // namespace picture
