#pragma once
// A canonical Huffman code of deflate (RFC 1951), built from the code length of each
// symbol, and its decoding from a bit source: the first bits through a table, longer
// codes bit by bit.

#include "picture/logic/BitSource.h"

#include <array>
#include <cstdint>
#include <span>

namespace picture {

class CHuffmanCode {
public:
    static constexpr int kMaxLength = 15;
    static constexpr int kMaxSymbols = 320;

    // lengths[s] is the code length of symbol s, 0 for a symbol without a code, at
    // most kMaxLength; at most kMaxSymbols symbols. False for lengths that make no
    // code, as zlib refuses them: too many codes of a length, or too few unless there
    // are none at all or bIncompleteSingle allows one code of length 1 (a distance
    // code may be so).
    bool Build(std::span<const std::uint8_t> lengths, bool bIncompleteSingle);

    // The next symbol; -1 for bits that are no code, or when the data ends first.
    int Decode(CBitSource& bits) const;

private:
    static constexpr int kTableBits = 10;
    struct Entry {
        std::uint16_t symbol = 0;
        std::uint8_t length = 0; // 0: a longer code, or none
    };

    std::array<Entry, 1 << kTableBits> m_table{};
    std::array<std::uint16_t, kMaxLength + 1> m_count{};  // codes of each length
    std::array<std::uint16_t, kMaxSymbols> m_symbols{};   // by length, then by symbol
};

} // namespace picture
