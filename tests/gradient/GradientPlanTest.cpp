// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientPlan.h"

#include <climits>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

using namespace Orvel::Internal;

using Orvel::ColorToRGB;
using Orvel::Internal::Round;

namespace {

TGradientProps WhiteToBlack()
{
    TGradientProps Props;
    Props.Color1 = clWhite;
    Props.Color2 = clBlack;
    return Props;
}

TGradientPlan PlanFor(const TGradientProps &Props, int Width, int Height)
{
    TGradientPlan Plan;
    CalcGradientPlan(Props, Width, Height, Plan);
    return Plan;
}

// The band widths that painting deals out, band 0 first, the last band's remainder last.
std::vector<int> DealtWidths(std::int32_t GradSize, std::uint8_t Steps)
{
    // Each band gets the pixels left divided by the bands left, which is Remaining + 1, so a
    // rounding error is made up by later bands. For 10 pixels and 3 steps: 10 / 4 = 2.5 gives 2, 8
    // / 3 gives 3, 5 / 2 = 2.5 gives 2, and the last band takes the 3 that remain. With 0 steps
    // the loop is skipped and one band takes everything.
    std::vector<int> Widths;
    for (int Remaining = Steps; Remaining >= 1; --Remaining) {
        const std::int32_t Share = BandShare(GradSize, static_cast<std::uint8_t>(Remaining));
        Widths.push_back(Share);
        GradSize -= Share;
    }
    Widths.push_back(GradSize);
    return Widths;
}

} // namespace

TEST(RoundTest, TiesGoToEven)
{
    EXPECT_EQ(Round(2.5L), 2);
    EXPECT_EQ(Round(3.5L), 4);
    EXPECT_EQ(Round(-2.5L), -2);
    EXPECT_EQ(Round(5.49L), 5);
    EXPECT_EQ(Round(-0.5L), 0);
}

// Every remainder of every divisor the bands use, both signs, and quotients far out to the ends
// of the 32-bit range, each against the rounding of the extended-precision quotient.
TEST(RoundQuotientTest, IsRoundOfTheExtendedQuotient)
{
    std::mt19937 Random(7);
    std::uniform_int_distribution<std::int64_t> Far(INT32_MIN, INT32_MAX);
    for (std::int64_t D = 1; D <= 256; ++D) {
        for (std::int64_t X = -3 * D; X <= 3 * D; ++X)
            ASSERT_EQ(RoundQuotient(X, D), Round(static_cast<long double>(X) / D))
                << X << " / " << D;
        for (int K = 0; K < 200; ++K) {
            const std::int64_t X = Far(Random);
            ASSERT_EQ(RoundQuotient(X, D), Round(static_cast<long double>(X) / D))
                << X << " / " << D;
        }
        for (const std::int64_t X : {std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}})
            ASSERT_EQ(RoundQuotient(X, D), Round(static_cast<long double>(X) / D))
                << X << " / " << D;
    }
}

TEST(HalfUpTest, IsTheCeilingOfHalf)
{
    // The negative odd and even cases tell a true ceiling from a division that truncates: (-6 + 1)
    // / 2 would give -2 instead of -3. The two extremes are there because adding 1 to 2147483647
    // before halving would overflow.
    const std::pair<std::int32_t, std::int32_t> Cases[] = {{-7, -3},
                                                           {-6, -3},
                                                           {-1, 0},
                                                           {0, 0},
                                                           {1, 1},
                                                           {2, 1},
                                                           {65, 33},
                                                           {66, 33},
                                                           {2147483647, 1073741824},
                                                           {-2147483647 - 1, -1073741824}};
    for (auto [X, Half] : Cases)
        EXPECT_EQ(HalfUp(X), Half) << X;
}

TEST(BandShareTest, DealsWithTiesToEven)
{
    EXPECT_EQ(DealtWidths(10, 3), (std::vector<int>{2, 3, 2, 3}));
    EXPECT_EQ(DealtWidths(12, 0), (std::vector<int>{12}));
}

TEST(BandShareTest, DefaultControlBands)
{
    // 65 pixels to 51 bands: 23 of width 1, then alternately 2 and 1.
    const std::vector<int> Widths = DealtWidths(65, 50);
    ASSERT_EQ(Widths.size(), 51u);
    for (int K = 0; K <= 22; ++K)
        EXPECT_EQ(Widths[K], 1) << "band " << K;
    // After 23 single pixels, 42 remain for 28 bands. 42 / 28 = 1.5 is a tie and gives 2, then 40
    // / 27 gives 1, then 39 / 26 = 1.5 gives 2 again, and so on down to 3 pixels for the last two
    // bands.
    for (int K = 23; K <= 50; ++K)
        EXPECT_EQ(Widths[K], K % 2 == 1 && K < 50 ? 2 : 1) << "band " << K;
    EXPECT_EQ(std::accumulate(Widths.begin(), Widths.end(), 0), 65);
}

TEST(GradientPlanTest, DefaultsOnTheDefaultSize)
{
    const TGradientPlan Plan = PlanFor(TGradientProps{}, 65, 65);
    EXPECT_EQ(Plan.Area, (TRect{0, 0, 65, 65}));
    EXPECT_EQ(Plan.Kind, pkVertical);
    EXPECT_EQ(Plan.Border1Size, 0);
    EXPECT_EQ(Plan.GradSize, 65);
    EXPECT_EQ(Plan.Border2Size, 0);
    // The blue channel alone would allow 255 steps and the 65 pixels would allow 64, so the limit
    // of 50 comes from the default PortionFactor.
    EXPECT_EQ(Plan.Steps, 50);
    EXPECT_EQ(Plan.Blue1, 255);
    EXPECT_EQ(Plan.Blue2, 0);
}

struct TAreaCase {
    TGrdShapeType Shape;
    TGradientType Style;
    int Angle, Width, Height;
    TRect Area;
    TPlanKind Kind;
    int Length; // the usable length: the sum of the three sizes
};

class PlanAreaTest : public ::testing::TestWithParam<TAreaCase> {};

TEST_P(PlanAreaTest, AreaKindAndLength)
{
    const TAreaCase &C = GetParam();
    TGradientProps Props = WhiteToBlack();
    Props.Shape = C.Shape;
    Props.Style = C.Style;
    Props.Angle = static_cast<TGradientAngle>(C.Angle);
    const TGradientPlan Plan = PlanFor(Props, C.Width, C.Height);
    EXPECT_EQ(Plan.Area, C.Area);
    EXPECT_EQ(Plan.Kind, C.Kind);
    // Checking the sum keeps the test independent of how the length is split between the borders
    // and the gradient.
    EXPECT_EQ(Plan.Border1Size + Plan.GradSize + Plan.Border2Size, C.Length);
}

// Concentric plans use half the shorter side, rounded up, as bands grow from both edges at once:
// 55 gives 28. The curved shapes are concentric whatever the style and angle, while gsRectangle
// needs gtRadial for it. A bilinear plan halves its one direction in the same way, 65 to 33. For
// the circle on 101 x 50 the 51 spare pixels split into 25 on the left and 26 on the right.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PlanAreaTest,
    ::testing::Values(
        // Square shapes take the centred square; an odd leftover pixel goes right or down.
        TAreaCase{gsCircle, gtLinear, 0, 65, 55, {5, 0, 60, 55}, pkConcentric, 28},
        TAreaCase{gsCircle, gtRadial, 0, 101, 50, {25, 0, 75, 50}, pkConcentric, 25},
        TAreaCase{gsRoundSquare, gtLinear, 0, 40, 61, {0, 10, 40, 50}, pkConcentric, 20},
        TAreaCase{gsSquare, gtLinear, 0, 40, 61, {0, 10, 40, 50}, pkVertical, 40},
        TAreaCase{gsEllipse, gtLinear, 0, 65, 55, {0, 0, 65, 55}, pkConcentric, 28},
        TAreaCase{gsRoundRect, gtBiLinear, 90, 65, 55, {0, 0, 65, 55}, pkConcentric, 28},
        TAreaCase{gsRectangle, gtRadial, 30, 100, 40, {0, 0, 100, 40}, pkConcentric, 20},
        TAreaCase{gsRectangle, gtLinear, 90, 65, 55, {0, 0, 65, 55}, pkHorizontal, 65},
        TAreaCase{gsRectangle, gtBiLinear, 90, 65, 55, {0, 0, 65, 55}, pkHorizontal, 33},
        TAreaCase{gsRectangle, gtBiLinear, 0, 10, 6, {0, 0, 10, 6}, pkVertical, 3},
        TAreaCase{gsCircle, gtLinear, 0, 10, 10, {0, 0, 10, 10}, pkConcentric, 5}));

// The spans divide the sweep into two corner parts with a middle part between them. The tips are
// taken off the two ends of the sweep to get the gradient's length, and EndTip can be negative, so
// they need signed values.
struct TSweepCase {
    int Angle, Width, Height;
    bool HorzSweep;
    int CornerSpan, MiddleSpan, StartTip, EndTip, LastPos, Length;
};

class PlanSweepTest : public ::testing::TestWithParam<TSweepCase> {};

TEST_P(PlanSweepTest, SweepGeometry)
{
    const TSweepCase &C = GetParam();
    TGradientProps Props = WhiteToBlack();
    Props.Angle = static_cast<TGradientAngle>(C.Angle);
    const TGradientPlan Plan = PlanFor(Props, C.Width, C.Height);
    EXPECT_EQ(Plan.Kind, pkSlanted);
    EXPECT_EQ(Plan.HorzSweep, C.HorzSweep);
    EXPECT_EQ(Plan.CornerSpan, C.CornerSpan);
    EXPECT_EQ(Plan.MiddleSpan, C.MiddleSpan);
    EXPECT_EQ(Plan.StartTip, C.StartTip);
    EXPECT_EQ(Plan.EndTip, C.EndTip);
    EXPECT_EQ(Plan.LastPos, C.LastPos);
    EXPECT_EQ(Plan.GradSize, C.Length);
}

// For 30 degrees on 100 x 50, 51 * tan 60 = 88.33 gives CornerSpan 88, and 101 - 88 leaves 13 for
// MiddleSpan. LastPos is 2 * 88 + 13 - 1 = 188, and without the tips 2 and 1 the length is 185.
// The direction of the sweep depends on the size too: 45 degrees sweeps horizontally on 8 x 6 but
// not on 65 x 65.
INSTANTIATE_TEST_SUITE_P(
    Angles, PlanSweepTest,
    ::testing::Values(
        // At 45 degrees the tangent is 1 within rounding; either side gives the same plan.
        TSweepCase{45, 65, 65, false, 66, 0, 1, 1, 131, 129},
        TSweepCase{135, 65, 65, false, 66, 0, 1, 1, 131, 129},
        TSweepCase{30, 100, 50, true, 88, 13, 2, 1, 188, 185},
        TSweepCase{60, 100, 50, true, 29, 72, 0, 1, 129, 128},
        // Nearly horizontal stripes: the same length as Angle 0.
        TSweepCase{1, 20, 20, false, 0, 21, 1, -1, 20, 20},
        TSweepCase{179, 20, 20, false, 0, 21, 1, -1, 20, 20},
        TSweepCase{45, 8, 6, true, 7, 2, 1, 1, 15, 13}));

struct TBorderCase {
    int Border1, Border2;
    int Border1Size, GradSize, Border2Size, Steps;
};

class PlanBorderTest : public ::testing::TestWithParam<TBorderCase> {};

TEST_P(PlanBorderTest, Border1FirstThenBorder2ThenTheGradient)
{
    const TBorderCase &C = GetParam();
    TGradientProps Props = WhiteToBlack();
    Props.Border1 = C.Border1;
    Props.Border2 = C.Border2;
    const TGradientPlan Plan = PlanFor(Props, 65, 65);
    EXPECT_EQ(Plan.Border1Size, C.Border1Size);
    EXPECT_EQ(Plan.GradSize, C.GradSize);
    EXPECT_EQ(Plan.Border2Size, C.Border2Size);
    EXPECT_EQ(Plan.Steps, C.Steps);
}

// Border1 is cut to the 65 pixels there are, Border2 to what Border1 leaves, and the gradient gets
// the rest: 65 - 10 - 20 = 35 pixels, hence 34 steps. A gradient of 0 or 1 pixels has 0 steps,
// never -1.
INSTANTIATE_TEST_SUITE_P(
    Borders, PlanBorderTest,
    ::testing::Values(TBorderCase{100, 0, 65, 0, 0, 0}, TBorderCase{65, 5, 65, 0, 0, 0},
                      TBorderCase{10, 20, 10, 35, 20, 34}, TBorderCase{10, 55, 10, 0, 55, 0},
                      TBorderCase{10, 54, 10, 1, 54, 0}, TBorderCase{0, 63, 0, 2, 63, 1}));

TEST(GradientPlanTest, StepsFollowTheLargestChannelDifferenceCappedByPortionFactor)
{
    TGradientProps Props;
    Props.Color1 = 0x102030; // red 0x30, green 0x20, blue 0x10
    Props.Color2 = 0x0A2A00; // red 0, green 0x2A, blue 0x0A
    Props.PortionFactor = 255;
    // The differences are 0x30 in red, 0x0A in green and 0x06 in blue. The 200 pixels would allow
    // 199 steps, so the size does not interfere here.
    EXPECT_EQ(PlanFor(Props, 200, 200).Steps, 0x30);
    Props.PortionFactor = 7;
    EXPECT_EQ(PlanFor(Props, 200, 200).Steps, 7);
    Props.PortionFactor = 0;
    EXPECT_EQ(PlanFor(Props, 200, 200).Steps, 0);
    Props.PortionFactor = 255;
    Props.Color2 = Props.Color1;
    EXPECT_EQ(PlanFor(Props, 200, 200).Steps, 0);
}

TEST(GradientPlanTest, StepsNeverOutnumberThePixels)
{
    TGradientProps Props = WhiteToBlack();
    Props.PortionFactor = 255;
    // Ten pixels hold at most ten bands, which is 9 steps. The circle below has only half the
    // side, 5 pixels, and so 4 steps.
    EXPECT_EQ(PlanFor(Props, 10, 10).Steps, 9);
    Props.Shape = gsCircle;
    EXPECT_EQ(PlanFor(Props, 10, 10).Steps, 4);
    EXPECT_EQ(PlanFor(Props, 1, 1).Steps, 0);
}

TEST(GradientPlanTest, SystemColoursAreResolved)
{
    TGradientProps Props;
    Props.Color1 = clBtnFace;
    const TGradientPlan Plan = PlanFor(Props, 65, 65);
    // The expected channels are read from the resolved colour rather than written as literals, so
    // the test holds whatever value the system colour has. Red is the lowest byte.
    const auto Rgb = static_cast<std::uint32_t>(ColorToRGB(clBtnFace));
    EXPECT_EQ(Plan.Red1, Rgb & 0xFF);
    EXPECT_EQ(Plan.Green1, (Rgb >> 8) & 0xFF);
    EXPECT_EQ(Plan.Blue1, (Rgb >> 16) & 0xFF);
}

TEST(GradientPlanTest, LargestSizesStayExact)
{
    // The largest widget Qt allows: every length fits 32 bits and adds up.
    constexpr int Max = 16777215;
    TGradientProps Props = WhiteToBlack();
    Props.PortionFactor = 255;
    for (int Angle : {0, 1, 30, 45, 89, 90, 91, 135, 179}) {
        Props.Angle = static_cast<TGradientAngle>(Angle);
        for (auto [W, H] : {std::pair{Max, Max}, std::pair{Max, 1}, std::pair{1, Max}}) {
            const TGradientPlan Plan = PlanFor(Props, W, H);
            EXPECT_GE(Plan.GradSize, 0) << Angle;
            // White to black with PortionFactor 255 allows 255 steps, so only the length can lower
            // the count: 256 pixels still give 255, 255 give 254, and an empty gradient gives 0.
            EXPECT_EQ(Plan.Steps, Plan.GradSize > 255 ? 255 : std::max(Plan.GradSize - 1, 0));
            if (Plan.Kind == pkSlanted) {
                // Both relations must hold exactly even at this size; a span that had overflowed
                // or lost precision would break them. Angles 0 and 90 have no sweep to check.
                EXPECT_EQ(Plan.LastPos, 2 * Plan.CornerSpan + Plan.MiddleSpan - 1);
                EXPECT_EQ(Plan.GradSize, Plan.LastPos - Plan.StartTip - Plan.EndTip);
            }
        }
    }
}
