#pragma once
// The PNG data that a still picture's decoder reads: the data itself, or the first
// image of an icon or cursor, which Qt's icon reader decodes with a PNG reader of its
// own, to the PNG's size whatever the icon's directory declares.

#include <cstdint>
#include <span>

namespace picture {

// Empty when the data is neither a PNG nor an icon or cursor whose first image is one.
std::span<const std::uint8_t> PngWithin(std::span<const std::uint8_t> data);

} // namespace picture
