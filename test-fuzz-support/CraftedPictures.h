#pragma once
// Pictures crafted to cost far more than their size suggests, for the picture
// control's bound: PNG data built chunk by chunk around a zlib stream of zero bytes
// that this header writes itself, so that even a stream of gigabytes takes only two
// bits per 258 bytes of it; an icon around such a PNG; and GIF image data whose few
// codes stand for millions of pixels. Plain C++: the tests and the benchmark make the
// same bytes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace crafted {

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Writes bits the way deflate packs them: fields from their lowest bit, Huffman codes
// from their highest.
class BitWriter {
public:
    void Field(std::uint32_t value, int nBits)
    {
        for (int i = 0; i < nBits; ++i)
            Bit((value >> i) & 1);
    }
    void Code(std::uint32_t code, int nBits)
    {
        for (int i = nBits - 1; i >= 0; --i)
            Bit((code >> i) & 1);
    }
    // n zero bits, whole bytes at a time once aligned.
    void Zeros(std::uint64_t n)
    {
        for (; n > 0 && m_nBits != 0; --n)
            Bit(0);
        m_bytes.resize(m_bytes.size() + n / 8, 0);
        for (n %= 8; n > 0; --n)
            Bit(0);
    }
    std::vector<std::uint8_t> Finish()
    {
        if (m_nBits != 0)
            Zeros(8 - m_nBits);
        return std::move(m_bytes);
    }

private:
    void Bit(std::uint32_t bit)
    {
        if (m_nBits == 0)
            m_bytes.push_back(0);
        m_bytes.back() |= static_cast<std::uint8_t>(bit << m_nBits);
        m_nBits = (m_nBits + 1) % 8;
    }

    std::vector<std::uint8_t> m_bytes;
    int m_nBits = 0;
};

// A zlib stream that inflates to nBytes zero bytes: one dynamic block whose codes are
// literal 0 (10), end of block (11) and length 258 (0), with distance 1 (0); so after
// the first literals each further 258 bytes take two bits.
inline std::vector<std::uint8_t> ZlibOfZeros(std::uint64_t nBytes)
{
    BitWriter bits;
    bits.Field(0x78, 8);
    bits.Field(0x01, 8); // no preset dictionary; 0x7801 is a multiple of 31
    bits.Field(1, 1);    // the final block
    bits.Field(2, 2);    // dynamic codes
    bits.Field(286 - 257, 5);
    bits.Field(1 - 1, 5);
    bits.Field(18 - 4, 4);
    // Code lengths of the code length alphabet, in its order 16, 17, 18, 0, 8, 7, 9,
    // 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1: 18 (a run of zeros) 1 bit, 1 and 2 two.
    for (int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2})
        bits.Field(length, 3);
    const auto zeros = [&bits](int n) { // n from 11 to 138
        bits.Code(0, 1);
        bits.Field(n - 11, 7);
    };
    bits.Code(3, 2); // literal 0: length 2
    zeros(138);
    zeros(117);      // literals 1 to 255 unused
    bits.Code(3, 2); // end of block: length 2
    zeros(28);       // lengths 257 to 284 unused
    bits.Code(2, 2); // length 258: length 1
    bits.Code(2, 2); // distance 1: length 1
    const std::uint64_t literals = nBytes == 0 ? 0 : (nBytes - 1) % 258 + 1;
    for (std::uint64_t i = 0; i < literals; ++i)
        bits.Code(2, 2);
    bits.Zeros((nBytes - literals) / 258 * 2);
    bits.Code(3, 2);
    std::vector<std::uint8_t> stream = bits.Finish();
    const std::uint32_t adler = static_cast<std::uint32_t>(nBytes % 65521) << 16 | 1;
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(static_cast<std::uint8_t>(adler >> shift));
    return stream;
}

inline void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk of `type` whose data is `data` followed by nZeros zero bytes, written in
// place so that a large one is held once.
inline void PutChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data,
                     std::size_t nZeros = 0)
{
    PutBigEndian(png, static_cast<std::uint32_t>(data.size() + nZeros));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    png.resize(png.size() + nZeros, 0);
    PutBigEndian(png, Crc32(png.data() + start, png.size() - start));
}

// Appends an 8-bit RGBA PNG whose image stream is `zlib`, with an ancillary chunk of
// nJunkBytes zero bytes before it when nJunkBytes is not 0, which decoders skip.
inline void AppendPng(std::vector<std::uint8_t>& out, std::uint32_t width, std::uint32_t height,
                      const std::vector<std::uint8_t>& zlib, std::size_t nJunkBytes = 0)
{
    out.reserve(out.size() + 57 + nJunkBytes + zlib.size()); // a large PNG is never copied
    out.insert(out.end(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    std::vector<std::uint8_t> header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    if (nJunkBytes != 0)
        PutChunk(out, "juNk", {}, nJunkBytes);
    PutChunk(out, "IDAT", zlib);
    PutChunk(out, "IEND", {});
}

// The zlib stream of a transparent width by height PNG: exactly its rows.
inline std::vector<std::uint8_t> ClearRows(std::uint32_t width, std::uint32_t height)
{
    return ZlibOfZeros(std::uint64_t{height} * (1 + std::uint64_t{width} * 4));
}

inline std::vector<std::uint8_t> ClearPng(std::uint32_t width, std::uint32_t height, std::size_t nJunkBytes = 0)
{
    std::vector<std::uint8_t> png;
    AppendPng(png, width, height, ClearRows(width, height), nJunkBytes);
    return png;
}

// A 1 by 1 PNG of about nFileBytes whose stream goes on far past the pixel's five
// bytes: four times 258 bytes of zeros for each byte of the file.
inline std::vector<std::uint8_t> LongStreamPng(std::uint64_t nFileBytes)
{
    std::vector<std::uint8_t> png;
    AppendPng(png, 1, 1, ZlibOfZeros(5 + nFileBytes * 4 * 258));
    return png;
}

// An icon whose one image is ClearPng(width, height, nJunkBytes), while its directory
// declares it 16 pixels square.
inline std::vector<std::uint8_t> ClearPngIcon(std::uint32_t width, std::uint32_t height, std::size_t nJunkBytes = 0)
{
    std::vector<std::uint8_t> ico = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 22, 0, 0, 0};
    AppendPng(ico, width, height, ClearRows(width, height), nJunkBytes);
    const std::size_t size = ico.size() - 22;
    for (int i = 0; i < 4; ++i)
        ico[14 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    return ico;
}

// GIF image data (minimum code size 2) that makes its decoder step through far more
// pixels than any frame has: after the first pixel each code stands for the string
// of the code before and one more pixel, until the table is full with strings of up
// to 4091 pixels; then each of nRepeats codes of 12 bits repeats the longest.
inline std::vector<std::uint8_t> LzwBomb(std::size_t nRepeats)
{
    BitWriter bits;
    int codeBits = 3;
    bits.Field(4, codeBits); // clear
    bits.Field(0, codeBits);
    for (int code = 6; code < 4096; ++code) {
        bits.Field(static_cast<std::uint32_t>(code), codeBits);
        if (code + 1 == 1 << codeBits && codeBits < 12) // the decoder widens once its table reaches this size
            ++codeBits;
    }
    for (std::size_t i = 0; i < nRepeats; ++i)
        bits.Field(4095, 12);
    bits.Field(5, 12); // end
    return bits.Finish();
}

} // namespace crafted
