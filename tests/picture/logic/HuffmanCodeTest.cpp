#include "picture/logic/HuffmanCode.h"

#include "CraftedPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using picture::CBitSource;
using picture::CHuffmanCode;

namespace {

// Which code lengths make a code, as zlib judges them.
TEST(HuffmanCode, BuildsOnlyWhatZlibAccepts)
{
    const struct {
        const char* what;
        std::vector<std::uint8_t> lengths;
        bool incompleteSingle;
        bool built;
    } rows[] = {
        {"complete: 1, 2, 2", {1, 2, 2}, false, true},
        {"over-subscribed: three codes of 1", {1, 1, 1}, true, false},
        {"incomplete: 1, 2", {1, 2}, true, false},
        {"one code of 1, where allowed", {0, 1, 0}, true, true},
        {"one code of 1, where not", {0, 1, 0}, false, false},
        {"one code of 2", {2}, true, false},
        {"no code at all", {0, 0, 0}, false, true},
        {"complete with codes of 15 bits", [] {
             std::vector<std::uint8_t> lengths(14, 0);
             for (int i = 0; i < 14; ++i)
                 lengths[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
             lengths.push_back(15);
             lengths.push_back(15);
             return lengths;
         }(), false, true},
    };
    for (const auto& row : rows) {
        CHuffmanCode code;
        EXPECT_EQ(code.Build(row.lengths, row.incompleteSingle), row.built) << row.what;
    }
}

// Codes of 1 to 15 bits, the long ones past the decoding table, each read back; bits
// that are no code, and a code cut off by the end of the data, give -1.
TEST(HuffmanCode, DecodesShortAndLongCodes)
{
    // Symbol s has length s + 1 for s < 14, then two symbols of 15: codes 0, 10,
    // 110, ..., 11111111111110, 111111111111110, 111111111111111.
    std::vector<std::uint8_t> lengths;
    for (int length = 1; length <= 14; ++length)
        lengths.push_back(static_cast<std::uint8_t>(length));
    lengths.insert(lengths.end(), {15, 15});
    CHuffmanCode code;
    ASSERT_TRUE(code.Build(lengths, false));
    crafted::BitWriter bits;
    for (int symbol = 15; symbol >= 0; --symbol) {
        const int length = lengths[static_cast<std::size_t>(symbol)];
        const std::uint32_t value = symbol == 15 ? 0x7FFF : ((1u << length) - 1) & ~1u;
        bits.Code(value, length);
    }
    const std::vector<std::uint8_t> bytes = bits.Finish();
    CBitSource source({bytes});
    for (int symbol = 15; symbol >= 0; --symbol)
        EXPECT_EQ(code.Decode(source), symbol);

    CHuffmanCode single;
    ASSERT_TRUE(single.Build(std::vector<std::uint8_t>{0, 1}, true));
    const std::vector<std::uint8_t> one = {0x01}; // a 1 first: no code of the single code 0
    CBitSource ones({one});
    EXPECT_EQ(single.Decode(ones), -1);
    const std::vector<std::uint8_t> longCut = {0xFF}; // eight 1s of a 15-bit code, then the end
    CBitSource cut({longCut});
    EXPECT_EQ(code.Decode(cut), -1);
}

} // namespace
