/*
 * Tests the PNG reader's three calls on files built here byte by byte. ReadPngHeader checks the
 * signature and IHDR. PngRowBytes gives the size the image stream must inflate to. CountPngStreams
 * walks the chunks to test the IDAT stream against that size and to total the ancillary data a
 * decoder keeps. The helpers assemble each file from a signature, an IHDR and the chunks a case
 * lists, with crafted::PutChunk doing the chunk framing.
 */
#include "picture/logic/PngChunks.h"

#include "CraftedPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using picture::CountPngStreams;
using picture::PngHeader;
using picture::PngRowBytes;
using picture::ReadPngHeader;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Built from an explicit length, the string carries embedded NULs into the bytes, which the text
// chunk cases need for their keyword separators.
Bytes Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

// a is taken by value, so the caller's vector is left alone and the extended copy is returned.
Bytes Joined(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A PNG of an IHDR (width, height, depth, colour type, interlace) and the given chunks.
Bytes Png(std::uint32_t width, std::uint32_t height, int depth, int colour, int interlace,
          const std::vector<std::pair<const char*, Bytes>>& chunks = {})
{
    // The eight-byte PNG signature; the "no signature" case breaks its second byte.
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    crafted::PutBigEndian(header, width);
    crafted::PutBigEndian(header, height);
    // The two zeros are the compression and filter methods, which the PNG standard fixes at 0.
    header.insert(header.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colour), 0, 0,
                                 static_cast<std::uint8_t>(interlace)});
    crafted::PutChunk(png, "IHDR", header);
    for (const auto& [type, data] : chunks)
        crafted::PutChunk(png, type, data);
    return png;
}

// Headers a decoder accepts, and what their image stream must inflate to: each row of
// each pass with its filter byte.
TEST(PngChunks, ReadsTheHeaderAndTheRowsItNeeds)
{
    // Worked sizes: 3 by 2 RGBA at 8 bits is 12 bytes a row plus a filter byte, times 2 rows, 26.
    // 9 grey pixels at 1 bit need 2 bytes, plus the filter byte, 3. The 8 by 8 interlaced image
    // spreads 64 pixel bytes over 15 rows in 7 passes. The largest case is 2^31 * 8 bytes a row
    // over 2^31 rows, 2^65, and is expected to stop at INT64_MAX.
    const struct {
        const char* what;
        Bytes png;
        bool valid;
        std::int64_t rows;
    } rows[] = {
        {"3 by 2 RGBA", Png(3, 2, 8, 6, 0), true, 2 * (1 + 12)},
        {"9 by 1 at 1 bit grey: rows padded to whole bytes", Png(9, 1, 1, 0, 0), true, 1 + 2},
        {"5 by 1 at 16 bits RGB", Png(5, 1, 16, 2, 0), true, 1 + 30},
        {"1 by 1 RGBA interlaced: the first pass alone", Png(1, 1, 8, 6, 1), true, 1 + 4},
        {"8 by 8 grey interlaced: 15 rows in 7 passes", Png(8, 8, 8, 0, 1), true, 64 + 15},
        {"the largest at 16 bits RGBA: beyond 64 bits", Png(0x7FFFFFFF, 0x7FFFFFFF, 16, 6, 0), true, INT64_MAX},
        {"a depth its colour type has not", Png(1, 1, 4, 2, 0), false, 0},
        {"no colour type 5", Png(1, 1, 8, 5, 0), false, 0},
        {"width 0", Png(0, 1, 8, 6, 0), false, 0},
        {"width past 31 bits", Png(0x80000000, 1, 8, 6, 0), false, 0},
        {"interlace method 2", Png(1, 1, 8, 6, 2), false, 0},
        {"no signature", [] { Bytes b = Png(1, 1, 8, 6, 0); b[1] = 'Q'; return b; }(), false, 0},
        {"cut inside the IHDR", [] { Bytes b = Png(1, 1, 8, 6, 0); b.resize(30); return b; }(), false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto header = ReadPngHeader(row.png);
        // ASSERT ends the test at the first wrong verdict, so a mismatch is not followed by
        // misleading row counts.
        ASSERT_EQ(header.has_value(), row.valid);
        if (header) {
            EXPECT_EQ(PngRowBytes(*header), row.rows);
        }
    }
}

// The image stream must end within its rows and a little slack; the chunks a decoder
// keeps count with their texts inflated, up to an allowance.
TEST(PngChunks, CountsTheStreamsBesideThePixels)
{
    // 5 bytes: one filter byte and the 4 bytes of one RGBA pixel, matching the 5 passed to
    // CountPngStreams.
    const Bytes rows = crafted::ZlibOfZeros(5); // a 1 by 1 RGBA picture's row
    const Bytes kilobyte = crafted::ZlibOfZeros(1000);
    // One byte more than the 4096 bytes of slack that the second case shows is still accepted.
    const Bytes past = crafted::ZlibOfZeros(5 + 4097);
    // Splits one zlib stream across several IDAT chunks, so that the count has to follow it over
    // chunk boundaries.
    const auto idat = [](const Bytes& stream, std::size_t from, std::size_t to) {
        return Bytes(stream.begin() + static_cast<std::ptrdiff_t>(from), stream.begin() + static_cast<std::ptrdiff_t>(to));
    };
    const struct {
        const char* what;
        std::vector<std::pair<const char*, Bytes>> chunks;
        bool withinRows;
        std::int64_t kept;
        // kept is -1 where the total is not checked. Compressed texts and profiles count their raw
        // bytes plus the 1000 they inflate to. iTXt counts this way only when its compression
        // flag, the byte after the keyword's NUL, is 1.
        bool withinAllowance;
    } cases[] = {
        {"its rows", {{"IDAT", rows}}, true, 0, true},
        {"its rows and all the slack", {{"IDAT", crafted::ZlibOfZeros(5 + 4096)}}, true, 0, true},
        {"a byte past the slack", {{"IDAT", crafted::ZlibOfZeros(5 + 4097)}}, false, 0, true},
        {"a gigabyte past its rows", {{"IDAT", crafted::ZlibOfZeros(std::uint64_t{1} << 30)}}, false, 0, true},
        {"a byte past the slack, over three chunks",
         {{"IDAT", idat(past, 0, 3)}, {"IDAT", idat(past, 3, 10)}, {"IDAT", idat(past, 10, past.size())}}, false, 0, true},
        {"a later run of IDAT is not read", {{"IDAT", rows}, {"tEXt", {}}, {"IDAT", past}}, true, 0, true},
        {"chunks after IEND are not read", {{"IDAT", rows}, {"IEND", {}}, {"IDAT", past}}, true, 0, true},
        {"an unknown chunk is skipped, not kept", {{"juNk", Bytes(5000)}, {"IDAT", rows}}, true, 0, true},
        {"a text and an Exif block, kept as they are",
         {{"tEXt", Text(std::string("Title\0x", 7))}, {"eXIf", Bytes(10)}, {"IDAT", rows}}, true, 7 + 10, true},
        {"a compressed text, kept inflated", {{"zTXt", Joined(Text(std::string("Note\0\0", 6)), kilobyte)}, {"IDAT", rows}},
         true, 6 + static_cast<std::int64_t>(kilobyte.size()) + 1000, true},
        {"a colour profile, kept inflated", {{"iCCP", Joined(Text(std::string("icc\0\0", 5)), kilobyte)}, {"IDAT", rows}},
         true, 5 + static_cast<std::int64_t>(kilobyte.size()) + 1000, true},
        {"an international text, compressed",
         {{"iTXt", Joined(Text(std::string("T\0\1\0en\0T\0", 9)), kilobyte)}, {"IDAT", rows}},
         true, 9 + static_cast<std::int64_t>(kilobyte.size()) + 1000, true},
        {"an international text, plain", {{"iTXt", Text(std::string("T\0\0\0en\0T\0abc", 12))}, {"IDAT", rows}},
         true, 12, true},
        {"texts past the allowance",
         {{"zTXt", Joined(Text(std::string("A\0\0", 3)), crafted::ZlibOfZeros(std::uint64_t{1} << 30))}, {"IDAT", rows}},
         true, -1, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const Bytes png = Png(1, 1, 8, 6, 0, row.chunks);
        // 5 is the row bytes of the 1 by 1 RGBA header and 5000 the allowance. A text inflating to
        // 2^30 bytes exceeds it.
        const auto streams = CountPngStreams(png, 5, 5000);
        EXPECT_EQ(streams.m_bImageWithinRows, row.withinRows);
        EXPECT_EQ(streams.m_bKeptWithinAllowance, row.withinAllowance);
        if (row.kept >= 0) {
            EXPECT_EQ(streams.m_nKeptBytes, row.kept);
        }
    }
}

// A file cut anywhere is walked up to its cut, never past it.
TEST(PngChunks, WalksAFileCutAnywhere)
{
    // The tEXt holds the single byte "a", so no prefix of this file can honestly keep more than 1
    // byte.
    const Bytes png = Png(1, 1, 8, 6, 0, {{"tEXt", Text("a")}, {"IDAT", crafted::ZlibOfZeros(5 + 100000)}});
    for (std::size_t size = 0; size <= png.size(); ++size) {
        // Each prefix is copied into its own vector, sizes 0 through the whole file, so any read
        // past the cut leaves the buffer.
        const Bytes cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(size));
        const auto streams = CountPngStreams(cut, 5, 5000);
        EXPECT_LE(streams.m_nKeptBytes, 1) << size;
    }
}

} // namespace
