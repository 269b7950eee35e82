#include "picture/logic/GifDecodeWork.h"

#include "CraftedPictures.h"
#include "GifBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

using picture::GifFramesDecodeWithin;
using picture::LzwPixels;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Image data as a frame carries it: the code size byte, sub-blocks, the terminator.
Bytes ImageData(int codeSize, const Bytes& codes)
{
    GifBytes gif;
    gif.LzwImage(0, 0, 1, 1, codeSize, codes);
    return {gif.bytes.begin() + 10, gif.bytes.end()};
}

// Codes of 3 bits: clear (4), 0, end (5); the smallest image.
const Bytes kOnePixel = {0x44, 0x01};
// The strings of codes 6 to 4095 give 2 to 4091 pixels, after one for the first code.
constexpr std::int64_t kBombTable = 1 + (4091 * 4092 / 2 - 1);

Bytes Banner()
{
    std::ifstream file(VORNA_BANNER_GIF, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The pixels that image data decodes to, as a GIF decoder steps through them.
TEST(GifDecodeWork, CountsThePixelsOfImageData)
{
    crafted::BitWriter clears;
    for (int i = 0; i < 1000; ++i)
        clears.Field(4, 3);
    // Codes of 3 bits from a clear code and 0; 7 comes while the next entry is 6.
    const auto codes = [](std::initializer_list<std::uint32_t> values) {
        crafted::BitWriter bits;
        for (const std::uint32_t value : values)
            bits.Field(value, 3);
        return bits.Finish();
    };
    const Bytes bomb = crafted::LzwBomb(100);
    const struct {
        const char* what;
        Bytes data;
        std::int64_t limit;
        std::int64_t pixels;
    } rows[] = {
        {"one pixel", ImageData(2, kOnePixel), INT64_MAX, 1},
        {"a table of ever longer strings, then a hundred of the longest", ImageData(2, bomb), INT64_MAX,
         kBombTable + 100 * 4091},
        {"the same stopped by a limit: past it by one string at most", ImageData(2, bomb), 100000, -1},
        {"clear codes only", ImageData(2, clears.Finish()), INT64_MAX, 0},
        {"a code past the next entry: the string before and one more", ImageData(2, codes({4, 0, 7, 5})), INT64_MAX,
         1 + 2},
        {"that code again, which no entry holds: decoding stops", ImageData(2, codes({4, 0, 7, 7, 0, 5})), INT64_MAX,
         1 + 2},
        {"cut before its end code: what is there",
         [&bomb] {
             Bytes data = ImageData(2, bomb);
             data.resize(data.size() - 30);
             return data;
         }(),
         INT64_MAX, -2},
        {"a code size of 13", ImageData(13, kOnePixel), INT64_MAX, 0},
        {"nothing", {}, INT64_MAX, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::int64_t pixels = LzwPixels(row.data, row.limit);
        if (row.pixels == -1) {
            EXPECT_GT(pixels, row.limit);
            EXPECT_LE(pixels, row.limit + 4091);
        } else if (row.pixels == -2) {
            EXPECT_GT(pixels, kBombTable);
            EXPECT_LT(pixels, kBombTable + 100 * 4091);
        } else {
            EXPECT_EQ(pixels, row.pixels);
        }
    }
}

// Each frame may give no more than its own pixels, and all of them together no more
// than the limit: the banner's 40 frames give 500 by 28 pixels each.
TEST(GifDecodeWork, HoldsFramesToTheirPixels)
{
    const Bytes banner = Banner();
    ASSERT_FALSE(banner.empty());
    const auto onePixelFrames = [](int n) {
        GifBytes gif = GifBytes::Start(1, 1, 0x80);
        for (int i = 0; i < n; ++i)
            gif.LzwImage(0, 0, 1, 1, 2, kOnePixel);
        return gif.Trailer().bytes;
    };
    const struct {
        const char* what;
        Bytes gif;
        std::int64_t limit;
        bool within;
    } rows[] = {
        {"the banner at its pixels", banner, 40 * 500 * 28, true},
        {"the banner a pixel short", banner, 40 * 500 * 28 - 1, false},
        {"three one-pixel frames", onePixelFrames(3), 3, true},
        {"three one-pixel frames, two allowed", onePixelFrames(3), 2, false},
        {"a 16 by 16 frame whose codes give millions",
         GifBytes::Start(16, 16, 0x80).LzwImage(0, 0, 16, 16, 2, crafted::LzwBomb(0)).Trailer().bytes, INT64_MAX,
         false},
        {"a frame of 3000 by 3000 whose codes give as many",
         GifBytes::Start(16, 16, 0x80).LzwImage(0, 0, 3000, 3000, 2, crafted::LzwBomb(0)).Trailer().bytes, INT64_MAX,
         true},
        {"a plain text frame gives none", GifBytes::Start(1, 1, 0x80).PlainText().Trailer().bytes, 0, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GifFramesDecodeWithin(row.gif, row.limit), row.within) << row.what;
}

} // namespace
