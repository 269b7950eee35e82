#pragma once
// The preview's zoom and pan buttons: what one press does to the view.

#include <optional>

namespace curves {

inline constexpr float kPreviewPanStep = 20;  // pixels per pan button press

// The scale after one press of "放大" (a tenth larger) or "缩小" (a tenth smaller).
// None where the scale is not a positive finite number (none set yet), or where the
// press would make it infinite, zero or subnormal, so that the other button always
// brings the curve back: the view then stays as it is and needs no painting.
std::optional<float> ZoomedIn(float scale);
std::optional<float> ZoomedOut(float scale);

} // namespace curves
