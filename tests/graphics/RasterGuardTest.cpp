// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Nothing a batch writes lands outside its clip: every way it writes a row, the eight pixels at
// a time of nested figures among them, against images with guard pixels all round.

#include "ImageDifference.h"
#include "PlainFigures.h"
#include "raster/StreamCopy.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace Orvel::Internal;

namespace {

// Wider than the eight pixels nested figures write at once.
constexpr int GuardWidth = 9;
constexpr QRgb GuardPixel = 0xFFABCDEF;

// The first guard pixel that changed, as text, or nothing.
std::string FirstGuardChanged(const QImage &Image, const QRect &Inside)
{
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (!Inside.contains(X, Y) && Image.pixel(X, Y) != GuardPixel)
                return "guard pixel " + std::to_string(X) + "," + std::to_string(Y);
    return {};
}

int Between(std::mt19937 &Random, int Low, int High)
{
    return std::uniform_int_distribution(Low, High)(Random);
}

// Figures that Make gives for an image Width x Height, painted by every set against the image
// with its guards, at every width from 1 to 40 and a few heights and seeds; each seed's random
// numbers start at Seed * SeedFactor + Width.
void ExpectGuardsAtEveryWidth(
    unsigned SeedFactor,
    const std::function<TFigureList(std::mt19937 &, int Width, int Height, unsigned Seed)> &Make)
{
    for (int Width = 1; Width <= 40; ++Width) {
        for (const int Height : {1, 3, 17}) {
            const TPlainTarget Target{QSize(Width + 2 * GuardWidth, Height + 2 * GuardWidth),
                                      QPoint(GuardWidth, GuardWidth), QRect(0, 0, Width, Height),
                                      GuardPixel};
            const QRect Inside = Target.Clip.translated(Target.Origin);
            for (unsigned Seed = 1; Seed <= 6; ++Seed) {
                std::mt19937 Random(Seed * SeedFactor + static_cast<unsigned>(Width));
                const TFigureList Figures = Make(Random, Width, Height, Seed);
                const QImage Plain = PaintPlain(Figures, Target);
                for (const TKernelSet Set : AllSets) {
                    if (!HasKernels(Set))
                        continue;
                    const TKernelChoice Choice(Set);
                    const QImage Painted = PaintBatched(Figures, Target);
                    const std::string Where = "width " + std::to_string(Width) + ", height " +
                                              std::to_string(Height) + ", seed " +
                                              std::to_string(Seed) + ", " + NameOf(Set);
                    ASSERT_EQ(FirstGuardChanged(Painted, Inside), "") << Where;
                    ASSERT_EQ(ImageDifference(Painted, Plain), "") << Where;
                }
            }
        }
    }
}

TEST(RasterGuardTest, NoWriteLeavesTheClipAtAnyWidth)
{
    ExpectGuardsAtEveryWidth(41, [](std::mt19937 &Random, int Width, int Height, unsigned Seed) {
        // Nested figures from a box a little larger or smaller than the image, and figures of
        // every kind reaching out of it.
        const TRect Box{Between(Random, -8, 2), Between(Random, -8, 2),
                        Width + Between(Random, -2, 8), Height + Between(Random, -2, 8)};
        return Seed % 2 == 0 ? Nested(Random, Box, 30, Seed % 4 == 0, 0)
                             : Scattered(Random, 12,
                                         {TPlainFigure::Box, TPlainFigure::Frame,
                                          TPlainFigure::Round, TPlainFigure::Polygon},
                                         QSize(Width, Height));
    });
}

// Bands as a gradient cuts them write stores of a fixed width that run on into the next band:
// none may run past the last band of a row.
TEST(RasterGuardTest, BandsStayInsideTheClipAtAnyWidth)
{
    ExpectGuardsAtEveryWidth(37, [](std::mt19937 &Random, int Width, int Height, unsigned Seed) {
        // Bands across the image, across a box reaching out of it, or across one inside it.
        const int Out = Seed % 3 == 0 ? Between(Random, -3, 0) : Between(Random, 0, 8);
        const TRect Box{-Out, -Out, Width + Out, Height + Out};
        return Seed % 3 == 1 ? BorderBands(Random, Box, false, 7, 17)
                             : BorderBands(Random, Box, Seed % 2 == 0);
    });
}

} // namespace

// The copy that bypasses the caches, at every alignment of its ends and every length around its
// blocks of sixteen pixels, writes exactly the pixels a plain copy does and none beside them.
TEST(RasterGuardTest, StreamedCopiesWriteTheirPixelsAndNoOthers)
{
    constexpr int Longest = 80;
    std::vector<QRgb> Source(Longest + 8);
    for (std::size_t I = 0; I < Source.size(); ++I)
        Source[I] = 0xFF000000u | static_cast<QRgb>(I * 0x010203u);
    for (int Start = 0; Start < 8; ++Start)
        for (int Count = 0; Count <= Longest; ++Count) {
            alignas(64) std::array<QRgb, Longest + 2 * GuardWidth + 8> Dest;
            Dest.fill(GuardPixel);
            const int At = GuardWidth + Start;
            StreamPixels(Dest.data() + At, Source.data() + Start, Count);
            StreamFence();
            for (int X = 0; X < static_cast<int>(Dest.size()); ++X) {
                const bool Inside = X >= At && X < At + Count;
                ASSERT_EQ(Dest[static_cast<std::size_t>(X)],
                          Inside ? Source[static_cast<std::size_t>(X - At + Start)] : GuardPixel)
                    << "start " << Start << ", count " << Count << ", pixel " << X;
            }
        }
}
