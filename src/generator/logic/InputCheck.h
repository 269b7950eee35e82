#pragma once
// The generator's tests of its fields, made before the dialect is settled: the
// blank against the curve the preview measured, then the fields' ranges.

#include "generator/logic/GenerateProgram.h"

namespace generator {

// The smallest feed or step that the program writes as typed: its loop lines have
// six decimal places, so anything smaller is written rounded, down to "0" (a loop
// "#1=#1-0" or "#2=#2+0" that never ends on the machine).
inline constexpr float kSmallestStep = 0.000001f;

enum class BlankCheck {
    Fits,
    BelowCurve,  // shaft: the blank thinner than the curve's largest diameter
    AboveCurve,  // hole: the bore wider than the curve's smallest diameter
};

// A shaft's blank must reach twice the largest radius, a hole's bore stay within
// twice the smallest (radii as the preview measured them); equality passes. Any
// other machining index has no blank test.
BlankCheck CheckBlank(const MachiningParams& params, float curveXMax, float curveXMin);

enum class InputRange {
    Accepted,
    NotPositive,        // a field at or below 0 (the allowance: below 0)
    BelowSmallestStep,  // every field positive, yet a feed or step below kSmallestStep
};

// Blank diameter, feed, both steps and retract point above 0, allowance at or above
// 0, and the feed and both steps at least kSmallestStep. A field at or below 0 is
// reported before a step too small, wherever the two stand.
InputRange CheckInputRange(const MachiningParams& params);

} // namespace generator
