// The ellipse, the hyperbolas and the parabolas: square-root and quadratic curves.
#include "curves/logic/CurveKinds.h"
#include "curves/logic/CurveStateCodes.h"

namespace curves {

namespace {

// Passes when the radicand, rounded to float, is at or above 0 at both Z ends; a
// radicand that is not a number fails.
bool BothEndsOnCurve(const CurveFields& f, double (*radicand)(double z, double c, double a))
{
    // The fields hold the values after the OK sequence's negations, so z is a depth and c is the
    // negated typed centre.
    for (const float z : {*f.zStart, *f.zEnd}) {
        // Rounding first lets a tiny negative double pass: -1e-50 becomes -0.0f, which compares
        // equal to 0.
        const float v = static_cast<float>(radicand(z, *f.c, *f.a));
        // Written as a negated test so that NaN, which fails every comparison, is refused: a = 0
        // at z = c gives 0/0.
        if (!(v >= 0.0f))
            return false;
    }
    // Only the two ends are tested; depths between them are not.
    return true;
}

// The squared distance from the centre in units of a: z = 12, c = 10, a = 4 gives 4 / 16 = 0.25; a
// = 0 away from c gives infinity.
double Squared(double z, double c, double a)
{
    return (z - c) * (z - c) / (a * a);
}

bool EllipseCheck(const CurveFields& f)
{
    // Holds only where |z - c| <= |a|: with c = 10 and a = 10, ends 2 and 18 give 0.36 each and
    // pass, while an end at 21 gives -0.21 and is refused.
    return BothEndsOnCurve(f, [](double z, double c, double a) { return 1.0 - Squared(z, c, a); });
}

bool HyperbolaXCheck(const CurveFields& f)
{
    // Squared plus 1 is at least 1 for every real z, so only a NaN radicand is refused here.
    return BothEndsOnCurve(f, [](double z, double c, double a) { return Squared(z, c, a) + 1.0; });
}

bool HyperbolaZCheck(const CurveFields& f)
{
    // Needs |z - c| >= |a| at both ends: c = 10 and a = 4 pass ends 2 and 18 (64 / 16 - 1 = 3),
    // but an end at 12 gives -0.75 and is refused.
    return BothEndsOnCurve(f, [](double z, double c, double a) { return Squared(z, c, a) - 1.0; });
}

// Refuses a range that lies wholly between the program zero and the vertex and, with
// the vertex at the zero, a parabola that opens away from the part (towards +Z).
bool ParabolaZCheck(const CurveFields& f)
{
    const double b = *f.b;
    // The vertex depth is the negated b; b = 5 with zEnd = 3 is refused, while zEnd equal to b
    // passes.
    if (b > 0.0 && *f.zEnd - b < 0.0)
        return false;
    // Any b below 0 passes both tests, whatever p holds.
    return !(b == 0.0 && *f.p < 0.0);
}

} // namespace

// The seven arguments fill the "%g" in order, giving the centre twice, a twice, b twice and d. The
// worked ellipse "sqrt((1-((x-10)*(x-10)/(10*10)))*5*5)+20" comes from c = 10, a = 10, b = 5, d =
// 20.
constexpr CurveKind kEllipseCurve{
    .negated = {&CurveFields::c},
    .check = EllipseCheck,
    .checkMessage = kNoCurveMessage,
    .templates = {.x = "sqrt((1-((x-%g)*(x-%g)/(%g*%g)))*%g*%g)+%g",
                  .hash = "#3=SQRT[[1-[[#2-%g]*[#2-%g]/[%g*%g]]]*%g*%g]+%g",
                  .r = "R3=SQRT((1-((R2-%g)*(R2-%g)/(%g*%g)))*%g*%g)+%g"},
    .secondRadioTemplates = {.x = "-sqrt((1-((x-%g)*(x-%g)/(%g*%g)))*%g*%g)+%g",
                             .hash = "#3=-SQRT[[1-[[#2-%g]*[#2-%g]/[%g*%g]]]*%g*%g]+%g",
                             .r = "R3=-SQRT((1-((R2-%g)*(R2-%g)/(%g*%g)))*%g*%g)+%g"},
    .arguments = {&CurveFields::c, &CurveFields::c, &CurveFields::a, &CurveFields::a, &CurveFields::b,
                  &CurveFields::b, &CurveFields::d},
    .formulaKind = FORMULA_CONIC,
};
static_assert(FormulasFillable(kEllipseCurve));

// Same argument order as the ellipse; because the radicand is at least 1, the radius is never
// below |b| + d.
constexpr CurveKind kHyperbolaXCurve{
    .negated = {&CurveFields::c},
    .check = HyperbolaXCheck,
    .checkMessage = kNoCurveMessage,
    .templates = {.x = "sqrt((((x-%g)*(x-%g))/(%g*%g)+1)*(%g*%g))+%g",
                  .hash = "#3=sqrt[[[[#2-%g]*[#2-%g]]/[%g*%g]+1]*[%g*%g]]+%g",
                  .r = "R3=sqrt((((R2-%g)*(R2-%g))/(%g*%g)+1)*(%g*%g))+%g"},
    .secondRadioTemplates = {.x = "-sqrt((((x-%g)*(x-%g))/(%g*%g)+1)*(%g*%g))+%g",
                             .hash = "#3=-sqrt[[[[#2-%g]*[#2-%g]]/[%g*%g]+1]*[%g*%g]]+%g",
                             .r = "R3=-sqrt((((R2-%g)*(R2-%g))/(%g*%g)+1)*(%g*%g))+%g"},
    .arguments = {&CurveFields::c, &CurveFields::c, &CurveFields::a, &CurveFields::a, &CurveFields::b,
                  &CurveFields::b, &CurveFields::d},
    .formulaKind = FORMULA_CONIC,
};
static_assert(FormulasFillable(kHyperbolaXCurve));

// The first radio takes the halves below the centre line, unlike the other conics.
constexpr CurveKind kHyperbolaZCurve{
    .negated = {&CurveFields::c},
    .check = HyperbolaZCheck,
    .checkMessage = kNoCurveMessage,
    .templates = {.x = "-sqrt((((x-%g)*(x-%g))/(%g*%g)-1)*(%g*%g))+%g",
                  .hash = "#3=-sqrt[[[[#2-%g]*[#2-%g]]/[%g*%g]-1]*[%g*%g]]+%g",
                  .r = "R3=-sqrt((((R2-%g)*(R2-%g))/(%g*%g)-1)*(%g*%g))+%g"},
    .secondRadioTemplates = {.x = "sqrt((((x-%g)*(x-%g))/(%g*%g)-1)*(%g*%g))+%g",
                             .hash = "#3=sqrt[[[[#2-%g]*[#2-%g]]/[%g*%g]-1]*[%g*%g]]+%g",
                             .r = "R3=sqrt((((R2-%g)*(R2-%g))/(%g*%g)-1)*(%g*%g))+%g"},
    .arguments = {&CurveFields::c, &CurveFields::c, &CurveFields::a, &CurveFields::a, &CurveFields::b,
                  &CurveFields::b, &CurveFields::d},
    .formulaKind = FORMULA_CONIC,
};
static_assert(FormulasFillable(kHyperbolaZCurve));

// No check and no second templates. The radius is (x - b)^2 / (2p) + a, so b = 5, p = 2, a = 3 at
// depth 7 gives 4 / 4 + 3 = 4.
constexpr CurveKind kParabolaXCurve{
    .negated = {&CurveFields::b},
    .templates = {.x = "((x-%g)*(x-%g))/(2*%g)+%g",
                  .hash = "#3=[[#2-%g]*[#2-%g]]/[2*%g]+%g",
                  .r = "R3=((R2-%g)*(R2-%g))/(2*%g)+%g"},
    .arguments = {&CurveFields::b, &CurveFields::b, &CurveFields::p, &CurveFields::a},
    .formulaKind = FORMULA_CONIC,
};
static_assert(FormulasFillable(kParabolaXCurve));

// The radius is sqrt(2(x - b)p) + a, with p and b both negated. For example, b = 5, p = 2, a = 1
// at depth 7 gives sqrt(8) + 1, about 3.83.
constexpr CurveKind kParabolaZCurve{
    .negated = {&CurveFields::p, &CurveFields::b},
    .check = ParabolaZCheck,
    .checkMessage = kNoCurveMessage,
    .templates = {.x = "sqrt(2*(x-%g)*%g)+%g",
                  .hash = "#3=sqrt[2*[#2-%g]*%g]+%g",
                  .r = "R3=sqrt(2*(R2-%g)*%g)+%g"},
    .secondRadioTemplates = {.x = "-sqrt(2*(x-%g)*%g)+%g",
                             .hash = "#3=-sqrt[2*[#2-%g]*%g]+%g",
                             .r = "R3=-sqrt(2*(R2-%g)*%g)+%g"},
    .arguments = {&CurveFields::b, &CurveFields::p, &CurveFields::a},
    .formulaKind = FORMULA_CONIC,
};
static_assert(FormulasFillable(kParabolaZCurve));

} // namespace curves
