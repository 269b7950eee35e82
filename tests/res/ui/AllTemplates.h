/*
 * Pairs each dialog template of the program with the resource id it should carry, so the template
 * tests can loop over all of them.
 */
#pragma once
// Every dialog template of the program, with the id it must carry.

#include "res/DialogTemplates.h"
#include "res/resource.h"

namespace res_test {

struct TemplateCase {
    const platform::DialogTemplate* dialog;
    int id;
};

// The tests expect each template's own id field to equal the id listed beside it.
inline const TemplateCase kAllTemplates[] = {
    {&res::kAboutBox, IDD_ABOUTBOX},
    {&res::kVornaDialog, IDD_VORNA_DIALOG},
    {&res::kPreview, IDD_PREVIEW},
    {&res::kEllipse, IDD_ELLIPSE},
    {&res::kHyperbolaX, IDD_HYPERBOLA_X},
    {&res::kHyperbolaZ, IDD_HYPERBOLA_Z},
    {&res::kParabolaX, IDD_PARABOLA_X},
    {&res::kParabolaZ, IDD_PARABOLA_Z},
    {&res::kMacroProgram, IDD_MACRO_PROGRAM},
    {&res::kCncSystem, IDD_CNC_SYSTEM},
    {&res::kSine, IDD_SINE},
    {&res::kCosine, IDD_COSINE},
    {&res::kTangent, IDD_TANGENT},
    {&res::kCotangent, IDD_COTANGENT},
    {&res::kEllipseNotes, IDD_ELLIPSE_NOTES},
    {&res::kHyperbolaNotes, IDD_HYPERBOLA_NOTES},
    {&res::kParabolaNotes, IDD_PARABOLA_NOTES},
    {&res::kCurveCheck, IDD_CURVE_CHECK},
};

} // namespace res_test
