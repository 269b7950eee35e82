#pragma once
// The codes the shared curve state holds: the formula kind of the current curve
// and the dialect code of the chosen CNC control. Plain constants, so that the
// code that only names a kind or a control needs none of the globals.

constexpr int FORMULA_CONIC = 1;  // ellipse, parabolas, hyperbolas
constexpr int FORMULA_TRIG = 2;   // sine, cosine, tangent, cotangent

constexpr int CNC_GUANGSHU = 1;
constexpr int CNC_FANUC = 2;
constexpr int CNC_SIEMENS = 3;
constexpr int CNC_HUAZHONG = 4;
constexpr int CNC_DASEN = 5;
constexpr int CNC_MITSUBISHI = 6;

constexpr bool IsKnownCncSystem(int code)
{
    return code >= CNC_GUANGSHU && code <= CNC_MITSUBISHI;
}
