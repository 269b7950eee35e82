#include "picture/logic/GifDecodeWork.h"

#include "picture/logic/GifBlockWalker.h"

#include <algorithm>
#include <array>

namespace picture {

namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;
// What a frame's codes may give past its pixels: at most one more string.
constexpr std::int64_t kSlackPixels = kTableSize;
// The longest string a decoder goes through before it gives up (Qt's stack of two
// tables): the length counted for an entry whose first part was no entry when it was
// made, and which the decoder may find in the table later.
constexpr std::int32_t kLongestString = 2 * kTableSize;

} // namespace

std::int64_t LzwPixels(std::span<const std::uint8_t> data, std::int64_t nLimit)
{
    if (data.empty() || data[0] > kMaxCodeBits) // a code size that decoders refuse
        return 0;
    const int nRootBits = data[0];
    const int clear = 1 << nRootBits;
    const int end = clear + 1;
    int codeBits = nRootBits + 1;
    int nextCode = clear + 2; // the table's next entry
    int nextWider = 2 * clear; // the entry from which codes take one more bit
    bool bFirst = true;        // the next code starts afresh, after a clear code
    int previous = 0;
    // The length of each entry's string; codes below clear + 2 give one pixel.
    std::array<std::int32_t, kTableSize> lengths{};
    const auto length = [&](int code) { return code < clear + 2 ? 1 : lengths[static_cast<std::size_t>(code)]; };

    std::int64_t pixels = 0;
    std::uint32_t accumulator = 0;
    int nBits = 0;
    std::size_t pos = 1;
    while (pos < data.size() && data[pos] != 0) { // sub-blocks: a size byte, then that many bytes
        const std::size_t blockEnd = std::min(data.size(), pos + 1 + data[pos]);
        for (++pos; pos < blockEnd; ++pos) {
            accumulator |= std::uint32_t{data[pos]} << nBits;
            for (nBits += 8; nBits >= codeBits;) {
                int code = static_cast<int>(accumulator & ((1u << codeBits) - 1));
                accumulator >>= codeBits;
                nBits -= codeBits;
                if (code == clear) {
                    codeBits = nRootBits + 1;
                    nextCode = clear + 2;
                    nextWider = 2 * clear;
                    bFirst = true;
                    continue;
                }
                if (code == end)
                    return pixels;
                if (bFirst) {
                    bFirst = false;
                    previous = code;
                    ++pixels;
                    continue;
                }
                const int given = code;
                // A code not yet in the table stands for the previous string and one more pixel.
                std::int64_t count = 0;
                if (code >= nextCode) {
                    count = 1;
                    code = previous;
                }
                if (code >= nextCode) // a string that no entry holds: decoding stops
                    return pixels;
                count += length(code);
                if (nextCode < kTableSize) {
                    lengths[static_cast<std::size_t>(nextCode)] =
                        previous < nextCode ? length(previous) + 1 : kLongestString;
                    if (++nextCode >= nextWider && nextWider < kTableSize) {
                        nextWider *= 2;
                        ++codeBits;
                    }
                }
                previous = given;
                pixels += count;
                if (pixels > nLimit)
                    return pixels;
            }
        }
    }
    return pixels;
}

bool GifFramesDecodeWithin(std::span<const std::uint8_t> data, std::int64_t nMaxPixels)
{
    CGifBlockWalker walker(data);
    walker.RewindBlocks();
    GifFrameInfo frame;
    std::int64_t left = nMaxPixels;
    while (walker.SkipToNextFrame(frame)) {
        if (frame.m_nImageData == 0)
            continue;
        const std::int64_t own = std::int64_t{frame.m_nWidth} * frame.m_nHeight + kSlackPixels;
        const std::int64_t limit = std::min(own, left);
        const std::int64_t pixels = LzwPixels(data.subspan(static_cast<std::size_t>(frame.m_nImageData)), limit);
        if (pixels > limit)
            return false;
        left -= pixels;
    }
    return true;
}

} // namespace picture
