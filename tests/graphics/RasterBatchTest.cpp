// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "raster/RasterBatch.h"
#include "ExactWide.h"
#include "ImageDifference.h"
#include "Pixels.h"
#include "QtCanvas.h"
#include "raster/Raster.h"
#include "raster/SpanCoverage.h"
#include "raster/SpanFill.h"

#include <QPainter>
#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace Orvel::Internal;

namespace {

constexpr QRgb Background = qRgb(1, 2, 3);
using TDraw = std::function<void(TCanvas &)>;

// Figures of every kind, style and colour, anywhere in and around a W x H area.
class TFigureMaker {
public:
    TFigureMaker(unsigned Seed, int W, int H) : FRandom(Seed), FW(W), FH(H) {}

    // Count figures, with pens and brushes set at random before each.
    TDraw Figures(int Count)
    {
        std::vector<TDraw> Steps;
        for (int I = 0; I < Count; ++I)
            Steps.push_back(Figure());
        return [Steps](TCanvas &Canvas) {
            for (const TDraw &Step : Steps)
                Step(Canvas);
        };
    }

private:
    int Between(int Low, int High) { return std::uniform_int_distribution(Low, High)(FRandom); }

    TColor Colour()
    {
        // Few colours, so that pen and brush often agree.
        static constexpr TColor Colours[] = {clRed, clBlue, clLime, clBlack, clBtnFace};
        return Colours[Between(0, 4)];
    }

    TRect Box()
    {
        const int L = Between(-8, FW + 4), T = Between(-8, FH + 4);
        return {L, T, L + Between(-2, FW), T + Between(-2, FH)};
    }

    std::vector<TPoint> Points()
    {
        std::vector<TPoint> Result(Between(3, 7));
        for (TPoint &P : Result)
            P = {Between(-10, FW + 10), Between(-10, FH + 10)};
        return Result;
    }

    TDraw Figure()
    {
        const TPenStyle Pen = static_cast<TPenStyle>(Between(0, 2));
        const int Width = Between(0, 5);
        const TBrushStyle Brush = Between(0, 4) == 0 ? bsClear : bsSolid;
        const TColor PenColour = Colour(), BrushColour = Colour();
        const TRect B = Box();
        const int Corner = Between(-2, FW);
        const std::vector<TPoint> P = Points();
        const int Kind = Between(0, 4);
        return [=](TCanvas &C) {
            C.SetPenStyle(Pen);
            C.SetPenWidth(Width);
            C.SetPenColor(PenColour);
            C.SetBrushStyle(Brush);
            C.SetBrushColor(BrushColour);
            switch (Kind) {
            case 0:
                C.FillRect(B);
                break;
            case 1:
                C.Rectangle(B.Left, B.Top, B.Right, B.Bottom);
                break;
            case 2:
                C.Ellipse(B.Left, B.Top, B.Right, B.Bottom);
                break;
            case 3:
                C.RoundRect(B.Left, B.Top, B.Right, B.Bottom, Corner, Corner);
                break;
            default:
                C.Polygon(P);
                break;
            }
        };
    }

    std::mt19937 FRandom;
    int FW, FH;
};

} // namespace

// --- The pieces ----------------------------------------------------------------------------

TEST(FillPixelsTest, WritesExactlyTheRun)
{
    constexpr QRgb Guard = 0xDEADBEEF, Ink = 0xFF123456;
    for (int Count = -1; Count <= 200; ++Count) {
        std::vector<QRgb> Row(210, Guard);
        FillPixels(Row.data() + 4, Count, Ink);
        for (int I = 0; I < static_cast<int>(Row.size()); ++I)
            ASSERT_EQ(Row[I], I >= 4 && I < 4 + Count ? Ink : Guard)
                << "count " << Count << ", pixel " << I;
    }
}

TEST(SpanCoverageTest, WritesOnlyWhatIsNotCoveredYet)
{
    struct TCase {
        const char *Name;
        std::vector<TSpan> Added;
        std::string Written; // one digit a column: which span wrote it, '.' none
    };
    const TCase Cases[] = {
        {"nested, from the inside out", {{4, 6}, {3, 7}, {0, 10}}, "2221001222"},
        {"side by side", {{3, 5}, {5, 8}, {0, 3}}, "22200111.."},
        {"apart, then bridged", {{1, 2}, {6, 8}, {0, 9}}, "202222112."},
        {"already covered", {{2, 8}, {3, 5}, {2, 8}}, "..000000.."},
        {"empty spans", {{5, 5}, {7, 3}, {1, 2}}, ".2........"},
        {"touching on both sides", {{2, 4}, {6, 8}, {4, 6}}, "..002211.."},
    };
    for (const TCase &Case : Cases) {
        TSpanCoverage Coverage;
        Coverage.Reset({});
        std::string Written(10, '.');
        for (std::size_t I = 0; I < Case.Added.size(); ++I)
            ASSERT_TRUE(Coverage.Add(Case.Added[I], [&](std::int32_t L, std::int32_t R) {
                for (std::int32_t X = L; X < R; ++X) {
                    EXPECT_EQ(Written[X], '.') << Case.Name << ": column " << X << " twice";
                    Written[X] = static_cast<char>('0' + I);
                }
            }));
        EXPECT_EQ(Written, Case.Written) << Case.Name;
    }
}

TEST(SpanCoverageTest, RefusesASpanItHasNoRoomFor)
{
    TSpanCoverage Coverage;
    Coverage.Reset({});
    const auto Ignore = [](std::int32_t, std::int32_t) {};
    for (int I = 0; I < TSpanCoverage::Capacity; ++I)
        ASSERT_TRUE(Coverage.Add({3 * I, 3 * I + 1}, Ignore));
    bool Wrote = false;
    EXPECT_FALSE(Coverage.Add({-5, -3}, [&](std::int32_t, std::int32_t) { Wrote = true; }));
    EXPECT_FALSE(Wrote);
    // Spans that join intervals still fit.
    EXPECT_TRUE(Coverage.Add({0, 7}, Ignore));
    EXPECT_EQ(Coverage.Intervals().size(), TSpanCoverage::Capacity - 2u);
}

namespace {

// The first column at or right of where the edge A-B crosses row Y, from the exact fraction.
std::int64_t ExactCrossing(TPoint A, TPoint B, std::int32_t Y)
{
    if (A.Y > B.Y)
        std::swap(A, B);
    const std::int64_t Dy = std::int64_t{B.Y} - A.Y, Dx = std::int64_t{B.X} - A.X;
    return (TExactWide::Product(A.X, Dy) + TExactWide::Product(std::int64_t{Y} - A.Y, Dx))
        .CeilDiv(Dy);
}

} // namespace

// The stepped crossings are the exact ceilings of the edge's columns, however long the edge.
TEST(EdgeStepperTest, CrossingsAreExactCeilings)
{
    std::mt19937_64 Random(7);
    const auto Coordinate = [&](bool Huge) {
        return Huge ? static_cast<std::int32_t>(Random())
                    : std::uniform_int_distribution(-300, 300)(Random);
    };
    for (int Trial = 0; Trial < 2000; ++Trial) {
        const bool Huge = Trial % 3 == 0;
        const TPoint A{Coordinate(Huge), Coordinate(false)};
        const TPoint B{Coordinate(Huge), Coordinate(false)};
        const std::int32_t First = std::uniform_int_distribution(-310, 310)(Random);
        TEdgeStepper Edge(A, B, First);
        const TPoint Upper = A.Y <= B.Y ? A : B, Lower = A.Y <= B.Y ? B : A;
        for (std::int32_t Y = std::max(Upper.Y, First); Y < Lower.Y; ++Y) {
            ASSERT_TRUE(Edge.Covers(Y));
            ASSERT_EQ(Edge.Next(), ExactCrossing(A, B, Y))
                << "edge " << A.X << ',' << A.Y << " - " << B.X << ',' << B.Y << ", row " << Y;
        }
    }
}

// Edges across the whole coordinate range, started far below their top, where the plain
// numerator of a crossing takes 66 bits: the first rows stepped are still exact.
TEST(EdgeStepperTest, CrossingsOfEdgesAcrossTheRangeAreExact)
{
    constexpr std::int32_t Min = INT32_MIN, Max = INT32_MAX;
    const TPoint Ends[] = {{Min, Min}, {Max, Max},     {Max, Min},       {Min, Max},
                           {0, Min},   {Max, Max - 1}, {Min + 1, Min},   {-1, Max},
                           {Max, 0},   {Min, 1},       {12345, -987654}, {-7, 3}};
    std::mt19937_64 Random(11);
    for (const TPoint A : Ends)
        for (const TPoint B : Ends) {
            const std::int64_t Top = std::min(A.Y, B.Y), Bottom = std::max(A.Y, B.Y);
            if (Top == Bottom)
                continue;
            // The top itself, the row below, the last rows, and rows in between.
            std::vector<std::int64_t> Firsts = {Top, Top + 1, Bottom - 2, Bottom - 1};
            for (int K = 0; K < 4; ++K)
                Firsts.push_back(
                    std::uniform_int_distribution<std::int64_t>(Top, Bottom - 1)(Random));
            for (const std::int64_t First : Firsts) {
                if (First < Top)
                    continue;
                TEdgeStepper Edge(A, B, static_cast<std::int32_t>(First));
                for (std::int64_t Y = First; Y < std::min(First + 3, Bottom); ++Y)
                    ASSERT_EQ(Edge.Next(), ExactCrossing(A, B, static_cast<std::int32_t>(Y)))
                        << "edge " << A.X << ',' << A.Y << " - " << B.X << ',' << B.Y << ", row "
                        << Y;
            }
        }
}

// The sign of a * b - c * d for factors up to the size of coordinate differences, against the
// exact products.
TEST(CompareProductsTest, SignOfTheDifferenceIsExact)
{
    constexpr std::int64_t Big = (std::int64_t{1} << 32) - 1;
    const std::int64_t Factors[] = {0,     1,          -1,          2,          -2,    3,
                                    Big,   -Big,       Big - 1,     -(Big - 1), 65536, -65536,
                                    65537, 4294901760, -4294901760, 123456789};
    for (const std::int64_t A : Factors)
        for (const std::int64_t B : Factors)
            for (const std::int64_t C : Factors)
                for (const std::int64_t D : Factors) {
                    const int Expected =
                        (TExactWide::Product(A, B) - TExactWide::Product(C, D)).Sign();
                    ASSERT_EQ(CompareProducts(A, B, C, D), Expected)
                        << A << " * " << B << " - " << C << " * " << D;
                }
}

#if defined(__SIZEOF_INT128__)
// The tests' own wide arithmetic against the compiler's, where it has 128-bit integers.
TEST(ExactWideTest, AgreesWithTheCompilersInt128)
{
    __extension__ typedef __int128 TInt128;
    std::mt19937_64 Random(3);
    const std::int64_t Edges[] = {INT64_MIN + 1, INT64_MAX, 0, 1, -1, INT32_MIN, INT32_MAX};
    for (int Trial = 0; Trial < 20000; ++Trial) {
        const auto Pick = [&] {
            return Trial % 4 == 0 ? Edges[Random() % std::size(Edges)]
                                  : static_cast<std::int64_t>(Random()) >> (Random() % 40);
        };
        const std::int64_t A = Pick(), B = Pick() >> 2, C = Pick() >> 2, D = Pick() >> 2;
        const std::int64_t Divisor = std::max<std::int64_t>(1, (Pick() >> 1) & INT64_MAX);
        const TInt128 Wide = TInt128{A} * B - TInt128{C} * D;
        const TExactWide Exact = TExactWide::Product(A, B) - TExactWide::Product(C, D);
        ASSERT_EQ(Exact.Sign(), (Wide > 0) - (Wide < 0));
        const TInt128 Quotient = Wide / Divisor + (Wide % Divisor > 0 ? 1 : 0);
        if (Quotient >= INT64_MIN && Quotient <= INT64_MAX) {
            ASSERT_EQ(Exact.CeilDiv(Divisor), static_cast<std::int64_t>(Quotient))
                << A << " * " << B << " - " << C << " * " << D << " over " << Divisor;
        }
    }
}
#endif

// --- Held figures --------------------------------------------------------------------------

struct TBatchCase {
    QImage::Format Format;
    QPoint Offset;
    QRect Clip; // in device coordinates
};

class BatchedCanvasTest : public ::testing::TestWithParam<TBatchCase> {};

// Figures held back and put down together give exactly the pixels QPainter gives painting them
// one by one, for any mix of figures, overlaps, pens, brushes, clips and origins.
TEST_P(BatchedCanvasTest, RandomFiguresMatchQPainter)
{
    const TBatchCase &Case = GetParam();
    const QSize Size(48, 40);
    for (unsigned Seed = 1; Seed <= 60; ++Seed) {
        // Up to more figures than a batch holds, so that it also fills up mid-paint.
        const TDraw Draw = TFigureMaker(Seed, 48, 40).Figures(Seed % 10 == 0 ? 700 : Seed);
        const QImage Batched =
            PaintVia(TPaintTarget::Image, Case.Format, Size, Case.Offset, Case.Clip, Draw);
        const QImage Reference =
            PaintVia(TPaintTarget::Pixmap, Case.Format, Size, Case.Offset, Case.Clip, Draw);
        ASSERT_EQ(ImageDifference(Batched, Reference), "") << "seed " << Seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, BatchedCanvasTest,
    ::testing::Values(TBatchCase{QImage::Format_RGB32, {0, 0}, {0, 0, 48, 40}},
                      TBatchCase{QImage::Format_ARGB32_Premultiplied, {3, -2}, {5, 4, 30, 27}},
                      TBatchCase{QImage::Format_ARGB32, {-4, 5}, {0, 0, 48, 40}}));

// Nested figures mirrored top to bottom, and many side by side that cut a row into pieces.
TEST(BatchedCanvasTest, MirroredAndCrowdedRowsMatchQPainter)
{
    const auto Draw = [](TCanvas &C) {
        C.SetPenStyle(psInsideFrame);
        C.SetBrushStyle(bsSolid);
        for (int K = 0; K < 12; ++K) {
            const TColor Colour = K % 2 == 0 ? clRed : clBlue;
            C.SetPenColor(Colour);
            C.SetBrushColor(Colour);
            C.SetPenWidth(2);
            C.Ellipse(K, K + 1, 100 - K, 61 - K);
            C.SetBrushStyle(bsClear);
            C.Rectangle(2 * K, 2 * K + 1, 100 - 2 * K, 61 - 2 * K);
            C.SetBrushStyle(bsSolid);
        }
        for (int X = 0; X < 100; X += 2) {
            C.SetBrushColor(X % 4 == 0 ? clLime : clBlack);
            C.FillRect({X, 20 + X % 3, X + 1, 42 - X % 3});
        }
    };
    for (const QRect &Clip : {QRect(0, 0, 100, 70), QRect(0, 35, 100, 30), QRect(7, 5, 60, 20)}) {
        const QImage Batched =
            PaintVia(TPaintTarget::Image, QImage::Format_RGB32, QSize(100, 70), {}, Clip, Draw);
        const QImage Reference =
            PaintVia(TPaintTarget::Pixmap, QImage::Format_RGB32, QSize(100, 70), {}, Clip, Draw);
        EXPECT_EQ(ImageDifference(Batched, Reference), "")
            << "clip " << Clip.y() << '+' << Clip.height();
    }
}

// Bands of straight and rectangular gradients that end above the image's last row, symmetric
// top to bottom about an even or an odd middle or not at all: rows that change nowhere are
// repeated only down to the figures' end, and the lower half is the upper one mirrored.
TEST(BatchedCanvasTest, BandsEndingAboveTheLastRowMatchQPainter)
{
    struct TCase {
        const char *Name;
        int Top, Bottom; // of the bands
        bool Rings;
    };
    for (const TCase &Case :
         {TCase{"stacked boxes", 3, 50, false}, TCase{"rings about an even middle", 2, 52, true},
          TCase{"rings about an odd middle", 1, 50, true},
          TCase{"rings, the last row of the image left out", 0, 69, true}}) {
        const auto Draw = [&Case](TCanvas &C) {
            C.SetBrushStyle(bsSolid);
            C.SetPenStyle(psInsideFrame);
            for (int K = 0;; ++K) {
                const TColor Colour = static_cast<TColor>(0x10203 * (K + 1) % 0xFFFFFF);
                if (!Case.Rings) {
                    const int Top = Case.Top + K * 3 + K % 2;
                    if (Top >= Case.Bottom)
                        break;
                    C.SetBrushColor(Colour);
                    C.FillRect({0, Top, 100, std::min(Top + 3 + (K + 1) % 2, Case.Bottom)});
                    continue;
                }
                const int Inset = 2 * K;
                if (Case.Top + Inset >= Case.Bottom - Inset || Inset >= 50)
                    break;
                C.SetBrushStyle(bsClear);
                C.SetPenColor(Colour);
                C.SetPenWidth(2);
                C.Rectangle(Inset, Case.Top + Inset, 100 - Inset, Case.Bottom - Inset);
            }
        };
        for (const QRect &Clip : {QRect(0, 0, 100, 70), QRect(3, 4, 90, 40)}) {
            const QImage Batched =
                PaintVia(TPaintTarget::Image, QImage::Format_RGB32, QSize(100, 70), {}, Clip, Draw);
            const QImage Reference = PaintVia(TPaintTarget::Pixmap, QImage::Format_RGB32,
                                              QSize(100, 70), {}, Clip, Draw);
            EXPECT_EQ(ImageDifference(Batched, Reference), "")
                << Case.Name << ", clip " << Clip.y() << '+' << Clip.height();
        }
    }
}

// Bands of round gradients: round figures each inside the box of the one before, some with
// corners that stick out of the one before, some plain boxes, and families where a box sticks
// out at a side; figures nested like that are put down all of one row at once.
TEST(BatchedCanvasTest, NestedRoundFiguresMatchQPainter)
{
    constexpr int Width = 90, Height = 64;
    for (unsigned Seed = 1; Seed <= 60; ++Seed) {
        std::mt19937 Random(Seed);
        const auto Between = [&Random](int Low, int High) {
            return std::uniform_int_distribution(Low, High)(Random);
        };
        struct TBand {
            TRect Box;
            int Corner;
            int Kind;
        };
        std::vector<TBand> Bands;
        // Large and small figures, closely or widely spaced.
        const int Left = Between(-6, 40), Top = Between(-6, 30);
        TRect Box{Left, Top, Left + Between(4, 96), Top + Between(4, 70)};
        const int Step = Between(1, 4);
        // Every other family keeps each box inside the one before.
        const int Outward = Seed % 2 == 0 ? 0 : -1;
        const int Count = Between(2, 80);
        for (int I = 0; I < Count && !Box.IsEmpty(); ++I) {
            Bands.push_back({Box, Between(-2, 2 * Width), Between(0, 9)});
            Box.Top += Between(0, 2);
            Box.Bottom -= Between(0, 2);
            // Inward, or now and then out past the band before.
            Box.Left += Between(Outward, Step);
            Box.Right -= Between(Outward, Step);
        }
        const auto Draw = [&Bands](TCanvas &C) {
            C.SetBrushStyle(bsSolid);
            C.SetPenStyle(psClear);
            int I = 0;
            for (const TBand &B : Bands) {
                C.SetBrushColor(++I % 2 == 0 ? clRed : clBlue);
                if (B.Kind == 0)
                    C.FillRect(B.Box);
                else if (B.Kind < 5)
                    C.Ellipse(B.Box.Left, B.Box.Top, B.Box.Right, B.Box.Bottom);
                else
                    C.RoundRect(B.Box.Left, B.Box.Top, B.Box.Right, B.Box.Bottom, B.Corner,
                                B.Corner / 2);
            }
        };
        for (const QRect &Clip : {QRect(0, 0, Width, Height), QRect(5, 20, 60, 40)}) {
            const QImage Batched = PaintVia(TPaintTarget::Image, QImage::Format_RGB32,
                                            QSize(Width, Height), {}, Clip, Draw);
            const QImage Reference = PaintVia(TPaintTarget::Pixmap, QImage::Format_RGB32,
                                              QSize(Width, Height), {}, Clip, Draw);
            ASSERT_EQ(ImageDifference(Batched, Reference), "")
                << "seed " << Seed << ", clip top " << Clip.top();
        }
    }
}

// A row crowded with as many separate pieces as a batch holds figures, changing a few at a time
// from row to row, is composed whole and reworked in part without losing a piece.
TEST(BatchedCanvasTest, RowsOfManyPiecesMatchQPainter)
{
    constexpr int Width = 1200, Height = 24;
    const auto Draw = [](TCanvas &C) {
        C.SetPenStyle(psClear);
        C.SetBrushStyle(bsSolid);
        for (int I = 0; I < 600; ++I) {
            C.SetBrushColor(I % 3 == 0 ? clRed : I % 3 == 1 ? clBlue : clLime);
            const int X = 2 * I, Top = I % 7, Bottom = Height - I % 5;
            if (I % 4 == 0)
                C.Ellipse(X, Top, X + 3, Bottom);
            else
                C.FillRect({X, Top, X + 1, Bottom});
        }
    };
    const QImage Batched = PaintVia(TPaintTarget::Image, QImage::Format_RGB32, QSize(Width, Height),
                                    {}, {0, 0, Width, Height}, Draw);
    const QImage Reference = PaintVia(TPaintTarget::Pixmap, QImage::Format_RGB32,
                                      QSize(Width, Height), {}, {0, 0, Width, Height}, Draw);
    EXPECT_EQ(ImageDifference(Batched, Reference), "");
}

// Polygons held back are put down a block of rows at a time; an image tall and wide enough for
// several blocks shows whether each pixel still ends in the colour of the last polygon over it:
// slanted bands that share their edges, triangles over them, outlines longer than the batch
// keeps, more polygons than it holds, and figures between them that must stay in their order.
struct TPolygonCase {
    QPoint Offset;
    QRect Clip; // in device coordinates
};

class HeldPolygonsTest : public ::testing::TestWithParam<TPolygonCase> {};

TEST_P(HeldPolygonsTest, MatchQPainterPaintingThemOneByOne)
{
    constexpr int Width = 1400, Height = 150;
    std::mt19937 Random(7);
    const auto Between = [&](int Low, int High) {
        return std::uniform_int_distribution(Low, High)(Random);
    };
    // A convex outline of Count points round an ellipse.
    const auto Round = [](int CentreX, int CentreY, int Rx, int Ry, int Count) {
        std::vector<TPoint> Points(Count);
        for (int I = 0; I < Count; ++I) {
            const double A = 6.283185307179586 * I / Count;
            Points[I] = {CentreX + static_cast<int>(std::lround(Rx * std::cos(A))),
                         CentreY + static_cast<int>(std::lround(Ry * std::sin(A)))};
        }
        return Points;
    };
    std::vector<TDraw> Steps;
    const auto Fill = [&](std::vector<TPoint> Points, TColor Colour) {
        Steps.push_back([Points, Colour](TCanvas &C) {
            C.SetBrushColor(Colour);
            C.Polygon(Points);
        });
    };
    // Bands slanted both ways across the whole image and beyond it, each sharing its edges with
    // the next.
    for (int Slope : {-90, 130}) {
        for (int X = -200; X < Width + 200; X += Between(1, 12)) {
            const int W = Between(1, 14);
            Fill({{X, -5}, {X + W, -5}, {X + W + Slope, Height + 5}, {X + Slope, Height + 5}},
                 TColor::FromRgb(static_cast<std::uint8_t>(X), static_cast<std::uint8_t>(Slope),
                                 static_cast<std::uint8_t>(W)));
        }
    }
    for (int I = 0; I < 300; ++I) {
        const TColor Colour = TColor::FromRgb(static_cast<std::uint8_t>(Between(0, 255)), 9,
                                              static_cast<std::uint8_t>(I));
        if (I % 50 == 7) {
            // A figure between polygons: held polygons go down before it, and it before the
            // polygons that follow.
            const int L = Between(-20, Width), T = Between(-20, Height);
            const int R = L + Between(0, 300), B = T + Between(0, 100);
            Steps.push_back([=](TCanvas &C) {
                C.SetBrushColor(Colour);
                if (I % 100 == 7)
                    C.FillRect({L, T, R, B});
                else
                    C.Ellipse(L, T, R, B);
            });
            continue;
        }
        if (I % 60 == 11) {
            // An outline of more points than the batch keeps in all, which is put down at once
            // after those held, and two that just overflow them together.
            constexpr int Half = TRasterBatch::MaxPolygonPoints / 2;
            for (const int Count : {2 * Half + 800, Half, Half + 1})
                Fill(Round(Between(0, Width), Between(0, Height), Between(5, 400), Between(5, 120),
                           Count),
                     Colour);
            continue;
        }
        std::vector<TPoint> Points(Between(3, 4));
        for (TPoint &P : Points)
            P = {Between(-30, Width + 30), Between(-30, Height + 30)};
        Fill(Points, Colour);
    }
    const auto Draw = [&Steps](TCanvas &C) {
        C.SetPenStyle(psClear);
        C.SetBrushStyle(bsSolid);
        for (const TDraw &Step : Steps)
            Step(C);
    };
    const TPolygonCase &Case = GetParam();
    const QImage Held = PaintVia(TPaintTarget::Image, QImage::Format_RGB32, QSize(Width, Height),
                                 Case.Offset, Case.Clip, Draw);
    const QImage Reference = PaintVia(TPaintTarget::Pixmap, QImage::Format_RGB32,
                                      QSize(Width, Height), Case.Offset, Case.Clip, Draw);
    EXPECT_EQ(ImageDifference(Held, Reference), "");
}

INSTANTIATE_TEST_SUITE_P(Clips, HeldPolygonsTest,
                         ::testing::Values(TPolygonCase{{0, 0}, {0, 0, 1400, 150}},
                                           TPolygonCase{{-7, 5}, {3, 37, 1200, 101}},
                                           TPolygonCase{{11, -3}, {90, 0, 1000, 61}}));

// What is held back shows at Flush, and before anything QPainter draws for the canvas.
TEST(BatchedCanvasTest, HeldFiguresAreDownAtFlushAndBeforeQPainterDraws)
{
    QImage Image(20, 10, QImage::Format_RGB32);
    Image.fill(Background);
    QImage Pattern(2, 2, QImage::Format_RGB32);
    Pattern.fill(qRgb(9, 9, 9));
    QPainter Painter(&Image);
    TQtCanvas Canvas(Painter, Image.rect());
    Canvas.SetBrushColor(clRed);
    Canvas.FillRect({0, 0, 20, 10});
    EXPECT_EQ(Image.pixel(5, 5), Background) << "still held";
    Canvas.Flush();
    EXPECT_EQ(Image.pixel(5, 5), qRgb(255, 0, 0));

    Canvas.SetBrushColor(clBlue);
    Canvas.FillRect({0, 0, 10, 10});
    Canvas.SetBrushBitmap(&Pattern);
    Canvas.FillRect({5, 0, 15, 10});
    EXPECT_EQ(Image.pixel(2, 5), qRgb(0, 0, 255)) << "put down before the pattern";
    EXPECT_EQ(Image.pixel(7, 5), qRgb(9, 9, 9)) << "the pattern over it";

    Canvas.SetBrushBitmap(nullptr);
    Canvas.SetBrushColor(clLime);
    Canvas.FillRect({12, 0, 20, 10});
    Canvas.SetPenStyle(psSolid);
    Canvas.SetPenColor(clBlack);
    const TPoint Outline[] = {{0, 0}, {19, 0}, {19, 9}};
    Canvas.Polygon(Outline);
    EXPECT_EQ(Image.pixel(13, 9), qRgb(0, 255, 0)) << "put down before the outline";
    EXPECT_EQ(Image.pixel(15, 0), qRgb(0, 255, 0)) << "the outline still held";
    Canvas.Flush();
    EXPECT_EQ(Image.pixel(15, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Image.pixel(13, 9), qRgb(0, 255, 0));
}
