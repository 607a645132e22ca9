// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Every set of round-figure kernels the processor runs, on the same inputs: the same bits as
// the plain arithmetic of TRoundShape, and the same pixels as painting each figure by its own
// spans. Built twice: with the rest of the graphics tests, and against a rasteriser compiled
// with fused multiply-add allowed (raster_fma_tests), which must not change a bit either.

#include "ImageDifference.h"
#include "PlainFigures.h"
#include "raster/Raster.h"
#include "raster/RasterBatch.h"
#include "raster/RasterKernels.h"

#include <QImage>
#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace Orvel::Internal;

namespace {

// The sets this processor runs; a build with fused multiply-add allowed runs only where the
// processor has it.
std::vector<TKernelSet> Runnable()
{
#if defined(ORVEL_TEST_FMA_BUILD)
    if (!__builtin_cpu_supports("fma"))
        return {};
#endif
    std::vector<TKernelSet> Sets;
    for (const TKernelSet Set : AllSets)
        if (HasKernels(Set))
            Sets.push_back(Set);
    return Sets;
}

// Round figures' inputs as the row composer hands them to the kernels.
struct TColumns {
    std::vector<double> Left, Rx, Ry, Top, LastRow, Edge, Start;
    std::vector<std::int32_t> Sides, SpanLeft, SpanRight;

    explicit TColumns(std::size_t Count)
        : Left(Count), Rx(Count), Ry(Count), Top(Count), LastRow(Count), Edge(Count), Start(Count),
          Sides(Count), SpanLeft(Count), SpanRight(Count)
    {
    }
};

// Count round figures of every shape the kernels meet on row Row, which each of them crosses:
// large and tiny, flat and tall, boxes (no corners: Rx 0, Ry 1), far from the origin either way.
TColumns RandomColumns(std::mt19937 &Random, int Count, std::int32_t Row)
{
    const auto Between = [&](int Low, int High) {
        return std::uniform_int_distribution(Low, High)(Random);
    };
    TColumns C(static_cast<std::size_t>(Count));
    for (std::size_t J = 0; J < C.Left.size(); ++J) {
        const int Far = Between(0, 3) == 0 ? (1 << 28) * (Between(0, 1) * 2 - 1) : 0;
        const std::int32_t L = Far + Between(-300, 300), T = Row - Between(0, 300);
        const std::int32_t W = Between(0, 600), H = Row - T + Between(1, 300);
        const bool Box = Between(0, 5) == 0;
        const TRoundShape Shape({L, T, L + W, T + H}, Between(0, 2 * W), Between(0, 2 * H));
        C.Left[J] = L;
        C.Rx[J] = Box || Shape.Rx() == 0 || Shape.Ry() == 0 ? 0 : Shape.Rx();
        C.Ry[J] = C.Rx[J] == 0 ? 1 : Shape.Ry();
        C.Top[J] = T;
        C.LastRow[J] = T + H - 1;
        C.Sides[J] = 2 * L + W;
        C.Edge[J] = std::min(std::min(Row - C.Top[J], C.LastRow[J] - Row) + 0.5, C.Ry[J]);
        C.SpanLeft[J] = Between(-5, 5);
        C.SpanRight[J] = Between(-5, 5);
    }
    return C;
}

// The arithmetic every kernel must give bit for bit: TRoundShape's, one figure at a time.
double PlainStart(const TColumns &C, std::size_t J, double Row)
{
    const double Edge = std::min(std::min(Row - C.Top[J], C.LastRow[J] - Row) + 0.5, C.Ry[J]);
    return TRoundShape::CornerStart(C.Left[J], C.Rx[J], C.Ry[J], Edge);
}

TSpan PlainSpan(const TColumns &C, std::size_t J, double Row, bool Cut, std::int32_t ClipLeft,
                std::int32_t ClipRight)
{
    const std::int64_t Left = TRoundShape::Ceil(PlainStart(C, J, Row));
    const std::int64_t Right = C.Sides[J] - Left;
    TSpan S{static_cast<std::int32_t>(Left), static_cast<std::int32_t>(Right)};
    if (Cut)
        S = {Clamp32(Left, ClipLeft, ClipRight), Clamp32(Right, ClipLeft, ClipRight)};
    return S.IsEmpty() ? TSpan{} : S;
}

class RoundKernelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Runnable().empty())
            GTEST_SKIP() << "the processor lacks the instruction set this build is for";
    }
};

// Every processor of the target has the set its build is made for, and a paint goes through the
// widest set the processor runs.
TEST_F(RoundKernelsTest, PaintsGoThroughTheWidestSetThereIs)
{
#if defined(__x86_64__)
    EXPECT_TRUE(HasKernels(TKernelSet::Sse2));
#elif defined(__aarch64__)
    EXPECT_TRUE(HasKernels(TKernelSet::Neon));
#endif
    EXPECT_EQ(NameOf(RasterKernels().Set), NameOf(Runnable().back()));
    for (const TKernelSet Set : Runnable())
        EXPECT_EQ(NameOf(RasterKernelsOf(Set).Set), NameOf(Set));
}

// Starts of corners, and spans of nested figures cut to a clip or lying inside it, for every
// count of figures up to a few lanes over (so that each set leaves some to the narrower ones),
// on rows through the corners and between them.
TEST_F(RoundKernelsTest, EverySetGivesThePlainArithmeticsBits)
{
    std::mt19937 Random(23);
    for (int Trial = 0; Trial < 600; ++Trial) {
        const int Count = Trial % 11;
        const std::int32_t Row = std::uniform_int_distribution(-300, 700)(Random);
        const TColumns Inputs = RandomColumns(Random, Count, Row);
        // Uncut spans are only asked for where the figures lie inside the clip.
        const bool Cut = Trial % 2 == 0;
        const std::int32_t Low =
            Cut ? std::uniform_int_distribution(-400, 100)(Random) : -(1 << 30);
        const std::int32_t High =
            Cut ? Low + std::uniform_int_distribution(0, 700)(Random) : 1 << 30;
        for (const TKernelSet Set : Runnable()) {
            const std::string Where = NameOf(Set) + ", trial " + std::to_string(Trial);
            const TRasterKernels &Kernels = RasterKernelsOf(Set);
            TColumns C = Inputs;
            Kernels.CornerStarts(
                {C.Left.data(), C.Rx.data(), C.Ry.data(), C.Edge.data(), C.Start.data(), Count}, 0);
            const TNestedRow Nested{.Left = C.Left.data(),
                                    .Rx = C.Rx.data(),
                                    .Ry = C.Ry.data(),
                                    .Top = C.Top.data(),
                                    .LastRow = C.LastRow.data(),
                                    .Sides = C.Sides.data(),
                                    .SpanLeft = C.SpanLeft.data(),
                                    .SpanRight = C.SpanRight.data(),
                                    .Count = Count,
                                    .Row = static_cast<double>(Row),
                                    .ClipLeft = Low,
                                    .ClipRight = High,
                                    .Cut = Cut};
            const bool Changed = Kernels.NestedSpans(Nested, 0);
            bool Differs = false;
            for (std::size_t J = 0; J < C.Start.size(); ++J) {
                ASSERT_EQ(std::bit_cast<std::uint64_t>(C.Start[J]),
                          std::bit_cast<std::uint64_t>(PlainStart(Inputs, J, Row)))
                    << Where << ", corner start of figure " << J << ": " << C.Start[J]
                    << " against " << PlainStart(Inputs, J, Row);
                const TSpan Expected = PlainSpan(Inputs, J, Row, Cut, Low, High);
                ASSERT_EQ((TSpan{C.SpanLeft[J], C.SpanRight[J]}), Expected)
                    << Where << ", span of figure " << J;
                Differs = Differs || Expected != TSpan{Inputs.SpanLeft[J], Inputs.SpanRight[J]};
            }
            EXPECT_EQ(Changed, Differs) << Where;
        }
    }
}

// Long copies of every length around the widths of the vector loops, at every alignment of
// either end: exactly the source's pixels, and not one pixel beside them.
TEST_F(RoundKernelsTest, EverySetCopiesExactlyTheRun)
{
    std::vector<std::ptrdiff_t> Counts;
    for (std::ptrdiff_t Count = 8; Count <= 80; ++Count)
        Counts.push_back(Count);
    for (const std::ptrdiff_t Count : {127, 128, 129, 255, 256, 257, 1000, 1920, 1927})
        Counts.push_back(Count);
    constexpr std::ptrdiff_t Guard = 16;
    std::vector<std::uint32_t> Source(1927 + 8 + 2 * Guard);
    for (std::size_t I = 0; I < Source.size(); ++I)
        Source[I] = 0xFF000000u | static_cast<std::uint32_t>(I * 2654435761u >> 8);
    std::vector<std::uint32_t> Dest(Source.size());
    for (const TKernelSet Set : Runnable())
        for (const auto Copy :
             {RasterKernelsOf(Set).CopyLongRun, RasterKernelsOf(Set).CopyLongRunOut})
            for (const std::ptrdiff_t Count : Counts)
                for (std::ptrdiff_t To = 0; To < 8; ++To)
                    for (std::ptrdiff_t From = 0; From < 8; ++From) {
                        std::fill(Dest.begin(), Dest.end(), 0x5A5A5A5Au);
                        Copy(Dest.data() + Guard + To, Source.data() + Guard + From, Count);
                        for (std::ptrdiff_t I = 0; I < 2 * Guard + To + Count; ++I) {
                            const std::ptrdiff_t At = I - Guard - To;
                            const std::uint32_t Expected =
                                At >= 0 && At < Count
                                    ? Source[static_cast<std::size_t>(Guard + From + At)]
                                    : 0x5A5A5A5Au;
                            ASSERT_EQ(Dest[static_cast<std::size_t>(I)], Expected)
                                << NameOf(Set) << ", " << Count << " pixels to offset " << To
                                << " from offset " << From << ", pixel " << At;
                        }
                    }
}

// --- Whole figures through every set --------------------------------------------------------

struct TFigureClass {
    const char *Name;
    std::function<TFigureList(std::mt19937 &)> Make;
    QRect Clip;
};

const QRect Whole(0, 0, 96, 64);

// A box in and around Whole.
TRect NearBox(std::mt19937 &Random)
{
    const auto Between = [&](int Low, int High) {
        return std::uniform_int_distribution(Low, High)(Random);
    };
    const int Left = Between(-10, 30), Top = Between(-10, 20);
    return {Left, Top, Left + Between(4, 110), Top + Between(4, 80)};
}

// Bands side by side, as a slanted gradient gives them: parallelograms each on an edge of the
// one before, of any width and at any slant, across the box or down it.
TFigureList SlantedBands(std::mt19937 &Random)
{
    const auto Between = [&](int Low, int High) {
        return std::uniform_int_distribution(Low, High)(Random);
    };
    const TRect Box = NearBox(Random);
    const bool Down = Between(0, 1) == 1;
    const int Length = Down ? Box.Right - Box.Left : Box.Bottom - Box.Top;
    const int Slant = Between(-3 * Length, 3 * Length);
    const int End = (Down ? Box.Bottom : Box.Right) + Between(0, 20);
    TFigureList Figures;
    for (int At = (Down ? Box.Top : Box.Left) - Between(0, 20); At < End;) {
        const int Next = At + Between(1, 20);
        TPlainFigure F;
        F.Kind = TPlainFigure::Polygon;
        F.Pixel = 0xFF000000u | static_cast<QRgb>(Random() & 0xFFFFFFu);
        if (Down)
            F.Points = {{Box.Left, At},
                        {Box.Right, At + Slant},
                        {Box.Right, Next + Slant},
                        {Box.Left, Next}};
        else
            F.Points = {{At, Box.Top},
                        {Next, Box.Top},
                        {Next + Slant, Box.Bottom},
                        {At + Slant, Box.Bottom}};
        Figures.push_back(std::move(F));
        At = Next;
    }
    return Figures;
}

const TFigureClass FigureClasses[] = {
    // Held polygons, a block of rows at a time.
    {"slanted bands inside the clip", SlantedBands, QRect(-40, -40, 200, 170)},
    {"slanted bands cut by the clip", SlantedBands, QRect(5, 4, 70, 47)},
    // Put down a row at a time across the bands, the edges they share stepped once.
    {"gradient bands inside the clip",
     [](std::mt19937 &R) { return BorderBands(R, NearBox(R), false); }, QRect(-40, -40, 200, 170)},
    {"gradient bands cut by the clip",
     [](std::mt19937 &R) { return BorderBands(R, NearBox(R), false); }, QRect(5, 4, 70, 47)},
    {"gradient bands 8 to 16 pixels wide",
     [](std::mt19937 &R) { return BorderBands(R, NearBox(R), false, 8, 16); }, QRect(1, 2, 94, 61)},
    {"gradient bands 7 to 17 pixels wide cut by the clip",
     [](std::mt19937 &R) { return BorderBands(R, NearBox(R), false, 7, 17); }, QRect(5, 4, 70, 47)},
    {"gradient bands, some left out, under strays",
     [](std::mt19937 &R) { return BorderBands(R, NearBox(R), true); }, QRect(3, 2, 85, 58)},
    // The nested path: a lane's worth of figures and a few over, inside the clip and cut by it.
    {"nested rounds inside the clip",
     [](std::mt19937 &R) {
         const TRect Box = NearBox(R);
         return Nested(R, Box, 1 + static_cast<int>(R() % 13), false, 0);
     },
     QRect(-20, -20, 200, 150)},
    {"nested rounds cut by the clip",
     [](std::mt19937 &R) {
         const TRect Box = NearBox(R);
         return Nested(R, Box, 1 + static_cast<int>(R() % 40), false, 0);
     },
     QRect(7, 5, 60, 41)},
    {"nested rounds and boxes", [](std::mt19937 &R) { return Nested(R, NearBox(R), 40, false, 3); },
     Whole},
    {"nested, some sticking out of the one before",
     [](std::mt19937 &R) { return Nested(R, NearBox(R), 60, true, 5); }, QRect(3, 9, 90, 50)},
    // Ellipses on one box around narrower boxes, cut to a strip at the left: on the first rows
    // the ellipses' spans are cut away and the boxes' are not, a lane's worth of figures on.
    {"nested, shown inside ones cut away",
     [](std::mt19937 &R) {
         TFigureList Figures;
         const int Rounds = 8 + static_cast<int>(R() % 5);
         for (int I = 0; I < Rounds + 6; ++I) {
             TPlainFigure F;
             const int Inset = I < Rounds ? 0 : 8 + I - Rounds;
             F.Kind = I < Rounds ? TPlainFigure::Round : TPlainFigure::Box;
             F.Bounds = {Inset, 0, 96 - Inset, 64};
             F.CornerWidth = F.CornerHeight = 200;
             F.Pixel = Inks[static_cast<std::size_t>(I) % 5];
             Figures.push_back(F);
         }
         return Figures;
     },
     QRect(8, 0, 24, 64)},
    // The row path: corners worked out for the figures crossing a row, whole rows and changes.
    {"overlapping rounds",
     [](std::mt19937 &R) { return Scattered(R, 12, {TPlainFigure::Round}, Whole.size()); }, Whole},
    {"rounds, frames and boxes",
     [](std::mt19937 &R) {
         return Scattered(R, 30, {TPlainFigure::Round, TPlainFigure::Frame, TPlainFigure::Box},
                          Whole.size());
     },
     QRect(4, 3, 80, 50)},
    {"rounds between polygons",
     [](std::mt19937 &R) {
         return Scattered(R, 20, {TPlainFigure::Round, TPlainFigure::Polygon}, Whole.size());
     },
     Whole},
};

class KernelSetPixelsTest : public ::testing::TestWithParam<TFigureClass> {
protected:
    void SetUp() override
    {
        if (Runnable().empty())
            GTEST_SKIP() << "the processor lacks the instruction set this build is for";
    }
};

// Each set gives the pixels of painting the figures one by one, which are those of every other.
TEST_P(KernelSetPixelsTest, EverySetPaintsThePlainPixels)
{
    const TFigureClass &Class = GetParam();
    const TPlainTarget Target{QSize(120, 90), QPoint(12, 13),
                              Class.Clip.intersected(QRect(-12, -13, 120, 90))};
    for (unsigned Seed = 1; Seed <= 40; ++Seed) {
        std::mt19937 Random(Seed);
        const TFigureList Figures = Class.Make(Random);
        const QImage Plain = PaintPlain(Figures, Target);
        for (const TKernelSet Set : Runnable()) {
            const TKernelChoice Choice(Set);
            ASSERT_EQ(ImageDifference(PaintBatched(Figures, Target), Plain), "")
                << NameOf(Set) << ", seed " << Seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, KernelSetPixelsTest, ::testing::ValuesIn(FigureClasses),
                         [](const ::testing::TestParamInfo<TFigureClass> &Info) {
                             std::string Name;
                             for (const char *C = Info.param.Name; *C != 0; ++C)
                                 if (std::isalnum(static_cast<unsigned char>(*C)))
                                     Name += *C;
                             return Name;
                         });

} // namespace
