#pragma once
// How many pixels the image data of GIF frames decodes to, counted without decoding
// it. A decoder steps through every pixel its codes give, inside the frame or not, and
// one code of 12 bits may give 4096: a few bytes can keep it busy for a long time. The
// count mirrors that decoding (Qt's) code by code, each in one step, and stops once it
// passes a limit.

#include <cstdint>
#include <span>

namespace picture {

// The pixels that the image data at `data` (its LZW minimum code size byte, then its
// sub-blocks) decodes to, up to its end code or its last sub-block; once the count
// passes nLimit it stops, past the limit by at most one code's pixels.
std::int64_t LzwPixels(std::span<const std::uint8_t> data, std::int64_t nLimit);

// Whether every frame of the GIF data decodes to no more than its own pixels, and all
// of them together to no more than nMaxPixels. Frames are walked as CGifBlockWalker
// counts them.
bool GifFramesDecodeWithin(std::span<const std::uint8_t> data, std::int64_t nMaxPixels);

} // namespace picture
