#include "picture/logic/HuffmanCode.h"

namespace picture {

bool CHuffmanCode::Build(std::span<const std::uint8_t> lengths, bool bIncompleteSingle)
{
    m_count.fill(0);
    for (const std::uint8_t length : lengths)
        ++m_count[length];
    m_count[0] = 0;
    int left = 1; // codes of the current length still free
    int longest = 0;
    for (int length = 1; length <= kMaxLength; ++length) {
        left = 2 * left - m_count[length];
        if (left < 0)
            return false;
        if (m_count[length] != 0)
            longest = length;
    }
    if (left > 0 && longest != 0 && !(bIncompleteSingle && longest == 1))
        return false;

    std::array<std::uint16_t, kMaxLength + 2> offset{};
    for (int length = 1; length <= kMaxLength; ++length)
        offset[length + 1] = static_cast<std::uint16_t>(offset[length] + m_count[length]);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
        if (lengths[symbol] != 0)
            m_symbols[offset[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);

    // The table holds each code of up to kTableBits bits at every index whose low
    // bits are the code: the stream gives a code's first bit first, into the lowest
    // bit of a peek.
    m_table.fill(Entry{});
    std::uint32_t code = 0;
    std::size_t index = 0;
    for (int length = 1; length <= kTableBits; ++length) {
        for (int n = 0; n < m_count[length]; ++n, ++code, ++index) {
            std::uint32_t reversed = 0;
            for (int bit = 0; bit < length; ++bit)
                reversed |= ((code >> bit) & 1u) << (length - 1 - bit);
            for (std::uint32_t i = reversed; i < m_table.size(); i += 1u << length)
                m_table[i] = {m_symbols[index], static_cast<std::uint8_t>(length)};
        }
        code <<= 1;
    }
    return true;
}

int CHuffmanCode::Decode(CBitSource& bits) const
{
    const std::uint32_t peek = bits.Peek16();
    const Entry entry = m_table[peek & ((1u << kTableBits) - 1)];
    if (entry.length != 0)
        return bits.Drop(entry.length) ? entry.symbol : -1;
    // Canonical decoding one bit at a time: `first` is the first code of the length,
    // `index` the position of its first symbol.
    int code = 0;
    int first = 0;
    int index = 0;
    for (int length = 1; length <= kMaxLength; ++length) {
        code |= static_cast<int>((peek >> (length - 1)) & 1u);
        const int count = m_count[length];
        if (code - first < count)
            return bits.Drop(length) ? m_symbols[index + code - first] : -1;
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return -1;
}

} // namespace picture
