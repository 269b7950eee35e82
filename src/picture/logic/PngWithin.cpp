#include "picture/logic/PngWithin.h"

#include "picture/logic/PngChunks.h"

namespace picture {

namespace {

constexpr std::size_t kIconHeader = 6;
constexpr std::size_t kIconEntry = 16;

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes)
{
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16
           | std::uint32_t{bytes[3]} << 24;
}

} // namespace

std::span<const std::uint8_t> PngWithin(std::span<const std::uint8_t> data)
{
    if (StartsAsPng(data))
        return data;
    // An icon (type 1) or cursor (type 2): reserved 0, type, count; then the
    // directory, whose first entry gives its image's size at offset 8 and place at 12.
    if (data.size() < kIconHeader + kIconEntry || data[0] != 0 || data[1] != 0 || (data[2] != 1 && data[2] != 2)
        || data[3] != 0 || (data[4] == 0 && data[5] == 0))
        return {};
    const std::uint32_t size = LittleEndian(data.subspan(kIconHeader + 8, 4));
    const std::uint32_t offset = LittleEndian(data.subspan(kIconHeader + 12, 4));
    if (offset > data.size() || size > data.size() - offset)
        return {};
    const auto image = data.subspan(offset, size);
    return StartsAsPng(image) ? image : std::span<const std::uint8_t>();
}

} // namespace picture
