#include "picture/logic/PngWithin.h"

#include "CraftedPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using picture::PngWithin;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The data itself when it is a PNG; the first image of an icon or cursor when that
// image is one; else nothing.
TEST(PngWithin, FindsThePngThatADecoderReads)
{
    const Bytes png = crafted::ClearPng(2, 2);
    const Bytes icon = crafted::ClearPngIcon(2, 2);
    const auto changed = [&icon](std::size_t at, std::uint8_t value) {
        Bytes bytes = icon;
        bytes[at] = value;
        return bytes;
    };
    const Bytes bitmapIcon = changed(22, 40); // a BITMAPINFOHEADER's size where the PNG signature was
    const struct {
        const char* what;
        Bytes data;
        std::size_t offset, size; // of the PNG found; size 0 for none
    } rows[] = {
        {"a PNG", png, 0, png.size()},
        {"an icon whose first image is a PNG", icon, 22, png.size()},
        {"a cursor", changed(2, 2), 22, png.size()},
        {"an icon whose image is a bitmap", bitmapIcon, 0, 0},
        {"type 3", changed(2, 3), 0, 0},
        {"no images", changed(4, 0), 0, 0},
        {"a reserved field set", changed(0, 1), 0, 0},
        {"an image that ends past the data", changed(14, static_cast<std::uint8_t>(icon[14] + 1)), 0, 0},
        {"an image that starts past the data", changed(21, 1), 0, 0},
        {"the directory cut short", Bytes(icon.begin(), icon.begin() + 21), 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto found = PngWithin(row.data);
        EXPECT_EQ(found.size(), row.size);
        if (row.size != 0) {
            EXPECT_EQ(found.data(), row.data.data() + row.offset);
        }
    }
}

} // namespace
