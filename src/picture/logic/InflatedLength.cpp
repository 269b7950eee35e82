/*
 * Counts the bytes a zlib stream inflates to without keeping any of them, stopping once the count
 * passes a limit. InflatedLength checks the two-byte header, then reads each block header from one
 * CBitSource and hands the block to a Counter. Its Stored, Fixed and Dynamic methods add to one
 * running count shared across blocks. Fixed and Dynamic build CHuffmanCode tables and both end in
 * Codes, which walks symbols to the block's end. The result pairs how the walk ended with the
 * count reached.
 */
#include "picture/logic/InflatedLength.h"

#include "picture/logic/BitSource.h"
#include "picture/logic/HuffmanCode.h"

#include <array>
#include <cstdint>

namespace picture {

namespace {

constexpr int kEndOfBlock = 256;
constexpr int kLiteralCodes = 286; // lengths 286 and 287 never occur
constexpr int kDistanceCodes = 30;

// Lengths 257 to 285 and distances 0 to 29: the base and the extra bits that add to it.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                         33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                         1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block gives the lengths of the code length code.
constexpr std::array<std::uint8_t, 19> kLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// kGoOn means a block reached its end, kOverLimit that the count passed the limit, kDamaged any
// malformed or cut data.
enum class Step { kGoOn, kOverLimit, kDamaged };

// The count runs across all blocks, which the distance check in Codes relies on, as a copy may
// reach into earlier blocks.
class Counter {
public:
    Counter(CBitSource& bits, std::uint64_t nLimit)
        : m_bits(bits)
        , m_nLimit(nLimit)
    {
    }

    std::uint64_t Count() const { return m_nCount; }

    // Stored block: its bytes as they are.
    Step Stored()
    {
        m_bits.AlignToByte();
        std::uint32_t length = 0;
        std::uint32_t complement = 0;
        // Bits come lowest first, so each 16-bit field reads little-endian; a length of 0x0005
        // needs a complement of 0xFFFA.
        if (!m_bits.Take(16, length) || !m_bits.Take(16, complement) || (length ^ 0xFFFF) != complement)
            return Step::kDamaged;
        // A block only starts while the count is within the limit, so this cannot wrap.
        const std::uint64_t room = m_nLimit - m_nCount;
        if (length > room) {
            // The bytes are not skipped; the count is set just past the limit.
            m_nCount += room + 1;
            return Step::kOverLimit;
        }
        m_nCount += length;
        return m_bits.SkipBytes(length) ? Step::kGoOn : Step::kDamaged;
    }

    Step Fixed()
    {
        // Symbols 286 and 287 get codes so the code is complete; Codes refuses them if they occur.
        std::array<std::uint8_t, 288> lengths{};
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
            lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
        // All 32 distance codes, so that the code is complete; 30 and 31 never occur.
        std::array<std::uint8_t, 32> distances{};
        distances.fill(5);
        return Codes(lengths, distances);
    }

    Step Dynamic()
    {
        std::uint32_t nLiterals = 0;
        std::uint32_t nDistances = 0;
        std::uint32_t nLengthCodes = 0;
        if (!m_bits.Take(5, nLiterals) || !m_bits.Take(5, nDistances) || !m_bits.Take(4, nLengthCodes))
            return Step::kDamaged;
        nLiterals += 257;
        nDistances += 1;
        nLengthCodes += 4;
        // Five bits allow 288 literal and 32 distance codes, more than deflate defines.
        if (nLiterals > kLiteralCodes || nDistances > kDistanceCodes)
            return Step::kDamaged;
        std::array<std::uint8_t, 19> codeLengths{};
        // The code length codes that are not listed keep length 0.
        for (std::uint32_t i = 0; i < nLengthCodes; ++i) {
            std::uint32_t length = 0;
            if (!m_bits.Take(3, length))
                return Step::kDamaged;
            codeLengths[kLengthOrder[i]] = static_cast<std::uint8_t>(length);
        }
        CHuffmanCode lengthCode;
        // An all-zero code builds, but its first Decode gives -1 and so kDamaged.
        if (!lengthCode.Build(codeLengths, false))
            return Step::kDamaged;

        // Literal and distance lengths in one run, as a repeat may cross from one to the other.
        std::array<std::uint8_t, kLiteralCodes + kDistanceCodes> lengths{};
        const std::uint32_t total = nLiterals + nDistances;
        for (std::uint32_t i = 0; i < total;) {
            const int symbol = lengthCode.Decode(m_bits);
            if (symbol < 0)
                return Step::kDamaged;
            if (symbol < 16) {
                lengths[i++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            // 16 repeats the length before 3 to 6 times; 17 and 18 give 3 to 10 and
            // 11 to 138 zeros.
            const int extraBits = symbol == 16 ? 2 : symbol == 17 ? 3 : 7;
            const std::uint32_t base = symbol == 16 ? 3 : symbol == 17 ? 3 : 11;
            std::uint32_t extra = 0;
            if ((symbol == 16 && i == 0) || !m_bits.Take(extraBits, extra))
                return Step::kDamaged;
            // The check above makes i at least 1 for a repeat.
            const std::uint8_t repeated = symbol == 16 ? lengths[i - 1] : 0;
            // For example, with i 300 and total 316, symbol 18 with extra 10 asks for 21 zeros and
            // ends at 321, so it is refused.
            if (i + base + extra > total)
                return Step::kDamaged;
            for (std::uint32_t n = 0; n < base + extra; ++n)
                lengths[i++] = repeated;
        }
        if (lengths[kEndOfBlock] == 0) // a block must be able to end
            return Step::kDamaged;
        return Codes(std::span(lengths).first(nLiterals), std::span(lengths).subspan(nLiterals, nDistances));
    }

private:
    // The symbols of one block, through its codes, to its end.
    Step Codes(std::span<const std::uint8_t> literalLengths, std::span<const std::uint8_t> distanceLengths)
    {
        CHuffmanCode literals;
        CHuffmanCode distances;
        // True lets a code with one symbol of length 1 stand.
        if (!literals.Build(literalLengths, true) || !distances.Build(distanceLengths, true))
            return Step::kDamaged;
        for (;;) {
            const int symbol = literals.Decode(m_bits);
            // 286 and 287 can come from the fixed code.
            if (symbol < 0 || symbol >= kLiteralCodes)
                return Step::kDamaged;
            if (symbol == kEndOfBlock)
                return Step::kGoOn;
            std::uint32_t length = 1;
            if (symbol > kEndOfBlock) {
                const std::size_t lengthCode = static_cast<std::size_t>(symbol - 257);
                std::uint32_t extra = 0;
                // For example, symbol 265 gives index 8: base 11 with one extra bit, a length of
                // 11 or 12; symbol 285 gives 258 with no extra bits.
                if (!m_bits.Take(kLengthExtra[lengthCode], extra))
                    return Step::kDamaged;
                length = kLengthBase[lengthCode] + extra;
                const int distanceCode = distances.Decode(m_bits);
                // 30 and 31 can come from the fixed code's 32 distances.
                if (distanceCode < 0 || distanceCode >= kDistanceCodes)
                    return Step::kDamaged;
                std::uint32_t distanceExtra = 0;
                if (!m_bits.Take(kDistanceExtra[static_cast<std::size_t>(distanceCode)], distanceExtra))
                    return Step::kDamaged;
                // A copy from before the stream's start is refused, as zlib refuses it.
                if (kDistanceBase[static_cast<std::size_t>(distanceCode)] + distanceExtra > m_nCount)
                    return Step::kDamaged;
            }
            // A literal adds 1 and a copy its length, so the count passes the limit by at most
            // 258.
            m_nCount += length;
            if (m_nCount > m_nLimit)
                return Step::kOverLimit;
        }
    }

    CBitSource& m_bits;
    const std::uint64_t m_nLimit;
    std::uint64_t m_nCount = 0;
};

} // namespace

Inflated InflatedLength(std::vector<std::span<const std::uint8_t>> pieces, std::uint64_t nLimit)
{
    CBitSource bits(std::move(pieces));
    // The zlib header: deflate with a window of at most 32 KB, a check that divides by
    // 31, and no preset dictionary.
    std::uint32_t method = 0;
    std::uint32_t flags = 0;
    // For example, 0x78 0x9C passes: method 8, window field 7, and 0x789C is 30876, which is 31
    // times 996.
    if (!bits.Take(8, method) || !bits.Take(8, flags) || (method & 0x0F) != 8 || (method >> 4) > 7
        || (method << 8 | flags) % 31 != 0 || (flags & 0x20) != 0)
        return {Inflated::End::kDamaged, 0};
    Counter counter(bits, nLimit);
    for (bool bFinal = false; !bFinal;) {
        std::uint32_t header = 0;
        if (!bits.Take(3, header))
            return {Inflated::End::kDamaged, counter.Count()};
        // Bit 0 marks the final block; the next two bits give the type, and type 3 is refused.
        bFinal = (header & 1) != 0;
        const std::uint32_t type = header >> 1;
        const Step step = type == 0 ? counter.Stored()
                          : type == 1 ? counter.Fixed()
                          : type == 2 ? counter.Dynamic()
                                      : Step::kDamaged;
        if (step == Step::kOverLimit)
            return {Inflated::End::kOverLimit, counter.Count()};
        if (step == Step::kDamaged)
            return {Inflated::End::kDamaged, counter.Count()};
    }
    // The walk ends after the final block; no bytes after it are read.
    return {Inflated::End::kStreamEnd, counter.Count()};
}

} // namespace picture
