#include "picture/logic/InflatedLength.h"

#include "CraftedPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

using picture::Inflated;
using picture::InflatedLength;
using End = Inflated::End;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A zlib stream of one final block that the test writes bit by bit after the header.
template <class Block>
Bytes Zlib(Block block)
{
    crafted::BitWriter bits;
    bits.Field(0x78, 8);
    bits.Field(0x01, 8);
    block(bits);
    return bits.Finish();
}

// Fixed codes: literals 0 to 143 are 8 bits from 0x30, lengths 257 to 279 are 7 bits
// from 0, distances 5 bits.
void FixedLiteral(crafted::BitWriter& bits, int literal)
{
    bits.Code(0x30 + literal, 8);
}

const Bytes kStored = Zlib([](crafted::BitWriter& bits) {
    bits.Field(1, 1);
    bits.Field(0, 2);
    bits.Zeros(5); // to the byte's end
    bits.Field(5, 16);
    bits.Field(0xFFFF ^ 5, 16);
    for (int i = 0; i < 5; ++i)
        bits.Field('a' + i, 8);
});

// "ab", then a copy of 3 bytes from 2 back: 5 bytes.
const Bytes kFixedCopy = Zlib([](crafted::BitWriter& bits) {
    bits.Field(1, 1);
    bits.Field(1, 2);
    FixedLiteral(bits, 'a');
    FixedLiteral(bits, 'b');
    bits.Code(257 - 256, 7); // length 3
    bits.Code(1, 5);         // distance 2
    bits.Code(0, 7);         // end of block
});

// A copy from 2 back after one byte: from before the stream's start.
const Bytes kCopyBeforeStart = Zlib([](crafted::BitWriter& bits) {
    bits.Field(1, 1);
    bits.Field(1, 2);
    FixedLiteral(bits, 'a');
    bits.Code(257 - 256, 7);
    bits.Code(1, 5);
    bits.Code(0, 7);
});

// A dynamic block whose code length code gives all 19 lengths 1: over-subscribed.
const Bytes kOversubscribed = Zlib([](crafted::BitWriter& bits) {
    bits.Field(1, 1);
    bits.Field(2, 2);
    bits.Field(0, 5);
    bits.Field(0, 5);
    bits.Field(15, 4);
    for (int i = 0; i < 19; ++i)
        bits.Field(1, 3);
});

Bytes Header(std::uint8_t method, std::uint8_t flags)
{
    Bytes stream = kStored;
    stream[0] = method;
    stream[1] = flags;
    return stream;
}

Bytes Cut(Bytes bytes, std::size_t n)
{
    bytes.resize(bytes.size() - n);
    return bytes;
}

// Each stream counted whole, and with a limit one byte short of it.
TEST(InflatedLength, CountsWhatAStreamInflatesTo)
{
    const struct {
        const char* what;
        Bytes stream;
        End end;
        std::uint64_t bytes; // counted until the end; for damage, until it was found
    } rows[] = {
        {"a stored block", kStored, End::kStreamEnd, 5},
        {"fixed codes: two literals and a copy", kFixedCopy, End::kStreamEnd, 5},
        {"dynamic codes: literals, then copies of 258", crafted::ZlibOfZeros(100000), End::kStreamEnd, 100000},
        {"nothing at all", crafted::ZlibOfZeros(0), End::kStreamEnd, 0},
        {"a copy from before the start", kCopyBeforeStart, End::kDamaged, 1},
        {"over-subscribed code lengths", kOversubscribed, End::kDamaged, 0},
        {"stored length and its complement differ", [] { Bytes b = kStored; b[5] ^= 1; return b; }(), End::kDamaged, 0},
        {"block type 3", [] { Bytes b = kStored; b[2] = 0x07; return b; }(), End::kDamaged, 0},
        {"a method other than deflate", Header(0x77, 0x01 + 0x1E), End::kDamaged, 0},
        {"a header whose check fails", Header(0x78, 0x02), End::kDamaged, 0},
        {"a preset dictionary", Header(0x78, 0x20 + 0x1B), End::kDamaged, 0},
        {"no data", {}, End::kDamaged, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const Inflated whole = InflatedLength({row.stream}, UINT64_MAX);
        EXPECT_EQ(whole.m_end, row.end);
        if (row.end == End::kStreamEnd) {
            EXPECT_EQ(whole.m_nBytes, row.bytes);
            if (row.bytes > 0) {
                const Inflated shorter = InflatedLength({row.stream}, row.bytes - 1);
                EXPECT_EQ(shorter.m_end, End::kOverLimit);
                EXPECT_LE(shorter.m_nBytes, row.bytes - 1 + 258);
            }
        } else {
            EXPECT_EQ(whole.m_nBytes, row.bytes);
        }
    }
}

// The stream may lie in pieces cut anywhere, as a PNG's image data in its chunks;
// empty pieces among them change nothing.
TEST(InflatedLength, ReadsAStreamInPieces)
{
    const Bytes stream = crafted::ZlibOfZeros(70000);
    for (std::size_t cut = 0; cut <= stream.size(); cut += 7) {
        const std::span<const std::uint8_t> all(stream);
        const Inflated inflated = InflatedLength({all.first(cut), {}, all.subspan(cut)}, UINT64_MAX);
        EXPECT_EQ(inflated.m_end, End::kStreamEnd) << cut;
        EXPECT_EQ(inflated.m_nBytes, 70000u) << cut;
    }
    const std::span<const std::uint8_t> stored(kStored);
    for (std::size_t cut = 0; cut <= stored.size(); ++cut)
        EXPECT_EQ(InflatedLength({stored.first(cut), stored.subspan(cut)}, UINT64_MAX).m_nBytes, 5u) << cut;
    // Cut short: counted up to the cut, and never past the end of the data.
    const Inflated cutShort = InflatedLength({Cut(stream, 30)}, UINT64_MAX);
    EXPECT_EQ(cutShort.m_end, End::kDamaged);
    EXPECT_GT(cutShort.m_nBytes, 0u);
    EXPECT_LT(cutShort.m_nBytes, 70000u);
}

// A stream of a gigabyte in a megabyte is counted to its end, and one that goes on
// for four is stopped at the limit.
TEST(InflatedLength, CountsLongStreamsWithoutInflatingThem)
{
    const Inflated gigabyte = InflatedLength({crafted::ZlibOfZeros(std::uint64_t{1} << 30)}, UINT64_MAX);
    EXPECT_EQ(gigabyte.m_end, End::kStreamEnd);
    EXPECT_EQ(gigabyte.m_nBytes, std::uint64_t{1} << 30);
    const Inflated stopped = InflatedLength({crafted::ZlibOfZeros(std::uint64_t{1} << 32)}, 1000);
    EXPECT_EQ(stopped.m_end, End::kOverLimit);
    EXPECT_LE(stopped.m_nBytes, 1000u + 258);
}

} // namespace
