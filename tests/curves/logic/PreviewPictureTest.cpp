/*
 * Tests composing the preview picture as plain data, with no widget. From a formula, a Z range, a
 * scale and an origin it yields the curve as white line segments, the measured radii, four value
 * texts, and guides and labels. Compose fixes the origin at (300, 400), and the curve coordinates
 * expected below do not depend on it. Each table row is traced through a single composition.
 */
#include "curves/logic/PreviewPicture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using curves::ComposePreviewPicture;
using curves::PreviewLine;
using curves::PreviewPicture;

// The view's origin as the preview sets it when it opens.
PreviewPicture Compose(const std::string& formula, float zStart, float zEnd, float scale)
{
    return ComposePreviewPicture({formula, zStart, zEnd, scale, 300, 400});
}

bool SameLine(const PreviewLine& a, const PreviewLine& b)
{
    // Compares colour and both end points, field by field.
    return a.rgb == b.rgb && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

constexpr PreviewLine White(int x1, int y1, int x2, int y2)
{
    return {curves::kPreviewWhite, x1, y1, x2, y2};
}

// The worked ellipse: radius 23 at depths 2 and 18, and 25 at depth 10.
const char* const kEllipse = "sqrt((1-((x-10)*(x-10)/(10*10)))*5*5)+20";

TEST(PreviewPicture, CurveEndsAndMeasuredRadii)
{
    struct Row {
        const char* what;
        const char* formula;
        float zStart, zEnd, scale;
        std::optional<PreviewLine> first, last;  // none: no curve drawn
        float xStart, xEnd, xMax, xMin;
    };
    // A point is drawn at x = depth·scale and y = -radius·scale, truncated. The ellipse at scale 2
    // gives (4, -46) at depth 2 and (36, -46) at depth 18. sqrt(30-x)+1 has radius 6.477 at depth
    // 0, drawn at y -6, then 2 and 1 at depths 29 and 30, the last points before the root of a
    // negative number.
    const Row rows[] = {
        {"ellipse of the worked example, top half", kEllipse, 2, 18, 2,
         White(4, -46, 4, -46), White(35, -46, 36, -46), 23, 23, 25, 23},
        {"fails part way: ends at the last good point, extremes of the drawn part",
         "sqrt(30-x)+1", 0, 100, 1, White(0, -6, 1, -6), White(29, -2, 30, -1),
         6.4772258f, 0, 6.4772258f, 1},
        {"fails at once: nothing drawn, the ends as evaluated", "sqrt(-1-x)", 0, 10, 1,
         std::nullopt, std::nullopt, 0, 0, 0, 0},
        {"Z end 0: no curve, largest and smallest are the start", "x+5", 0, 0, 3, std::nullopt,
         std::nullopt, 5, 5, 5, 5},
        {"one depth away from 0: no step to take", "x+5", 4, 4, 3, std::nullopt, std::nullopt,
         9, 9, 9, 9},
        {"step below single precision at a huge depth still reaches the end", "1", 1e7f,
         1e7f + 1, 1, White(10000000, -1, 10000001, -1), White(10000000, -1, 10000001, -1),
         1, 1, 1, 1},
        {"steps that do not add up exactly still end at the Z end", "x", 0, 1, 1,
         White(0, 0, 0, 0), White(0, 0, 1, -1), 0, 1, 1, 0},
        {"a curve below the axis draws below it, largest is the start", "-x", 0, 50, 2,
         White(0, 0, 1, 1), White(99, 99, 100, 100), 0, -50, 0, -50},
        {"zoomed far in: coordinates held in range", "x", 0, 1e9f, 1e9f, White(0, 0, 16777216,
         -16777216), White(16777216, -16777216, 16777216, -16777216), 0, 1e9f, 1e9f, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const PreviewPicture picture = Compose(row.formula, row.zStart, row.zEnd, row.scale);
        // A row with no first line expects no segments at all.
        if (row.first) {
            ASSERT_FALSE(picture.curve.empty());
            EXPECT_TRUE(SameLine(picture.curve.front(), *row.first));
            EXPECT_TRUE(SameLine(picture.curve.back(), *row.last));
        } else {
            EXPECT_TRUE(picture.curve.empty());
        }
        // measured is present for each row, even when the curve fails at once or has no depth to
        // cover.
        ASSERT_TRUE(picture.measured);
        EXPECT_NEAR(picture.measured->xStart, row.xStart, 1e-4);
        EXPECT_NEAR(picture.measured->xEnd, row.xEnd, 1e-4);
        EXPECT_NEAR(picture.measured->xMax, row.xMax, 1e-4);
        EXPECT_NEAR(picture.measured->xMin, row.xMin, 1e-4);
    }
}

TEST(PreviewPicture, HundredEqualStepsJoinedEndToEnd)
{
    // Depth steps of 0.5 and a scale of 2 put sample k exactly at (k, -2k).
    const PreviewPicture picture = Compose("2*x", 0, 50, 2);
    // The depth range is split into 100 steps, giving 100 segments, each starting where the
    // previous one ended.
    ASSERT_EQ(picture.curve.size(), 100u);
    for (int k = 0; k < 100; ++k)
        EXPECT_TRUE(SameLine(picture.curve[k], White(k, -2 * k, k + 1, -2 * k - 2))) << k;
}

TEST(PreviewPicture, EmptyFormulaDrawsOnlyGuidesAndLabels)
{
    const PreviewPicture picture = ComposePreviewPicture({"", 2, 18, 2, 280.9f, -20.5f});
    // The origin 280.9 and -20.5 comes out as 280 and -20, truncated toward zero.
    EXPECT_EQ(picture.originX, 280);
    EXPECT_EQ(picture.originY, -20);
    EXPECT_TRUE(picture.curve.empty());
    EXPECT_TRUE(picture.values.empty());
    // An empty formula yields no measure at all, unlike a formula that fails.
    EXPECT_FALSE(picture.measured);
    EXPECT_FALSE(picture.guides.empty());
    ASSERT_EQ(picture.labels.size(), 3u);
    EXPECT_EQ(picture.labels[2].text, "红色警戒线");
}

TEST(PreviewPicture, ValueTexts)
{
    struct Row {
        const char* what;
        const char* formula;
        float zStart, zEnd;
        const char* lines[4];
    };
    // The values are diameters, twice the radius: x+1 at depth 2 has radius 3, shown as 6, and
    // depth 18 gives 38. Z is shown with a minus sign, except at 0.
    const Row rows[] = {
        {"diameters and the Z typed", "x+1", 2, 18,
         {"起点X坐标:6,起点Z坐标-2", "终点X坐标:38,终点Z坐标-18", "曲线X坐标最大值:38",
          "曲线X坐标最小值:6"}},
        {"a zero depth shows no sign", "5", 0, 0,
         {"起点X坐标:10,起点Z坐标0", "终点X坐标:10,终点Z坐标0", "曲线X坐标最大值:10",
          "曲线X坐标最小值:10"}},
        {"exponent form with three digits", "0.00001", 0, 1000000,
         {"起点X坐标:2e-005,起点Z坐标0", "终点X坐标:2e-005,终点Z坐标-1e+006",
          "曲线X坐标最大值:2e-005", "曲线X坐标最小值:2e-005"}},
    };
    // The four value texts are stacked 30 apart from 50 down, all at x 0.
    const int tops[] = {50, 80, 110, 140};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const PreviewPicture picture = Compose(row.formula, row.zStart, row.zEnd, 1);
        ASSERT_EQ(picture.values.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // Compared exactly, including the exponent's three digits.
            EXPECT_EQ(picture.values[i].text, row.lines[i]);
            EXPECT_EQ(picture.values[i].x, 0);
            EXPECT_EQ(picture.values[i].y, tops[i]);
        }
    }
}

} // namespace
