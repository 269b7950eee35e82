/*
 * Walks a PNG's chunks after the signature to learn what its decoder will produce and keep,
 * counting inflated bytes without making them. ReadPngHeader checks the IHDR chunk, and
 * PngRowBytes turns its fields into the length the image stream must inflate to, with filter bytes
 * and Adam7 passes included. CountPngStreams sorts each chunk from ForEachChunk into the image
 * stream's pieces or hands it to KeptBytes. It then measures both with InflatedLength against
 * their limits, so the work stays bounded by those limits and the data's length.
 */
#include "picture/logic/PngChunks.h"

#include "picture/logic/InflatedLength.h"
#include "picture/logic/Saturating.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace picture {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// What an image stream may inflate to past its rows: some encoders pad.
constexpr std::int64_t kStreamSlackBytes = 4096;

// Reads four bytes most significant first, as PNG stores lengths and sizes: 00 00 00 0D gives 13.
// The caller must pass at least four bytes.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Calls `chunk(type, data)` for each chunk up to IEND or the end of the data.
template <class Chunk>
void ForEachChunk(std::span<const std::uint8_t> png, Chunk chunk)
{
    // The signature itself is not checked here. Data shorter than it fails the loop test at once,
    // since pos is then past the size, which also keeps the unsigned subtraction from wrapping.
    std::size_t pos = kSignature.size();
    while (pos <= png.size() && png.size() - pos >= 8) {
        const std::uint32_t length = BigEndian(png.subspan(pos, 4));
        const auto type = png.subspan(pos + 4, 4);
        // A chunk whose length runs past the data is handed over with only the bytes that are
        // there.
        const std::size_t available = std::min<std::size_t>(length, png.size() - pos - 8);
        chunk(type, png.subspan(pos + 8, available));
        // Stops at IEND, at a cut-off chunk, or when the chunk's 4-byte CRC, which is skipped and
        // never checked, is not all there. The subtraction is reached only once available equals
        // length, so it cannot wrap.
        if (std::memcmp(type.data(), "IEND", 4) == 0 || available < length || png.size() - pos - 8 - length < 4)
            return;
        // Example: the 13-byte IHDR right after the signature moves pos from 8 to 8 + 8 + 13 + 4 =
        // 33.
        pos += 8 + std::size_t{length} + 4;
    }
}

// name must have at least four characters; only the first four are compared.
bool IsType(std::span<const std::uint8_t> type, const char* name)
{
    return std::memcmp(type.data(), name, 4) == 0;
}

// The bytes after the first `fields` zero-ended fields of a chunk's data, empty when
// they are not all there.
std::span<const std::uint8_t> AfterFields(std::span<const std::uint8_t> data, int fields)
{
    // Example: with fields 1, the data key, a zero byte, rest gives rest. Fields that end exactly
    // at the data's end also give empty, so callers treat both cases alike.
    for (int field = 0; field < fields; ++field) {
        const auto end = std::find(data.begin(), data.end(), 0);
        if (end == data.end())
            return {};
        data = data.subspan(static_cast<std::size_t>(end - data.begin()) + 1);
    }
    return data;
}

// What the decoder keeps of a chunk: its data, and a compressed text or profile
// inflated, counted to at most just past `room`.
std::int64_t KeptBytes(std::span<const std::uint8_t> type, std::span<const std::uint8_t> data, std::int64_t room)
{
    // Whatever way the stream ends, damaged or past the limit, the bytes counted until then are
    // used. room is never negative, since CountPngStreams calls this only while its total is
    // within the allowance.
    const auto inflated = [room](std::span<const std::uint8_t> stream) {
        return static_cast<std::int64_t>(InflatedLength({stream}, static_cast<std::uint64_t>(room)).m_nBytes);
    };
    const std::int64_t stored = static_cast<std::int64_t>(data.size());
    if (IsType(type, "tEXt") || IsType(type, "sPLT") || IsType(type, "eXIf"))
        return stored;
    if (IsType(type, "zTXt") || IsType(type, "iCCP")) { // keyword or name, method, stream
        const auto rest = AfterFields(data, 1);
        // The byte after the zero-ended keyword is the compression method and is skipped. Without
        // a zero byte, the chunk counts as stored only.
        return stored + (rest.empty() ? 0 : inflated(rest.subspan(1)));
    }
    if (IsType(type, "iTXt")) { // keyword, flag, method, language, translated keyword, text
        const auto rest = AfterFields(data, 1);
        // A chunk too short for the flag and method bytes, or one with a zero flag (an
        // uncompressed text), counts only its stored bytes.
        if (rest.size() < 2 || rest[0] == 0)
            return stored;
        // Skips the flag and method, then the language and translated keyword, to reach the
        // compressed text.
        return stored + inflated(AfterFields(rest.subspan(2), 2));
    }
    // Chunks of other types count nothing as kept.
    return 0;
}

} // namespace

bool StartsAsPng(std::span<const std::uint8_t> data)
{
    return data.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), data.begin());
}

std::optional<PngHeader> ReadPngHeader(std::span<const std::uint8_t> data)
{
    // 33 bytes hold the signature (8), IHDR's length and type (8), its 13 data bytes and its CRC
    // (4).
    if (data.size() < 33 || !StartsAsPng(data)
        || BigEndian(data.subspan(8, 4)) != 13 || !IsType(data.subspan(12, 4), "IHDR"))
        return std::nullopt;
    const auto fields = data.subspan(16, 13);
    // The fields are width, height, bit depth, colour type, compression, filter and interlace
    // method, at offsets 0, 4, 8, 9, 10, 11 and 12.
    PngHeader header{BigEndian(fields.first(4)), BigEndian(fields.subspan(4, 4)), fields[8], fields[9], fields[12] == 1};
    const int depth = header.m_nBitDepth;
    // Allowed depths depend on the colour type: type 0 takes the powers of two from 1 to 16, type
    // 3 those up to 8, and types 2, 4 and 6 only 8 or 16. Any other colour type fails.
    const bool depthFits = header.m_nColourType == 0   ? depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16
                           : header.m_nColourType == 3 ? depth == 1 || depth == 2 || depth == 4 || depth == 8
                           : header.m_nColourType == 2 || header.m_nColourType == 4 || header.m_nColourType == 6
                               ? depth == 8 || depth == 16
                               : false;
    const std::uint32_t kLargest = 0x7FFFFFFF;
    // Width and height must lie in 1 to 2^31 - 1, the compression and filter methods must be 0,
    // and the interlace method must be 0 or 1.
    if (!depthFits || header.m_nWidth == 0 || header.m_nHeight == 0 || header.m_nWidth > kLargest
        || header.m_nHeight > kLargest || fields[10] != 0 || fields[11] != 0 || fields[12] > 1)
        return std::nullopt;
    return header;
}

std::int64_t PngRowBytes(const PngHeader& header)
{
    // Colour type 2 has three channels, 4 has two, 6 has four, and 0 and 3 have one.
    const int channels = header.m_nColourType == 2 ? 3 : header.m_nColourType == 4 ? 2 : header.m_nColourType == 6 ? 4 : 1;
    const std::int64_t bitsPerPixel = std::int64_t{channels} * header.m_nBitDepth;
    const auto rows = [bitsPerPixel](std::int64_t width, std::int64_t height) {
        if (width == 0 || height == 0)
            return std::int64_t{0}; // a pass with no pixels has no rows either
        // Each row is one filter byte plus its bits rounded up to bytes. A width below 2^31 times
        // at most 64 bits fits easily, so only the product with height may saturate. Example: 10
        // by 10 at 8 bits with colour type 2 gives 24 bits a pixel, rows of 1 + 30 bytes, 310 in
        // all.
        return SaturatingTimes(height, 1 + (width * bitsPerPixel + 7) / 8);
    };
    if (!header.m_bInterlaced)
        return rows(header.m_nWidth, header.m_nHeight);
    // Adam7: each pass takes every step-th pixel from a start, across and down.
    constexpr int kStartX[] = {0, 4, 0, 2, 0, 1, 0};
    constexpr int kStepX[] = {8, 8, 4, 4, 2, 2, 1};
    constexpr int kStartY[] = {0, 0, 4, 0, 2, 0, 1};
    constexpr int kStepY[] = {8, 8, 8, 4, 4, 2, 2};
    std::int64_t total = 0;
    for (int pass = 0; pass < 7; ++pass) {
        const auto across = [](std::int64_t size, int start, int step) {
            // Counts the positions start, start + step and so on below size: width 10, start 4,
            // step 8 gives (10 - 4 + 7) / 8 = 1.
            return size > start ? (size - start + step - 1) / step : 0;
        };
        // Example: a 1 by 8 picture gives pass 1 (start x 4) no columns but one row. Without the
        // zero check in rows, that pass would count a stray filter byte.
        total = SaturatingPlus(total, rows(across(header.m_nWidth, kStartX[pass], kStepX[pass]),
                                           across(header.m_nHeight, kStartY[pass], kStepY[pass])));
    }
    return total;
}

int PngDecodedBitsPerPixel(const PngHeader& header)
{
    // A depth of 16 decodes to 64 bits a pixel; every other depth decodes to 32.
    return header.m_nBitDepth == 16 ? 64 : 32;
}

PngStreams CountPngStreams(std::span<const std::uint8_t> data, std::int64_t nRowBytes, std::int64_t nMaxKeptBytes)
{
    PngStreams streams;
    std::vector<std::span<const std::uint8_t>> image;
    bool bImageEnded = false; // the decoder reads only the first run of IDAT chunks
    ForEachChunk(data, [&](std::span<const std::uint8_t> type, std::span<const std::uint8_t> chunk) {
        if (IsType(type, "IDAT")) {
            if (!bImageEnded)
                image.push_back(chunk);
            return;
        }
        // Any other chunk after IDAT data closes the run, so later IDAT chunks are left out.
        bImageEnded = !image.empty();
        if (streams.m_bKeptWithinAllowance) {
            // Once the total passes the allowance, no later chunk is counted or inflated.
            streams.m_nKeptBytes += KeptBytes(type, chunk, nMaxKeptBytes - streams.m_nKeptBytes);
            streams.m_bKeptWithinAllowance = streams.m_nKeptBytes <= nMaxKeptBytes;
        }
    });
    // nRowBytes may be saturated at INT64_MAX; adding the slack in unsigned 64 bits still does not
    // wrap.
    const Inflated rows = InflatedLength(std::move(image), static_cast<std::uint64_t>(nRowBytes) + kStreamSlackBytes);
    // A damaged or truncated stream counts as within rows; only a stream that goes on past the
    // limit fails.
    streams.m_bImageWithinRows = rows.m_end != Inflated::End::kOverLimit;
    return streams;
}

} // namespace picture
