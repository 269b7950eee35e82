// Runs the counts of what compressed picture data decodes to over arbitrary bytes:
// the inflate count beside zlib's own inflating of the same bytes, the PNG chunk walk
// (of the bytes, or of an icon's PNG image), and the GIF decode count of the bytes as
// image data and as a whole GIF. Any read outside the input is a sanitizer fault; a
// count that differs from what zlib inflates, or that passes its limit by more than
// one copy or string, aborts.

#include "picture/logic/GifDecodeWork.h"
#include "picture/logic/InflatedLength.h"
#include "picture/logic/PngChunks.h"
#include "picture/logic/PngWithin.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uint64_t kLimit = 1 << 20;

// What zlib inflates the bytes to, up to one byte past the limit; true when the stream
// ended within that.
bool ZlibInflates(const std::uint8_t* data, std::size_t size, std::uint64_t& nOut)
{
    static std::vector<std::uint8_t> out(kLimit + 1);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        std::abort();
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    nOut = stream.total_out;
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);

    const picture::Inflated counted = picture::InflatedLength({bytes}, kLimit);
    if (counted.m_end == picture::Inflated::End::kOverLimit && counted.m_nBytes > kLimit + 258)
        std::abort();
    std::uint64_t nInflated = 0;
    const bool ended = ZlibInflates(data, size, nInflated);
    // Whatever zlib inflates whole, the count gives; where zlib goes past the limit
    // without an error, so does the count.
    if (ended && nInflated <= kLimit
        && (counted.m_end != picture::Inflated::End::kStreamEnd || counted.m_nBytes != nInflated))
        std::abort();
    if (nInflated > kLimit && counted.m_end != picture::Inflated::End::kOverLimit)
        std::abort();

    const std::span<const std::uint8_t> png = picture::PngWithin(bytes);
    if (!png.empty() && (png.data() < data || png.data() + png.size() > data + size))
        std::abort();
    if (const auto header = picture::ReadPngHeader(png)) {
        const std::int64_t rows = std::min<std::int64_t>(picture::PngRowBytes(*header), kLimit);
        const picture::PngStreams streams = picture::CountPngStreams(png, rows, kLimit);
        if (streams.m_bKeptWithinAllowance && streams.m_nKeptBytes > static_cast<std::int64_t>(kLimit))
            std::abort();
    }

    if (picture::LzwPixels(bytes, kLimit) > static_cast<std::int64_t>(kLimit) + 2 * 4096)
        std::abort();
    picture::GifFramesDecodeWithin(bytes, kLimit);
    return 0;
}
