/*
 * Checks the preview's two zoom steps. ZoomedIn and ZoomedOut take the current scale and return
 * the next one, or nothing when the scale must stay as it is. The first table pins the factors at
 * 1.1 in and 0.9 out, so out after in gives 11 * 0.9 = 9.9 rather than 10, and it lists the
 * refused cases. The second table shows that a long run of one button stops at a normal scale that
 * the other button can still leave.
 */
#include "curves/logic/PreviewView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

TEST(PreviewViewTest, ZoomChangesOnlyAPositiveScale)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kMin = std::numeric_limits<float>::min();  // the smallest normal float
    struct Row {
        const char* what;
        float scale;
        bool in;
        bool changed;
        float after;
    };
    const Row rows[] = {
        {"in by a tenth", 10, true, true, 11},
        {"out by a tenth", 10, false, true, 9},
        {"out from the zoomed-in scale does not return", 11, false, true, 9.9f},
        {"in at scale 0 (no curve yet)", 0, true, false, 0},
        {"out at scale 0", 0, false, false, 0},
        {"negative scale", -2, true, false, -2},
        {"infinite scale", kInf, false, false, kInf},
        {"in where the scale would overflow", kMax, true, false, kMax},
        {"out where the scale would turn subnormal", kMin, false, false, kMin},
        {"out just above that limit", kMin * 1.2f, false, true, kMin * 1.2f * 0.9f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // value_or(row.scale) reads a refused step as the unchanged scale, so each row with
        // changed false repeats its scale as after.
        const std::optional<float> zoomed = row.in ? curves::ZoomedIn(row.scale) : curves::ZoomedOut(row.scale);
        EXPECT_EQ(zoomed.has_value(), row.changed);
        EXPECT_FLOAT_EQ(zoomed.value_or(row.scale), row.after);
    }
}

TEST(PreviewViewTest, TheOtherButtonAlwaysBringsTheCurveBack)
{
    struct Row {
        const char* what;
        std::optional<float> (*press)(float scale);
        std::optional<float> (*back)(float scale);
    };
    const Row rows[] = {
        {"after 2000 presses of 放大", curves::ZoomedIn, curves::ZoomedOut},
        {"after 2000 presses of 缩小", curves::ZoomedOut, curves::ZoomedIn},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // At 1.1 or 0.9 per press, 2000 presses would reach about e^190 or e^-210, far past either
        // end of float, so the loop must stall at the last accepted scale.
        float scale = 4.34783f;
        for (int i = 0; i < 2000; ++i)
            scale = row.press(scale).value_or(scale);
        EXPECT_TRUE(std::isnormal(scale)) << scale;
        const std::optional<float> back = row.back(scale);
        ASSERT_TRUE(back);
        // The way back must be a present and different scale, so the curve is never stuck at
        // either end.
        EXPECT_NE(*back, scale);
    }
}

} // namespace
