// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Figures for a TRasterBatch kept as a list, so that the same ones can be put down through a
// batch, by any set of kernels, and painted one by one by their plain spans, the meaning every
// quicker path must keep.

#include "raster/Raster.h"
#include "raster/RasterBatch.h"
#include "raster/RasterKernels.h"
#include "raster/SpanFill.h"

#include <QImage>
#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace Orvel::Internal {
// Spans in failure messages.
inline void PrintTo(const TSpan &Span, std::ostream *Out)
{
    *Out << Span.Left << ".." << Span.Right;
}
} // namespace Orvel::Internal

struct TPlainFigure {
    enum TKind { Box, Frame, Round, Polygon };
    TKind Kind = Box;
    TRect Bounds;
    TRect Hole;          // of a frame, inside Bounds or empty
    int CornerWidth = 0; // of a round figure
    int CornerHeight = 0;
    std::vector<TPoint> Points; // of a polygon, convex
    QRgb Pixel = 0;
};

using TFigureList = std::vector<TPlainFigure>;

// Where the figures go: an image of Size filled with Background, canvas point (0, 0) at image
// pixel Origin, and only Clip (canvas coordinates, inside the image) painted.
struct TPlainTarget {
    QSize Size;
    QPoint Origin;
    QRect Clip;
    QRgb Background = 0xFF010203;

    [[nodiscard]] QImage Blank() const
    {
        QImage Image(Size, QImage::Format_RGB32);
        Image.fill(Background);
        return Image;
    }
};

inline QImage PaintBatched(const TFigureList &Figures, const TPlainTarget &Target)
{
    using namespace Orvel::Internal;
    QImage Image = Target.Blank();
    TRasterBatch Batch(Image.bits(), Image.bytesPerLine(), Target.Origin, Target.Clip);
    for (const TPlainFigure &F : Figures) {
        const TRect &B = F.Bounds;
        switch (F.Kind) {
        case TPlainFigure::Box:
            Batch.AddRect(B.Left, B.Top, B.Right, B.Bottom, F.Pixel);
            break;
        case TPlainFigure::Frame:
            Batch.AddFrame(B, F.Hole, F.Pixel);
            break;
        case TPlainFigure::Round:
            Batch.AddRound(TRoundShape(B, F.CornerWidth, F.CornerHeight), F.Pixel);
            break;
        case TPlainFigure::Polygon:
            Batch.PaintPolygon(F.Points, F.Pixel);
            break;
        }
    }
    Batch.Flush();
    return Image;
}

inline QImage PaintPlain(const TFigureList &Figures, const TPlainTarget &Target)
{
    using namespace Orvel::Internal;
    QImage Image = Target.Blank();
    const QRect &Clip = Target.Clip;
    for (const TPlainFigure &F : Figures) {
        const auto Fill = [&](std::int32_t Top, std::int32_t Bottom, TSpan S) {
            for (std::int32_t Y = Top; Y < Bottom; ++Y)
                FillPixels(reinterpret_cast<QRgb *>(Image.scanLine(Y + Target.Origin.y())) +
                               S.Left + Target.Origin.x(),
                           S.Right - S.Left, F.Pixel);
        };
        const auto FillBox = [&](std::int32_t L, std::int32_t T, std::int32_t R, std::int32_t B) {
            const QRect Cut = ClipBox(Clip, L, T, R, B);
            if (!Cut.isEmpty())
                Fill(Cut.top(), Cut.bottom() + 1, {Cut.left(), Cut.right() + 1});
        };
        const TRect &B = F.Bounds;
        switch (F.Kind) {
        case TPlainFigure::Box:
            FillBox(B.Left, B.Top, B.Right, B.Bottom);
            break;
        case TPlainFigure::Frame:
            if (F.Hole.IsEmpty()) {
                FillBox(B.Left, B.Top, B.Right, B.Bottom);
                break;
            }
            FillBox(B.Left, B.Top, B.Right, F.Hole.Top);
            FillBox(B.Left, F.Hole.Bottom, B.Right, B.Bottom);
            FillBox(B.Left, F.Hole.Top, F.Hole.Left, F.Hole.Bottom);
            FillBox(F.Hole.Right, F.Hole.Top, B.Right, F.Hole.Bottom);
            break;
        case TPlainFigure::Round:
            ForEachRoundSpan(TRoundShape(B, F.CornerWidth, F.CornerHeight), Clip, Fill);
            break;
        case TPlainFigure::Polygon:
            ForEachPolygonSpan(F.Points, Clip, Fill);
            break;
        }
    }
    return Image;
}

inline constexpr QRgb Inks[] = {0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0xFF000000, 0xFFC0C0C0};

// From Box inwards, round figures and boxes each inside the box of the one before, as the bands of
// a round gradient are; with Outward, now and then one that sticks out at a side.
inline TFigureList Nested(std::mt19937 &Random, TRect Box, int Count, bool Outward, int BoxEvery)
{
    const auto Between = [&](int Low, int High) {
        return std::uniform_int_distribution(Low, High)(Random);
    };
    TFigureList Figures;
    for (int I = 0; I < Count && !Box.IsEmpty(); ++I) {
        TPlainFigure F;
        F.Kind =
            BoxEvery > 0 && I % BoxEvery == BoxEvery - 1 ? TPlainFigure::Box : TPlainFigure::Round;
        F.Bounds = Box;
        F.CornerWidth = Between(0, 3) == 0 ? Between(0, 40) : 200;
        F.CornerHeight = Between(0, 3) == 0 ? Between(0, 40) : 200;
        F.Pixel = Inks[I % 5];
        Figures.push_back(F);
        Box.Top += Between(0, 2);
        Box.Bottom -= Between(0, 2);
        Box.Left += Between(Outward ? -1 : 0, 4);
        Box.Right -= Between(Outward ? -1 : 0, 4);
    }
    return Figures;
}

// Figures of the kinds given, overlapping one another, in and around Area.
inline TFigureList Scattered(std::mt19937 &Random, int Count,
                             const std::vector<TPlainFigure::TKind> &Kinds, QSize Area)
{
    const auto Between = [&](int Low, int High) {
        return std::uniform_int_distribution(Low, High)(Random);
    };
    TFigureList Figures;
    for (int I = 0; I < Count; ++I) {
        TPlainFigure F;
        F.Kind = Kinds[static_cast<std::size_t>(Between(0, static_cast<int>(Kinds.size()) - 1))];
        const int L = Between(-10, Area.width()), T = Between(-10, Area.height());
        F.Bounds = {L, T, L + Between(1, Area.width() / 2 + 12),
                    T + Between(1, Area.height() / 2 + 12)};
        const int Inset = Between(0, 10);
        F.Hole = {F.Bounds.Left + Inset, F.Bounds.Top + Between(0, 10), F.Bounds.Right - Inset,
                  F.Bounds.Bottom - Between(0, 10)};
        F.CornerWidth = Between(0, 80);
        F.CornerHeight = Between(0, 80);
        F.Points = {{L, T},
                    {L + Between(1, 50), T + Between(-5, 40)},
                    {L + Between(-20, 20), T + Between(1, 50)}};
        F.Pixel = Inks[I % 5];
        Figures.push_back(F);
    }
    return Figures;
}

// Bands across Box as a slanted gradient cuts them: each band's outline runs along the box's
// border between two chords, the chord it shares with the band before and the next one, so that
// the bands at the corners are triangles and those at a turn of the border take its corner.
// Chords end at random places on the two ways round the border from the lower left corner to
// the upper right; the box is mirrored at random, and the bands come first to last or the other
// way. With Stray, now and then a triangle that shares no edge lies over the bands, and now and
// then a band is left out. With Widest, the chords advance by Narrowest to Widest on both ways
// alike, give or take one, so that the bands come out about that wide.
inline TFigureList BorderBands(std::mt19937 &Random, TRect Box, bool Stray, int Narrowest = 0,
                               int Widest = 0)
{
    const auto Between = [&](int Low, int High) {
        return std::uniform_int_distribution(Low, High)(Random);
    };
    const int W = Box.Right - Box.Left, H = Box.Bottom - Box.Top, Length = W + H;
    // Up the left side and along the top, or along the bottom and up the right side.
    const auto OnLeftWay = [&](int At) {
        return At <= H ? TPoint{Box.Left, Box.Bottom - At} : TPoint{Box.Left + At - H, Box.Top};
    };
    const auto OnRightWay = [&](int At) {
        return At <= W ? TPoint{Box.Left + At, Box.Bottom} : TPoint{Box.Right, Box.Bottom - At + W};
    };
    const bool MirrorX = Between(0, 1) == 1, MirrorY = Between(0, 1) == 1;
    const int Step = Between(1, 12);
    TFigureList Figures;
    for (int A = 0, B = 0; A < Length || B < Length;) {
        const int Advance = Widest > 0 ? Between(Narrowest, Widest) : 0;
        const int NextA = std::min(Length, A + (Widest > 0 ? Advance : Between(0, Step)));
        const int NextB = std::min(
            Length, std::max(B, B + (Widest > 0 ? Advance + Between(-1, 1) : Between(0, Step))));
        std::vector<TPoint> Points;
        const auto Add = [&](TPoint P) {
            if (MirrorX)
                P.X = Box.Left + Box.Right - P.X;
            if (MirrorY)
                P.Y = Box.Top + Box.Bottom - P.Y;
            if (Points.empty() || Points.back().X != P.X || Points.back().Y != P.Y)
                Points.push_back(P);
        };
        Add(OnLeftWay(A));
        if (A < H && NextA > H)
            Add(OnLeftWay(H));
        Add(OnLeftWay(NextA));
        Add(OnRightWay(NextB));
        if (B < W && NextB > W)
            Add(OnRightWay(W));
        Add(OnRightWay(B));
        if (Points.size() > 1 && Points.back().X == Points.front().X &&
            Points.back().Y == Points.front().Y)
            Points.pop_back();
        A = NextA;
        B = NextB;
        if (Points.size() < 3 || (Stray && Between(0, 15) == 0))
            continue;
        TPlainFigure F;
        F.Kind = TPlainFigure::Polygon;
        F.Pixel = 0xFF000000u | static_cast<QRgb>(Random() & 0xFFFFFFu);
        F.Points = std::move(Points);
        Figures.push_back(std::move(F));
        if (Stray && Between(0, 15) == 0) {
            TPlainFigure T;
            T.Kind = TPlainFigure::Polygon;
            T.Pixel = Inks[Between(0, 4)];
            const int L = Between(Box.Left - 5, Box.Right), Top = Between(Box.Top - 5, Box.Bottom);
            T.Points = {{L, Top},
                        {L + Between(1, 30), Top + Between(-5, 20)},
                        {L + Between(-10, 10), Top + Between(1, 25)}};
            Figures.push_back(std::move(T));
        }
    }
    if (Between(0, 1) == 1)
        std::reverse(Figures.begin(), Figures.end());
    return Figures;
}

inline constexpr Orvel::Internal::TKernelSet AllSets[] = {
    Orvel::Internal::TKernelSet::Scalar, Orvel::Internal::TKernelSet::Sse2,
    Orvel::Internal::TKernelSet::Avx2, Orvel::Internal::TKernelSet::Neon};

inline std::string NameOf(Orvel::Internal::TKernelSet Set)
{
    constexpr const char *Names[] = {"scalar", "SSE2", "AVX2", "NEON"};
    return Names[static_cast<int>(Set)];
}

// Figures go through the kernels of Set while it lives.
class TKernelChoice {
public:
    explicit TKernelChoice(Orvel::Internal::TKernelSet Set)
        : FBefore(Orvel::Internal::RasterKernels().Set)
    {
        Orvel::Internal::UseRasterKernels(Set);
    }
    ~TKernelChoice() { Orvel::Internal::UseRasterKernels(FBefore); }
    TKernelChoice(const TKernelChoice &) = delete;
    TKernelChoice &operator=(const TKernelChoice &) = delete;

private:
    Orvel::Internal::TKernelSet FBefore;
};
