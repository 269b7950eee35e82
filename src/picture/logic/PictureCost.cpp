#include "picture/logic/PictureCost.h"

#include "picture/logic/Saturating.h"

#include <algorithm>

namespace picture {

std::int64_t ImageBytes(int cx, int cy, int nBitsPerPixel)
{
    const std::int64_t rowBytes = (std::int64_t{cx} * nBitsPerPixel + 31) / 32 * 4;
    return SaturatingTimes(rowBytes, cy);
}

std::int64_t StillCost(int cx, int cy, std::int64_t nDecodedBytes, int backCx, int backCy, std::int64_t nHeldBytes)
{
    const std::int64_t converted = SaturatingPlus(ImageBytes(cx, cy), kPictureOverheadBytes);
    const std::int64_t images = SaturatingPlus(converted, std::max(nDecodedBytes, ImageBytes(backCx, backCy)));
    return SaturatingPlus(images, nHeldBytes);
}

std::int64_t AnimationCost(int cx, int cy, int nFrames, std::int64_t nFrameGifBytes, std::int64_t nDataBytes)
{
    const std::int64_t screen = ImageBytes(cx, cy);
    // Beside the frames stand at most two screens and a one-frame GIF twice: while
    // the last frame is decoded, its decoder's image, the GIF it is decoded from and
    // the decoder's copy of it; afterwards the back buffer and the save area.
    const std::int64_t frames = SaturatingTimes(nFrames, SaturatingPlus(screen, kPictureOverheadBytes));
    const std::int64_t beside = SaturatingPlus(SaturatingTimes(2, screen), SaturatingTimes(2, nFrameGifBytes));
    return SaturatingPlus(SaturatingPlus(frames, beside), nDataBytes);
}

} // namespace picture
