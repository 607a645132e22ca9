// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "QtCanvas.h"

#include "raster/SpanWriter.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <climits>

namespace Orvel::Internal {

TQtCanvas::TQtCanvas(QPainter &Painter, const QRect &Clip) : TQtCanvas(Painter, Clip, Clip) {}

TQtCanvas::TQtCanvas(QPainter &Painter, const QRect &Clip, const QRect &Area)
    : TCanvas(CanvasState), FWriter(MakeSpanWriter(Painter, Clip, Area))
{
    SetKeepsOutlines(FWriter->KeepsOutlines());
}

TQtCanvas::~TQtCanvas()
{
    Flush();
}

void TQtCanvas::Flush()
{
    FWriter->Flush();
}

void TQtCanvas::ClearBox(const TRect &Box)
{
    FWriter->FillBox(Box.Left, Box.Top, Box.Right, Box.Bottom, TInk{});
}

bool TQtCanvas::RecordPainted(TFinishedRows &Painted)
{
    return FWriter->Record(Painted);
}

bool TQtCanvas::WritesImageRows(QPainter &Painter)
{
    return Orvel::Internal::WritesImageRows(Painter);
}

bool TQtCanvas::DrawsOutlines(QPainter &Painter)
{
    return IsVectorDevice(Painter);
}

bool TQtCanvas::PenVisible() const noexcept
{
    return Pen().Style != psClear;
}

bool TQtCanvas::BrushVisible() const noexcept
{
    return Brush().Style != bsClear;
}

TInk TQtCanvas::PenInk()
{
    return {PixelOf(Pen().Color), nullptr};
}

TInk TQtCanvas::BrushInk()
{
    return {Brush().Bitmap != nullptr ? QRgb{0} : PixelOf(Brush().Color), Brush().Bitmap};
}

QRgb TQtCanvas::PixelOf(TColor Color)
{
    // A figure fills span after span in one colour; resolve it once.
    if (!FLastResolved || Color != FLastColor) {
        FLastColor = Color;
        FLastPixel = Orvel::ToQRgb(Color);
        FLastResolved = true;
    }
    return FLastPixel;
}

void TQtCanvas::FillRect(const TRect &Box)
{
    if (BrushVisible())
        FWriter->FillBox(Box.Left, Box.Top, Box.Right, Box.Bottom, BrushInk());
}

void TQtCanvas::Rectangle(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                          std::int32_t Bottom)
{
    if (Left >= Right || Top >= Bottom)
        return;
    if (!PenVisible()) {
        if (BrushVisible())
            FWriter->FillBox(Left, Top, Right - 1, Bottom - 1, BrushInk());
        return;
    }
    const std::int32_t W = std::max<std::int32_t>(Pen().Width, 1);
    // The frame and the inside. A pen wider than half the box leaves no inside, and the frame
    // then covers the whole box.
    const std::int32_t InnerTop = std::min<std::int64_t>(Top + std::int64_t{W}, Bottom);
    const std::int32_t InnerBottom = std::max<std::int64_t>(Bottom - std::int64_t{W}, InnerTop);
    const std::int32_t InnerLeft = std::min<std::int64_t>(Left + std::int64_t{W}, Right);
    const std::int32_t InnerRight = std::max<std::int64_t>(Right - std::int64_t{W}, InnerLeft);
    if (KeepsOutlines() && BrushVisible()) {
        // The inside over the whole box, so that the two meet without a seam.
        FWriter->FillBox(Left, Top, Right, Bottom, PenInk());
        FWriter->FillBox(InnerLeft, InnerTop, InnerRight, InnerBottom, BrushInk());
        return;
    }
    FWriter->FillFrame({Left, Top, Right, Bottom}, {InnerLeft, InnerTop, InnerRight, InnerBottom},
                       PenInk());
    if (BrushVisible())
        FWriter->FillBox(InnerLeft, InnerTop, InnerRight, InnerBottom, BrushInk());
}

void TQtCanvas::Ellipse(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                        std::int32_t Bottom)
{
    // An ellipse is a rounded rectangle whose corners take the whole box.
    RoundFigure({Left, Top, Right, Bottom}, std::int64_t{Right} - Left, std::int64_t{Bottom} - Top);
}

void TQtCanvas::RoundRect(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                          std::int32_t Bottom, std::int32_t CornerWidth, std::int32_t CornerHeight)
{
    RoundFigure({Left, Top, Right, Bottom}, CornerWidth, CornerHeight);
}

void TQtCanvas::RoundFigure(TRect Box, std::int64_t CornerWidth, std::int64_t CornerHeight)
{
    if (Box.IsEmpty())
        return;
    if (!PenVisible()) {
        if (!BrushVisible())
            return;
        --Box.Right;
        --Box.Bottom;
        FWriter->FillRound(TRoundShape(Box, CornerWidth, CornerHeight), BrushInk());
        return;
    }
    const TRoundShape Outer(Box, CornerWidth, CornerHeight);
    if (BrushVisible() && Brush().Bitmap == nullptr && Pen().Color == Brush().Color) {
        // Ring and inside in one colour: the whole figure at once.
        FWriter->FillRound(Outer, BrushInk());
        return;
    }
    // The pen ring is what lies inside the figure but outside the figure inset by the pen
    // width; the inset corner shrinks with it so that the ring keeps its thickness.
    const std::int32_t W = std::max<std::int32_t>(Pen().Width, 1);
    const TRoundShape Inner = Outer.Inset(W);
    const bool Filled = BrushVisible();
    if (KeepsOutlines()) {
        // Outlines: the inside over the whole figure, so that the two meet without a seam.
        if (!Filled) {
            FWriter->FillRoundFrame(Outer, Inner, PenInk());
            return;
        }
        FWriter->FillRound(Outer, PenInk());
        FWriter->FillRound(Inner, BrushInk());
        return;
    }
    const TInk Ring = PenInk(), Inside = Filled ? BrushInk() : TInk{};
    TSpanWriter &Writer = *FWriter;
    ForEachRoundSpan(Outer, Writer.Clip(), [&](std::int32_t Y0, std::int32_t Y1, TSpan S) {
        // Rows that share an outer span can still differ inside, so they go one at a time.
        for (std::int32_t Y = Y0; Y < Y1; ++Y) {
            TSpan In = Inner.SpanAt(Y);
            In.Left = std::clamp(In.Left, S.Left, S.Right);
            In.Right = std::clamp(In.Right, In.Left, S.Right);
            if (In.Left >= In.Right) {
                Writer.FillBox(S.Left, Y, S.Right, Y + 1, Ring);
                continue;
            }
            Writer.FillBox(S.Left, Y, In.Left, Y + 1, Ring);
            Writer.FillBox(In.Right, Y, S.Right, Y + 1, Ring);
            if (Filled)
                Writer.FillBox(In.Left, Y, In.Right, Y + 1, Inside);
        }
    });
}

void TQtCanvas::Polygon(std::span<const TPoint> Points)
{
    if (Points.size() < 3)
        return;
    if (BrushVisible())
        FWriter->FillPolygon(Points, BrushInk());
    if (PenVisible())
        PolygonOutline(Points);
}

namespace {

// The sign of twice the signed area of O, A, B: positive when they turn anticlockwise (y up).
int Turn(TPoint O, TPoint A, TPoint B)
{
    return CompareProducts(std::int64_t{A.X} - O.X, std::int64_t{B.Y} - O.Y,
                           std::int64_t{A.Y} - O.Y, std::int64_t{B.X} - O.X);
}

// The convex hull of the points in order round it, in Hull; the number of its corners.
template <std::size_t N>
std::size_t ConvexHull(std::array<TPoint, N> Points, std::array<TPoint, 2 * N> &Hull)
{
    std::sort(Points.begin(), Points.end(),
              [](TPoint A, TPoint B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); });
    std::size_t K = 0;
    for (std::size_t I = 0; I < N; ++I) {
        while (K >= 2 && Turn(Hull[K - 2], Hull[K - 1], Points[I]) <= 0)
            --K;
        Hull[K++] = Points[I];
    }
    for (std::size_t I = N - 1, Lower = K + 1; I-- > 0;) {
        while (K >= Lower && Turn(Hull[K - 2], Hull[K - 1], Points[I]) <= 0)
            --K;
        Hull[K++] = Points[I];
    }
    return K > 1 ? K - 1 : K;
}

} // namespace

void TQtCanvas::PolygonOutline(std::span<const TPoint> Points)
{
    // The pen's square at both ends of an edge, and the figure that covers it on its way; its
    // corners are clamped to the coordinate range, which only pens off the canvas reach.
    const std::int64_t W = std::max<std::int32_t>(Pen().Width, 1);
    const std::int64_t Back = W / 2;
    const TInk Ink = PenInk();
    for (std::size_t I = 0; I < Points.size(); ++I) {
        const TPoint A = Points[I], B = Points[(I + 1) % Points.size()];
        std::array<TPoint, 8> Corners;
        std::size_t K = 0;
        for (const TPoint P : {A, B}) {
            const std::int64_t L = std::int64_t{P.X} - Back, T = std::int64_t{P.Y} - Back;
            for (const std::int64_t X : {L, L + W})
                for (const std::int64_t Y : {T, T + W})
                    Corners[K++] = {Clamp32(X), Clamp32(Y)};
        }
        std::array<TPoint, 16> Sweep;
        const std::size_t Count = ConvexHull(Corners, Sweep);
        FWriter->FillPolygon(std::span<const TPoint>(Sweep.data(), Count), Ink);
    }
}

} // namespace Orvel::Internal
