// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "FillPrimitives.h"

#include "GradientPlan.h"

#include <algorithm>
#include <array>

namespace Orvel::Internal {

namespace {

constexpr std::int32_t CurvedPenWidth = 2;
constexpr std::int32_t MinRingWidth = 2;

constexpr bool IsEmptyBox(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                          std::int32_t Bottom) noexcept
{
    return Left >= Right || Top >= Bottom;
}

// How far an edge in a corner section reaches along the second side: the rounded length
// less the corner pixel, never negative.
std::int64_t CornerReach(long double Length)
{
    return std::max<std::int64_t>(0, Round(Length) - 1);
}

} // namespace

void DrawRoundRect(TCanvas &Canvas, std::int32_t Left, std::int32_t Top, std::int32_t Right,
                   std::int32_t Bottom, std::uint8_t RoundFactor)
{
    // The product is formed in 64 bits: sides of the largest widgets would overflow 32.
    const std::int64_t Side = std::min(std::int64_t{Right} - Left, std::int64_t{Bottom} - Top);
    const auto Corner = Low32(Round(static_cast<long double>(Side * RoundFactor) / 255.0L));
    Canvas.RoundRect(Left, Top, Right, Bottom, Corner, Corner);
}

void DrawEllipse(TCanvas &Canvas, std::int32_t Left, std::int32_t Top, std::int32_t Right,
                 std::int32_t Bottom)
{
    if (Left < Right - 1 && Top < Bottom - 1)
        Canvas.Ellipse(Left, Top, Right, Bottom);
    else
        Canvas.Rectangle(Left, Top, Right, Bottom);
}

void FillShape(TCanvas &Canvas, TGrdShapeType Shape, std::int32_t Left, std::int32_t Top,
               std::int32_t Right, std::int32_t Bottom, std::uint8_t RoundFactor, TColor Color)
{
    if (IsEmptyBox(Left, Top, Right, Bottom))
        return;
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(Color);
    if (Shape >= gsRoundRect && Shape <= gsEllipse) {
        Canvas.SetPenColor(Color);
        Canvas.SetPenWidth(CurvedPenWidth);
    }
    switch (Shape) {
    case gsRectangle:
    case gsSquare:
        Canvas.FillRect({Left, Top, Right, Bottom});
        break;
    case gsRoundRect:
    case gsRoundSquare:
        DrawRoundRect(Canvas, Left, Top, Right, Bottom, RoundFactor);
        break;
    case gsCircle:
    case gsEllipse:
        DrawEllipse(Canvas, Left, Top, Right, Bottom);
        break;
    }
}

void DrawRing(TCanvas &Canvas, TGrdShapeType Shape, std::int32_t Left, std::int32_t Top,
              std::int32_t Right, std::int32_t Bottom, std::int32_t RingWidth,
              std::uint8_t RoundFactor, TColor Color)
{
    if (Shape >= gsRoundRect) {
        // Filled right through; the next, smaller band paints over the inner part.
        FillShape(Canvas, Shape, Left, Top, Right, Bottom, RoundFactor, Color);
        return;
    }
    if (RingWidth <= 0 || IsEmptyBox(Left, Top, Right, Bottom))
        return;
    // A 1-pixel ring is drawn 2 wide; the next band, if any, paints over its inner pixel.
    RingWidth = std::max(RingWidth, MinRingWidth);
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetPenColor(Color);
    Canvas.SetPenWidth(RingWidth);
    Canvas.Rectangle(Left, Top, Right, Bottom);
}

void SlantedBandEdge(const TSlantedSweep &S, std::int32_t Pos, TPoint &First, TPoint &Second)
{
    const std::int64_t Total = S.Total();
    const std::int64_t MiddleEnd = std::int64_t{S.CornerSpan} + S.MiddleSpan;
    const auto Point = [](std::int64_t X, std::int64_t Y) { return TPoint{Low32(X), Low32(Y)}; };
    if (S.HorzSweep) {
        if (Pos > MiddleEnd)
            First = Point(S.Right, S.Top + CornerReach((Total - Pos) / S.Tangent));
        else
            First = Point(std::int64_t{S.Left} + Pos - 1, S.Bottom);
        if (Pos < S.CornerSpan)
            Second = Point(S.Left, S.Bottom - CornerReach(Pos / S.Tangent));
        else
            Second = Point(std::int64_t{S.Left} + Pos - S.CornerSpan, S.Top);
    } else {
        if (Pos > MiddleEnd)
            First = Point(S.Right - CornerReach((Total - Pos) * S.Tangent), S.Top);
        else
            First = Point(S.Left, std::int64_t{S.Bottom} - Pos + 1);
        if (Pos < S.CornerSpan)
            Second = Point(S.Left + CornerReach(Pos * S.Tangent), S.Bottom);
        else
            Second = Point(S.Right, std::int64_t{S.Bottom} - Pos + S.CornerSpan);
    }
}

void FillSlantedBand(TCanvas &Canvas, std::int32_t Left, std::int32_t Top, std::int32_t Right,
                     std::int32_t Bottom, std::int32_t CornerSpan, std::int32_t MiddleSpan,
                     std::int32_t FromPos, std::int32_t ToPos, long double Tangent, TColor Color,
                     bool HorzSweep, TGradientAngle Angle)
{
    if (ToPos < FromPos || IsEmptyBox(Left, Top, Right, Bottom))
        return;
    Canvas.SetBrushColor(Color);

    const TSlantedSweep Sweep{Left, Top, Right, Bottom, CornerSpan, MiddleSpan, Tangent, HorzSweep};
    const std::int64_t Total = Sweep.Total();
    const std::int64_t MiddleEnd = std::int64_t{CornerSpan} + MiddleSpan;
    const TPoint StartCorner{Left, Bottom};
    const TPoint EndCorner{Right, Top};
    // The corners where the edges turn from one pair of sides to the other.
    const TPoint FirstTurn = HorzSweep ? TPoint{Left, Top} : TPoint{Right, Bottom};
    const TPoint SecondTurn = HorzSweep ? TPoint{Right, Bottom} : TPoint{Left, Top};

    // With corner sections of two positions or more, the edges at positions 1 and Total - 1
    // shrink to the start and end corners, and the bands that reach them are closed there.
    // Shorter corner sections (angles close to 0, 90 or 180) leave those edges whole: then the
    // first and the last band also take the turning corner that their own edge would have
    // passed through, and the edge at Total - 1 is kept as a real edge, so that no thin
    // triangle at a corner stays unpainted or is painted twice.
    const bool FromStart = FromPos <= 1;
    const std::int64_t EndEdge = CornerSpan >= 2 ? Total - 1 : Total;
    const bool ToEnd = std::int64_t{ToPos} + 1 >= EndEdge;

    std::array<TPoint, 6> Vertices;
    std::size_t Count = 0;
    TPoint First, Second;
    if (FromStart) {
        Vertices[Count++] = StartCorner;
    } else {
        SlantedBandEdge(Sweep, FromPos, First, Second);
        Vertices[Count++] = First;
        Vertices[Count++] = Second;
    }
    if ((FromPos < CornerSpan || FromStart) && CornerSpan <= ToPos)
        Vertices[Count++] = FirstTurn;
    if (ToEnd) {
        Vertices[Count++] = EndCorner;
    } else {
        SlantedBandEdge(Sweep, ToPos + 1, First, Second);
        Vertices[Count++] = Second;
        Vertices[Count++] = First;
    }
    if (FromPos < MiddleEnd && (MiddleEnd <= ToPos || ToEnd))
        Vertices[Count++] = SecondTurn;

    if (Angle > 90)
        for (std::size_t I = 0; I < Count; ++I)
            Vertices[I].Y = Low32(std::int64_t{Top} + Bottom - Vertices[I].Y);

    Canvas.Polygon(std::span<const TPoint>(Vertices.data(), Count));
}

} // namespace Orvel::Internal
