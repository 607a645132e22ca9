// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "FillPrimitives.h"

#include "GradientPlan.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace Orvel::Internal;

namespace {

// Keeps the brush changes as well as the drawing calls, in the order they were made, so a
// comparison also catches a needless or misplaced change of state.
std::vector<TCanvasOp> Ops(const TRecordingCanvas &Canvas)
{
    std::vector<TCanvasOp> Result;
    for (const TCanvasCall &Call : Canvas.Calls)
        Result.push_back(Call.Op);
    return Result;
}

long double TangentOf(int Theta)
{
    return std::tan(Theta * std::numbers::pi_v<long double> / 180);
}

} // namespace

TEST(FillShapeTest, RectangleUsesOnlyTheBrush)
{
    TRecordingCanvas Canvas;
    FillShape(Canvas, gsRectangle, 0, 4, 10, 6, 70, 0x123456);
    EXPECT_EQ(Ops(Canvas),
              (std::vector{TCanvasOp::BrushStyle, TCanvasOp::BrushColor, TCanvasOp::FillRect}));
    EXPECT_EQ(Canvas.Calls[2].Box(), (TRect{0, 4, 10, 6}));
    EXPECT_EQ(Canvas.Calls[2].Brush.Color, 0x123456);
    EXPECT_EQ(Canvas.Calls[2].Brush.Style, bsSolid);
}

TEST(FillShapeTest, EmptyBoxesTouchNothing)
{
    // The first box has no width and the second has its bottom above its top. Calls records brush
    // changes too, so an empty list means the canvas state was left alone as well.
    for (TGrdShapeType Shape : {gsRectangle, gsRoundRect, gsEllipse}) {
        TRecordingCanvas Canvas;
        FillShape(Canvas, Shape, 5, 0, 5, 10, 70, clWhite);
        FillShape(Canvas, Shape, 0, 7, 10, 3, 70, clWhite);
        DrawRing(Canvas, Shape, 5, 0, 5, 10, 3, 70, clWhite);
        EXPECT_TRUE(Canvas.Calls.empty()) << Shape;
    }
}

TEST(FillShapeTest, ShapeOutOfRangeSetsTheBrushAndDrawsNothing)
{
    TRecordingCanvas Canvas;
    FillShape(Canvas, static_cast<TGrdShapeType>(6), 0, 0, 10, 10, 70, clWhite);
    EXPECT_TRUE(Canvas.DrawingCalls().empty());
    EXPECT_EQ(Canvas.Brush().Color, clWhite);
}

TEST(FillShapeTest, FlatCircleBecomesARectangleWithTheSamePen)
{
    TRecordingCanvas Canvas;
    // The box is 10 wide but only 1 high. The pen has the brush's colour, so the outline does not
    // show as a separate edge.
    FillShape(Canvas, gsCircle, 0, 3, 10, 4, 70, 0x00AA00);
    const auto Drawn = Canvas.DrawingCalls();
    ASSERT_EQ(Drawn.size(), 1u);
    EXPECT_EQ(Drawn[0].Op, TCanvasOp::Rectangle);
    EXPECT_EQ(Drawn[0].Pen.Width, 2);
    EXPECT_EQ(Drawn[0].Pen.Color, 0x00AA00);
    EXPECT_EQ(Drawn[0].Brush.Color, 0x00AA00);
}

TEST(DrawRoundRectTest, CornerFollowsTheShorterSide)
{
    // The corner is the shorter side times Factor / 255, rounded: 20 * 70 / 255 = 5.49 gives 5,
    // where the longer side would give 11. 255 stands for the whole side.
    for (auto [Factor, Corner] : {std::pair{70, 5}, std::pair{255, 20}, std::pair{0, 0}}) {
        TRecordingCanvas Canvas;
        DrawRoundRect(Canvas, 0, 0, 40, 20, static_cast<std::uint8_t>(Factor));
        ASSERT_EQ(Canvas.Calls.size(), 1u);
        EXPECT_EQ(Canvas.Calls[0].Op, TCanvasOp::RoundRect);
        EXPECT_EQ(Canvas.Calls[0].Args[4], Corner) << Factor;
        EXPECT_EQ(Canvas.Calls[0].Args[5], Corner) << Factor;
    }
}

TEST(DrawRoundRectTest, HugeBoxesDoNotOverflow)
{
    TRecordingCanvas Canvas;
    // 16777215 * 255 is 4278189825, more than a signed 32-bit integer holds, so the product needs
    // a wider type before it is divided.
    DrawRoundRect(Canvas, 0, 0, 16777215, 16777215, 255);
    EXPECT_EQ(Canvas.Calls[0].Args[4], 16777215);
}

TEST(DrawRingTest, RectangularRingsAreFramesAtLeastTwoWide)
{
    TRecordingCanvas Canvas;
    // The widths asked for are 1, 3 and 0: the first is raised to 2, the second is kept and the
    // third draws nothing, which leaves two calls. The clear brush keeps the inside of the frame
    // unpainted.
    DrawRing(Canvas, gsSquare, 0, 0, 10, 10, 1, 70, clWhite);
    DrawRing(Canvas, gsSquare, 0, 0, 10, 10, 3, 70, clWhite);
    DrawRing(Canvas, gsSquare, 0, 0, 10, 10, 0, 70, clWhite);
    const auto Drawn = Canvas.DrawingCalls();
    ASSERT_EQ(Drawn.size(), 2u);
    EXPECT_EQ(Drawn[0].Pen.Width, 2);
    EXPECT_EQ(Drawn[1].Pen.Width, 3);
    EXPECT_EQ(Drawn[0].Brush.Style, bsClear);
}

TEST(DrawRingTest, CurvedRingsAreFilledRightThrough)
{
    TRecordingCanvas Canvas;
    // Even a width of 0 paints the whole shape, since the solid brush fills the inside. A smaller
    // ring must therefore be drawn after a larger one to stay visible.
    DrawRing(Canvas, gsEllipse, 0, 0, 10, 8, 0, 70, clWhite);
    DrawRing(Canvas, gsRoundRect, 0, 0, 10, 8, 0, 70, clWhite);
    const auto Drawn = Canvas.DrawingCalls();
    ASSERT_EQ(Drawn.size(), 2u);
    EXPECT_EQ(Drawn[0].Op, TCanvasOp::Ellipse);
    EXPECT_EQ(Drawn[1].Op, TCanvasOp::RoundRect);
    EXPECT_EQ(Drawn[0].Brush.Style, bsSolid);
}

struct TEdgeCase {
    int Angle, Width, Height, Pos;
    TPoint First, Second;
};

class SlantedEdgeTest : public ::testing::TestWithParam<TEdgeCase> {};

TEST_P(SlantedEdgeTest, EdgeEnds)
{
    const TEdgeCase &C = GetParam();
    TGradientProps Props;
    Props.Angle = static_cast<TGradientAngle>(C.Angle);
    TGradientPlan Plan;
    CalcGradientPlan(Props, C.Width, C.Height, Plan);
    // The spans and the tangent come from the plan, so the edges are tested with the geometry that
    // CalcGradientPlan yields for this angle and size.
    const TSlantedSweep Sweep{
        0, 0, C.Width, C.Height, Plan.CornerSpan, Plan.MiddleSpan, Plan.Tangent, Plan.HorzSweep};
    TPoint First, Second;
    SlantedBandEdge(Sweep, C.Pos, First, Second);
    EXPECT_EQ(First, C.First);
    EXPECT_EQ(Second, C.Second);
}

// At 45 degrees on 65 x 65 the edge at 10 lies 9 pixels from the bottom left corner along both
// sides: (0, 56) and (9, 65). At 66, the CornerSpan, it is the diagonal; past that its ends run
// along the top and right sides, so 100 gives X = 100 - 66 = 34. At 1 and 131, the ends of the
// sweep, both points meet in a corner.
INSTANTIATE_TEST_SUITE_P(Sweeps, SlantedEdgeTest,
                         ::testing::Values(TEdgeCase{45, 65, 65, 10, {0, 56}, {9, 65}},
                                           TEdgeCase{45, 65, 65, 66, {0, 0}, {65, 65}},
                                           TEdgeCase{45, 65, 65, 100, {34, 0}, {65, 31}},
                                           TEdgeCase{45, 65, 65, 1, {0, 65}, {0, 65}},
                                           TEdgeCase{45, 65, 65, 131, {65, 0}, {65, 0}},
                                           TEdgeCase{30, 100, 50, 10, {9, 50}, {0, 45}},
                                           TEdgeCase{30, 100, 50, 100, {99, 50}, {12, 0}},
                                           TEdgeCase{30, 100, 50, 150, {100, 22}, {62, 0}}));

TEST(FillSlantedBandTest, EmptyRangesAndBoxesTouchNothing)
{
    TRecordingCanvas Canvas;
    // The range 10 to 9 is empty because both ends are inclusive; the next call has a valid range
    // but a box without width.
    FillSlantedBand(Canvas, 0, 0, 65, 65, 66, 0, 10, 9, TangentOf(45), clWhite, false, 45);
    FillSlantedBand(Canvas, 0, 0, 0, 65, 66, 0, 1, 9, TangentOf(45), clWhite, false, 45);
    EXPECT_TRUE(Canvas.Calls.empty());
}

TEST(FillSlantedBandTest, WholeSweepCoversTheBox)
{
    // 30 degrees on 100 x 50 from its plan: HorzSweep, CornerSpan 88, MiddleSpan 13.
    TRecordingCanvas Canvas;
    // The last position is 2 * 88 + 13 - 1 = 188. A horizontal sweep takes the tangent of 90 - 30
    // = 60 degrees. Only the brush colour is set before the polygon, so the brush style is up to
    // the caller.
    FillSlantedBand(Canvas, 0, 0, 100, 50, 88, 13, 1, 188, TangentOf(60), clWhite, true, 30);
    ASSERT_EQ(Canvas.Calls.size(), 2u);
    EXPECT_EQ(Canvas.Calls[0].Op, TCanvasOp::BrushColor);
    EXPECT_EQ(Canvas.Calls[1].Points, (std::vector<TPoint>{{0, 50}, {0, 0}, {100, 0}, {100, 50}}));
}

TEST(FillSlantedBandTest, MirroredAboveNinetyDegrees)
{
    TRecordingCanvas Below, Above;
    // Both calls pass the same tangent; only the angle, 45 or 135, tells them apart. The mirror
    // image must keep the order of the points too, as the lists are compared element by element.
    FillSlantedBand(Below, 0, 0, 65, 65, 66, 0, 5, 80, TangentOf(45), clWhite, false, 45);
    FillSlantedBand(Above, 0, 0, 65, 65, 66, 0, 5, 80, TangentOf(45), clWhite, false, 135);
    std::vector<TPoint> Flipped = Below.Calls.back().Points;
    for (TPoint &P : Flipped)
        P.Y = 65 - P.Y;
    EXPECT_EQ(Above.Calls.back().Points, Flipped);
}
