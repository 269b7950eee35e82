/*
 * Checks the generator's fields: the blank against the curve's measured radii, then the fields'
 * ranges, with the sign test before the step-size test.
 */
#include "generator/logic/InputCheck.h"

#include "generator/logic/Machining.h"

namespace generator {

BlankCheck CheckBlank(const MachiningParams& params, float curveXMax, float curveXMin)
{
    // A shaft with largest radius 10 needs a blank of at least 20: 19 gives BelowCurve.
    if (params.machining == MACHINING_SHAFT && 2 * curveXMax > params.blankDia)
        return BlankCheck::BelowCurve;
    if (params.machining == MACHINING_HOLE && 2 * curveXMin < params.blankDia)
        return BlankCheck::AboveCurve;
    return BlankCheck::Fits;
}

InputRange CheckInputRange(const MachiningParams& params)
{
    // Written negated, so a field that is not a number also fails, since every comparison with it
    // is false.
    if (!(params.blankDia > 0 && params.feed > 0 && params.roughStep > 0 && params.finishStep > 0
          && params.retractX > 0 && params.allowanceX >= 0))
        return InputRange::NotPositive;
    if (params.feed < kSmallestStep || params.roughStep < kSmallestStep || params.finishStep < kSmallestStep)
        return InputRange::BelowSmallestStep;
    return InputRange::Accepted;
}

} // namespace generator
