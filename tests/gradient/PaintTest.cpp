// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientFixtures.h"
#include "GraphicControl_p.h"
#include "Palette_p.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Orvel::Internal;

using Orvel::RGB;
using Orvel::Internal::LivePaletteCount;
using Orvel::Internal::SetCreatePaletteFails;

namespace {

// One expected drawing call: its kind, its box and the colour that fills it (the pen's for a
// frame drawn with a clear brush, the brush's otherwise).
struct TDraw {
    TCanvasOp Op;
    // Right and Bottom lie outside the box: {0, 5, 10, 6} is the single row 5, ten pixels wide,
    // and stripes that touch share an edge value.
    TRect Box;
    TColor Colour;
};

// A frame with a clear brush shows only its outline, so the brush colour recorded with it says
// nothing about what is seen. Every other call, a rectangle with a solid brush included, is judged
// by its brush.
TColor FillColour(const TCanvasCall &Call)
{
    return Call.Op == TCanvasOp::Rectangle && Call.Brush.Style == bsClear ? Call.Pen.Color
                                                                          : Call.Brush.Color;
}

void ExpectDrawing(const std::vector<TCanvasCall> &Calls, const std::vector<TDraw> &Expected)
{
    // Set-up calls are dropped here, so the expected lists name figures only and stay valid if
    // brush or pen calls are reordered.
    const std::vector<TCanvasCall> Drawn = DrawingCalls(Calls);
    // The loop indexes Drawn by Expected's positions, so a differing count has to stop the helper
    // first. The assertion returns from this helper only, not from the test that called it.
    ASSERT_EQ(Drawn.size(), Expected.size());
    for (std::size_t I = 0; I < Expected.size(); ++I) {
        // Names the index and the recorded call in any failure below, since the three checks do
        // not say which figure they belong to.
        SCOPED_TRACE("drawing call " + std::to_string(I) + ": " + ToString(Drawn[I]));
        EXPECT_EQ(Drawn[I].Op, Expected[I].Op);
        EXPECT_EQ(Drawn[I].Box(), Expected[I].Box);
        EXPECT_EQ(FillColour(Drawn[I]), Expected[I].Colour);
    }
}

constexpr auto Fill = TCanvasOp::FillRect;
constexpr auto Frame = TCanvasOp::Rectangle;
constexpr auto Oval = TCanvasOp::Ellipse;

} // namespace

TEST(PaintTest, EmptyControlMakesNoCall)
{
    TGradient Grad;
    for (auto [W, H] : {std::pair{0, 65}, std::pair{65, 0}}) {
        Grad.SetBounds(0, 0, W, H);
        TRecordingCanvas Canvas;
        Orvel::Internal::PaintTo(Grad, Canvas);
        EXPECT_TRUE(Canvas.Calls.empty());
    }
}

// The blue falls from 255 to 0 in 50 steps of 5.1: 255, 249.9 and 244.8 round to 255, 250 and 245,
// and band 49 has 5.1, rounded to 5. The closing fill in colour 0 makes 51 calls.
TEST(PaintTest, DefaultsPaintStripesFromTheBottomUp)
{
    TGradientProps P;
    // With the palette locked there is no palette to select, so the recording starts with the
    // brush bitmap and the colours are plain RGB values that can be compared with Blue directly.
    P.PaletteLock = true;
    const std::vector<TCanvasCall> Calls = Record(P, 65, 65);
    ASSERT_GE(Calls.size(), 3u);
    EXPECT_EQ(Calls[0].Op, TCanvasOp::BrushBitmap);
    EXPECT_EQ(Calls[1].Op, TCanvasOp::PenMode);
    EXPECT_EQ(Calls[2].Op, TCanvasOp::PenStyle);
    EXPECT_EQ(Calls[2].Args[0], psInsideFrame);

    const std::vector<TCanvasCall> Drawn = DrawingCalls(Calls);
    ASSERT_EQ(Drawn.size(), 51u);
    const auto Blue = [](int Level) { return static_cast<TColor>(RGB(0, 0, Level)); };
    EXPECT_EQ(Drawn[0].Box(), (TRect{0, 64, 65, 65}));
    EXPECT_EQ(Drawn[0].Brush.Color, Blue(255));
    EXPECT_EQ(Drawn[1].Box(), (TRect{0, 63, 65, 64}));
    EXPECT_EQ(Drawn[1].Brush.Color, Blue(250));
    EXPECT_EQ(Drawn[2].Box(), (TRect{0, 62, 65, 63}));
    EXPECT_EQ(Drawn[2].Brush.Color, Blue(245));
    // Stripes differ in height because 65 rows do not divide evenly: this one has two rows, the
    // first three have one each.
    EXPECT_EQ(Drawn[49].Box(), (TRect{0, 1, 65, 3}));
    EXPECT_EQ(Drawn[49].Brush.Color, Blue(5));
    EXPECT_EQ(Drawn[50].Box(), (TRect{0, 0, 65, 1}));
    EXPECT_EQ(Drawn[50].Brush.Color, Blue(0));
    // Each stripe starts where the one before ended.
    for (std::size_t I = 1; I < Drawn.size(); ++I) {
        EXPECT_EQ(Drawn[I].Op, Fill);
        EXPECT_EQ(Drawn[I].Box().Bottom, Drawn[I - 1].Box().Top);
    }
}

TEST(PaintTest, PaletteIsSelectedAroundTheBandsAndColoursArePaletteRelative)
{
    TGradient Grad;
    TRecordingCanvas Canvas;
    Orvel::Internal::PaintTo(Grad, Canvas);
    ASSERT_NE(Grad.GetPalette(), nullptr);
    const std::vector<TCanvasCall> &Calls = Canvas.Calls;
    ASSERT_GE(Calls.size(), 3u);
    EXPECT_EQ(Calls[0].Op, TCanvasOp::SelectPalette);
    EXPECT_EQ(Calls[0].Palette, Grad.GetPalette());
    EXPECT_EQ(Calls[0].Args[0], 1);
    EXPECT_EQ(Calls[1].Op, TCanvasOp::RealizePalette);
    EXPECT_EQ(Calls.back().Op, TCanvasOp::SelectPalette);
    EXPECT_EQ(Calls.back().Palette, nullptr);
    EXPECT_EQ(Calls.back().Args[0], 0);
    EXPECT_EQ(Canvas.SelectedPalette(), nullptr);
    for (const TCanvasCall &Call : DrawingCalls(Calls))
        EXPECT_EQ(static_cast<std::uint32_t>(Call.Brush.Color) >> 24, 0x02u) << ToString(Call);
}

TEST(PaintTest, UnlockedControlWithoutPaletteStillUsesPaletteRelativeColours)
{
    TGradient Grad;
    {
        SetCreatePaletteFails(true);
        Grad.SetColor1(clWhite);
        SetCreatePaletteFails(false);
    }
    ASSERT_EQ(Grad.GetPalette(), nullptr);
    TRecordingCanvas Canvas;
    Orvel::Internal::PaintTo(Grad, Canvas);
    EXPECT_EQ(Canvas.Calls.front().Op, TCanvasOp::BrushBitmap) << "no palette to select";
    for (const TCanvasCall &Call : Canvas.DrawingCalls())
        EXPECT_EQ(static_cast<std::uint32_t>(Call.Brush.Color) >> 24, 0x02u);
}

struct TPaintCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char *Name;
    TGradientProps Props;
    int Width, Height;
    std::vector<TDraw> Expected;
};

class PaintSequenceTest : public ::testing::TestWithParam<TPaintCase> {};

TEST_P(PaintSequenceTest, DrawsTheseBands)
{
    const TPaintCase &C = GetParam();
    ExpectDrawing(Record(C.Props, C.Width, C.Height), C.Expected);
}

// Takes the properties by value, so the caller's set stays as it was and calls can be nested in
// the table. Border1 widens the Color1 end, Border2 the Color2 end.
TGradientProps WithBorders(TGradientProps P, int Border1, int Border2)
{
    P.Border1 = Border1;
    P.Border2 = Border2;
    return P;
}

TGradientProps Filled(TGradientProps P)
{
    P.FillBackground = true;
    return P;
}

const TColor White = clWhite;
const TColor Black = clBlack;

// Grey levels come from dividing 255 by the steps: BiLinearColumns has three steps of 85, giving
// 255, 170, 85 and 0, and Circle has four of 63.75, giving 255, 191, 128, 64 and 0. In Borders, 7
// rows less borders of 2 and 3 leave 2 for the gradient, one for each colour, so White gets 2 + 1
// rows and Black 3 + 1. Order matters in curved and radial cases, where later figures cover the
// middle of earlier ones.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PaintSequenceTest,
    ::testing::Values(
        // Bi-linear: each band on the Color1 side, then mirrored; Color2 in the middle.
        TPaintCase{"BiLinearRows",
                   Plain(gsRectangle, gtBiLinear, 0, 3),
                   10,
                   6,
                   {{Fill, {0, 5, 10, 6}, White},
                    {Fill, {0, 0, 10, 1}, White},
                    {Fill, {0, 4, 10, 5}, Grey(128)},
                    {Fill, {0, 1, 10, 2}, Grey(128)},
                    {Fill, {0, 2, 10, 4}, Black}}},
        TPaintCase{"BiLinearColumns",
                   Plain(gsRectangle, gtBiLinear, 90, 3),
                   10,
                   6,
                   {{Fill, {0, 0, 1, 6}, White},
                    {Fill, {9, 0, 10, 6}, White},
                    {Fill, {1, 0, 2, 6}, Grey(170)},
                    {Fill, {8, 0, 9, 6}, Grey(170)},
                    {Fill, {2, 0, 4, 6}, Grey(85)},
                    {Fill, {6, 0, 8, 6}, Grey(85)},
                    {Fill, {4, 0, 6, 6}, Black}}},
        TPaintCase{"LinearColumns",
                   Plain(gsRectangle, gtLinear, 90, 2),
                   9,
                   4,
                   {{Fill, {0, 0, 3, 4}, White},
                    {Fill, {3, 0, 6, 4}, Grey(128)},
                    {Fill, {6, 0, 9, 4}, Black}}},
        // Rectangular rings are frames at least 2 wide inside their box.
        TPaintCase{"RadialRectangle",
                   Plain(gsRectangle, gtRadial),
                   10,
                   6,
                   {{Frame, {0, 0, 10, 6}, White},
                    {Frame, {1, 1, 9, 5}, Grey(128)},
                    {Fill, {2, 2, 8, 4}, Black}}},
        TPaintCase{"Circle",
                   Plain(gsCircle),
                   10,
                   10,
                   {{Oval, {0, 0, 10, 10}, White},
                    {Oval, {1, 1, 9, 9}, Grey(191)},
                    {Oval, {2, 2, 8, 8}, Grey(128)},
                    {Oval, {3, 3, 7, 7}, Grey(64)},
                    {Oval, {4, 4, 6, 6}, Black}}},
        // A 1-pixel box turns an ellipse into a rectangle.
        TPaintCase{
            "FlatEllipse", Plain(gsEllipse, gtRadial, 0, 0), 7, 1, {{Frame, {0, 0, 7, 1}, White}}},
        TPaintCase{
            "Border1TakesAll", WithBorders(Plain(), 100, 0), 10, 6, {{Fill, {0, 0, 10, 6}, White}}},
        TPaintCase{"Borders",
                   WithBorders(Plain(gsRectangle, gtLinear, 0, 1), 2, 3),
                   10,
                   7,
                   {{Fill, {0, 4, 10, 7}, White}, {Fill, {0, 0, 10, 4}, Black}}},
        // Equal colours: band 0 takes the whole gradient and the closing fill is empty.
        TPaintCase{
            "NoSteps", Plain(gsRectangle, gtLinear, 0, 0), 10, 6, {{Fill, {0, 0, 10, 6}, White}}},
        // An odd length with nothing left for the middle: the two halves share a row.
        TPaintCase{"BiLinearOverlap",
                   Plain(gsRectangle, gtBiLinear, 0, 0),
                   10,
                   5,
                   {{Fill, {0, 2, 10, 5}, White}, {Fill, {0, 0, 10, 3}, White}}},
        TPaintCase{"BackgroundFirst",
                   Filled(Plain(gsCircle, gtLinear, 0, 1)),
                   8,
                   4,
                   {{Fill, {0, 0, 8, 4}, White}, {Oval, {3, 1, 5, 3}, Black}}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Frame K is inset by K pixels while its pen is 2 wide, so each frame overlaps the one before by a
// pixel and no gap shows. Frames 0 to 18 leave a bar 62 wide and 2 high, from 19 to 81 and from 19
// to 21.
TEST(PaintTest, RadialRectangleFramesNestToACentralBar)
{
    const std::vector<TCanvasCall> Drawn =
        DrawingCalls(Record(Plain(gsRectangle, gtRadial), 100, 40));
    ASSERT_EQ(Drawn.size(), 20u);
    for (int K = 0; K < 19; ++K) {
        EXPECT_EQ(Drawn[K].Op, Frame);
        EXPECT_EQ(Drawn[K].Box(), (TRect{K, K, 100 - K, 40 - K}));
        EXPECT_EQ(Drawn[K].Pen.Width, 2);
        EXPECT_EQ(Drawn[K].Brush.Style, bsClear);
    }
    EXPECT_EQ(Drawn[19].Box(), (TRect{19, 19, 81, 21}));
    EXPECT_EQ(Drawn[19].Brush.Color, Black);
}

// The diameter is the shorter side, 50. The spare 51 columns split into 25 on the left and 26 on
// the right, and every ring keeps that centre: the last one, K = 24, is {49, 24, 51, 26}.
TEST(PaintTest, CircleInAWideControlKeepsItsMargins)
{
    const std::vector<TCanvasCall> Drawn = DrawingCalls(Record(Plain(gsCircle), 101, 50));
    ASSERT_EQ(Drawn.size(), 25u);
    for (int K = 0; K < 25; ++K)
        EXPECT_EQ(Drawn[K].Box(), (TRect{25 + K, K, 75 - K, 50 - K}));
}

TEST(PaintTest, CurvedBandsSetBrushAndPenBeforeEachFigure)
{
    const std::vector<TCanvasCall> Calls = Record(Plain(gsCircle), 10, 10);
    const std::vector<TCanvasOp> Band = {TCanvasOp::BrushStyle, TCanvasOp::BrushColor,
                                         TCanvasOp::PenColor, TCanvasOp::PenWidth,
                                         TCanvasOp::Ellipse};
    // After the set-up (bitmap, mode, style), five bands of five calls each.
    ASSERT_EQ(Calls.size(), 3u + 5 * Band.size());
    // Skips the three set-up calls, then walks the bands in groups of five: call 3 is a brush
    // style, call 7 the first ellipse and call 8 a brush style again.
    for (std::size_t I = 3; I < Calls.size(); ++I)
        EXPECT_EQ(Calls[I].Op, Band[(I - 3) % Band.size()]) << I;
    EXPECT_EQ(Calls[3 + 2].Args[0], Calls[3 + 1].Args[0]) << "pen in the band's colour";
    EXPECT_EQ(Calls[3 + 4].Pen.Width, 2);
}

// Position along the gradient is X + (6 - Y), from 0 at the bottom left corner to 14 at the top
// right. Three bands cut it at 14 / 3 and 28 / 3, rounded to 5 and 9: the edge from {0, 1} to {5,
// 6} has position 5 at both ends, and the one from {3, 0} to {8, 5} has 9.
TEST(PaintTest, SlantedBandsArePolygonsWithAClearPen)
{
    const std::vector<TCanvasCall> Calls = Record(Plain(gsRectangle, gtLinear, 45, 2), 8, 6);
    ASSERT_GE(Calls.size(), 5u);
    EXPECT_EQ(Calls[2].Op, TCanvasOp::PenWidth);
    EXPECT_EQ(Calls[3].Op, TCanvasOp::PenStyle);
    // A visible pen would also draw the shared edges, and so put one band's outline over its
    // neighbour.
    EXPECT_EQ(Calls[3].Args[0], psClear);
    EXPECT_EQ(Calls[4].Op, TCanvasOp::BrushStyle);
    const std::vector<TCanvasCall> Drawn = DrawingCalls(Calls);
    ASSERT_EQ(Drawn.size(), 3u);
    const std::vector<std::vector<TPoint>> Expected = {
        {{0, 6}, {0, 1}, {5, 6}},
        {{5, 6}, {0, 1}, {0, 0}, {3, 0}, {8, 5}, {8, 6}},
        {{8, 5}, {3, 0}, {8, 0}}};
    const TColor Colours[] = {White, Grey(128), Black};
    for (std::size_t I = 0; I < 3; ++I) {
        EXPECT_EQ(Drawn[I].Points, Expected[I]) << ToString(Drawn[I]);
        EXPECT_EQ(Drawn[I].Brush.Color, Colours[I]);
    }

    // At 135 degrees the same bands, mirrored top to bottom.
    const std::vector<TCanvasCall> Mirrored =
        DrawingCalls(Record(Plain(gsRectangle, gtLinear, 135, 2), 8, 6));
    ASSERT_EQ(Mirrored.size(), 3u);
    for (std::size_t I = 0; I < 3; ++I) {
        // Only Y changes, to 6 - Y, so {0, 1} becomes {0, 5}. Points are compared in order, which
        // means the corners must also be listed in the same sequence at both angles.
        std::vector<TPoint> Flipped = Expected[I];
        for (TPoint &P : Flipped)
            P.Y = 6 - P.Y;
        EXPECT_EQ(Mirrored[I].Points, Flipped);
    }
}

TEST(PaintTest, BiLinearSlantedBandsMirrorEachBandRightAfterIt)
{
    const std::vector<TCanvasCall> Drawn =
        DrawingCalls(Record(Plain(gsRectangle, gtBiLinear, 45, 2), 8, 6));
    const TColor Colours[] = {White, White, Grey(128), Grey(128), Black};
    ASSERT_EQ(Drawn.size(), 5u);
    for (std::size_t I = 0; I < 5; ++I)
        EXPECT_EQ(Drawn[I].Brush.Color, Colours[I]);
    // Band 0 runs from the start corner, its mirror ends at the end corner.
    EXPECT_EQ(Drawn[0].Points.front(), (TPoint{0, 6}));
    EXPECT_EQ(Drawn[1].Points.back(), (TPoint{8, 0}));
}

// The background fill takes the place of band 0 instead of being added to it, so the number of
// calls stays equal and everything from index 1 on must match. For a curved shape this also paints
// the area outside the figure in Color1.
TEST(PaintTest, FillBackgroundReplacesBandZeroForEveryKind)
{
    for (TGrdShapeType Shape : {gsRectangle, gsSquare, gsRoundRect, gsCircle, gsEllipse})
        for (int Angle : {0, 30, 90}) {
            const std::vector<TCanvasCall> Plain1 =
                DrawingCalls(Record(Plain(Shape, gtLinear, Angle), 90, 40));
            const std::vector<TCanvasCall> Filled1 =
                DrawingCalls(Record(Filled(Plain(Shape, gtLinear, Angle)), 90, 40));
            ASSERT_EQ(Filled1.size(), Plain1.size()) << Shape << " " << Angle;
            EXPECT_EQ(Filled1[0].Op, Fill);
            EXPECT_EQ(Filled1[0].Box(), (TRect{0, 0, 90, 40}));
            EXPECT_EQ(Filled1[0].Brush.Color, White);
            for (std::size_t I = 1; I < Plain1.size(); ++I)
                EXPECT_EQ(ToString(Filled1[I]), ToString(Plain1[I]));
        }
}

TEST(PaintTest, CurvedShapesIgnoreTheStraightStyles)
{
    for (TGrdShapeType Shape : {gsRoundRect, gsRoundSquare, gsCircle, gsEllipse}) {
        // The radial recording is the reference. The angle of 30 would slant the stripes of a
        // rectangle, so a curved shape that obeyed the style would give different calls.
        const auto Radial = DrawingCalls(Record(Plain(Shape, gtRadial, 30), 70, 50));
        for (TGradientType Style : {gtLinear, gtBiLinear}) {
            const auto Straight = DrawingCalls(Record(Plain(Shape, Style, 30), 70, 50));
            ASSERT_EQ(Straight.size(), Radial.size());
            for (std::size_t I = 0; I < Radial.size(); ++I)
                EXPECT_EQ(ToString(Straight[I]), ToString(Radial[I]));
        }
    }
}

// Each band costs one call, two when bi-linear, and the closing fill one more. Without steps a
// bi-linear band 0 is still drawn twice, so the bound counts at least one step.
TEST(PaintTest, NeverMoreThanTwiceTheStepsPlusOneDrawingCalls)
{
    for (TGrdShapeType Shape : {gsRectangle, gsSquare, gsRoundRect, gsEllipse})
        for (TGradientType Style : {gtRadial, gtLinear, gtBiLinear})
            for (int Angle : {0, 1, 44, 90, 91, 179})
                for (auto [W, H] : {std::pair{300, 300}, std::pair{7, 400}, std::pair{1, 1}}) {
                    TGradientProps P = Plain(Shape, Style, Angle, 255);
                    TGradient Grad;
                    Configure(Grad, P, W, H);
                    TGradientPlan Plan;
                    CalcGradientPlan(Grad, Plan);
                    TRecordingCanvas Canvas;
                    Orvel::Internal::PaintTo(Grad, Canvas);
                    EXPECT_LE(Canvas.DrawingCalls().size(),
                              2u * std::max<unsigned>(Plan.Steps, 1) + 1);
                }
}

TEST(PaintTest, CanvasFailureRestoresThePaletteAndLeaksNothing)
{
    const std::size_t Live = LivePaletteCount();
    {
        TGradient Grad;
        ASSERT_NE(Grad.GetPalette(), nullptr);
        TRecordingCanvas Canvas;
        Canvas.ThrowAtDrawingCall(10);
        EXPECT_THROW(Orvel::Internal::PaintTo(Grad, Canvas), std::runtime_error);
        EXPECT_EQ(Canvas.SelectedPalette(), nullptr);
        EXPECT_EQ(Canvas.Calls.back().Op, TCanvasOp::SelectPalette);

        // The next paint is whole.
        TRecordingCanvas Again;
        Orvel::Internal::PaintTo(Grad, Again);
        EXPECT_EQ(Again.DrawingCalls().size(), 51u);
    }
    EXPECT_EQ(LivePaletteCount(), Live);
}
