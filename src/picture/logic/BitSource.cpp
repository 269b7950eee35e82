/*
 * Reads a stream's bits lowest first from a list of byte spans, keeping up to 56 in a 64-bit
 * buffer that Refill tops up byte by byte, moving across pieces and past empty ones. AlignToByte
 * then SkipBytes pass stored bytes: first those still buffered, then by moving the piece position.
 */
#include "picture/logic/BitSource.h"

#include <algorithm>

namespace picture {

CBitSource::CBitSource(std::vector<std::span<const std::uint8_t>> pieces)
    : m_pieces(std::move(pieces))
{
}

void CBitSource::Refill()
{
    // Stopping above 48 keeps the 64-bit buffer from overflowing: 48 bits plus one byte make 56.
    while (m_nBits <= 48 && m_nPiece < m_pieces.size()) {
        if (m_nPos == m_pieces[m_nPiece].size()) {
            ++m_nPiece;
            m_nPos = 0;
            continue;
        }
        m_buffer |= std::uint64_t{m_pieces[m_nPiece][m_nPos++]} << m_nBits;
        m_nBits += 8;
    }
}

std::uint32_t CBitSource::Peek16()
{
    Refill();
    return static_cast<std::uint32_t>(m_buffer & 0xFFFF);
}

bool CBitSource::Drop(int n)
{
    Refill();
    if (n > m_nBits)
        return false;
    m_buffer >>= n;
    m_nBits -= n;
    return true;
}

bool CBitSource::Take(int n, std::uint32_t& value)
{
    value = Peek16() & ((1u << n) - 1);
    return Drop(n);
}

void CBitSource::AlignToByte()
{
    // Only whole bytes enter the buffer, so the remainder is what is left of the current byte:
    // with 19 bits buffered, 3 are dropped.
    const int n = m_nBits % 8;
    m_buffer >>= n;
    m_nBits -= n;
}

bool CBitSource::SkipBytes(std::uint64_t n)
{
    const std::uint64_t buffered = std::min<std::uint64_t>(n, static_cast<std::uint64_t>(m_nBits / 8));
    m_buffer >>= 8 * buffered; // at most 7 bytes are buffered
    m_nBits -= static_cast<int>(8 * buffered);
    n -= buffered;
    while (n > 0 && m_nPiece < m_pieces.size()) {
        const std::uint64_t step = std::min<std::uint64_t>(n, m_pieces[m_nPiece].size() - m_nPos);
        m_nPos += static_cast<std::size_t>(step);
        n -= step;
        if (m_nPos == m_pieces[m_nPiece].size()) {
            ++m_nPiece;
            m_nPos = 0;
        }
    }
    return n == 0;
}

} // namespace picture
