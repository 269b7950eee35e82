/*
 * Fills each template of a curve's set with the same values in order, and gives a degree text only
 * when the set holds one.
 */
#include "curves/logic/FormulaTemplates.h"

namespace curves {

FormulaTexts FillFormulas(const FormulaTemplates& templates, std::span<const double> values)
{
    const auto fill = [values](const char* text) { return platform::FillTemplate(text, values); };
    return {.x = fill(templates.x),
            .hash = fill(templates.hash),
            .hashDeg = templates.hashDeg ? std::optional(fill(templates.hashDeg)) : std::nullopt,
            .r = fill(templates.r)};
}

} // namespace curves
