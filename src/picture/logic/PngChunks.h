#pragma once
// What a PNG's decoder does beside making its pixels, read from the chunks without
// decoding them: how much its image stream must inflate to, whether the stream goes
// on past that, and how much the decoder keeps of the texts, colour profile,
// suggested palettes and Exif data that it reads along with the pixels.

#include <cstdint>
#include <optional>
#include <span>

namespace picture {

struct PngHeader {
    std::uint32_t m_nWidth = 0;
    std::uint32_t m_nHeight = 0;
    int m_nBitDepth = 0;
    int m_nColourType = 0;
    bool m_bInterlaced = false;
};

// The PNG signature, which every PNG begins with.
bool StartsAsPng(std::span<const std::uint8_t> data);

// nullopt without the PNG signature and an IHDR chunk of a valid picture first.
std::optional<PngHeader> ReadPngHeader(std::span<const std::uint8_t> data);

// What the image stream inflates to: every row of every pass with its filter byte.
std::int64_t PngRowBytes(const PngHeader& header);

// Bits a pixel of the image Qt decodes it to: 64 at 16 bits a channel, else at most 32.
int PngDecodedBitsPerPixel(const PngHeader& header);

struct PngStreams {
    // The image stream ends within nRowBytes and a little slack; else its decoder
    // would inflate on past the last pixel, however long the stream goes on.
    bool m_bImageWithinRows = true;
    // What the decoder keeps beside the pixels, inflated; counted only up to just
    // past the allowance.
    std::int64_t m_nKeptBytes = 0;
    bool m_bKeptWithinAllowance = true;
};

// Counts the image stream (the first run of IDAT chunks) and the chunks the decoder
// keeps; a chunk that ends past the data counts with the part that is there.
PngStreams CountPngStreams(std::span<const std::uint8_t> data, std::int64_t nRowBytes, std::int64_t nMaxKeptBytes);

} // namespace picture
