#include "curves/logic/PreviewView.h"

#include <cmath>

namespace curves {

namespace {

// Computed in double precision, stored as a float.
std::optional<float> Zoomed(double scale, double direction)
{
    if (!(scale > 0) || std::isinf(scale))
        return std::nullopt;
    // An infinite, zero or subnormal scale could not be zoomed back by a tenth.
    const float zoomed = static_cast<float>(scale + direction * (scale / 10));
    if (!std::isnormal(zoomed))
        return std::nullopt;
    return zoomed;
}

} // namespace

std::optional<float> ZoomedIn(float scale)
{
    return Zoomed(scale, +1);
}

std::optional<float> ZoomedOut(float scale)
{
    return Zoomed(scale, -1);
}

} // namespace curves
