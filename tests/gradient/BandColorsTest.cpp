// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "BandColors.h"
#include "Palette_p.h"

#include <gtest/gtest.h>

using namespace Orvel::Internal;

using Orvel::ColorToRGB;
using Orvel::CreatePalette;
using Orvel::HPALETTE;
using Orvel::LOGPALETTE;
using Orvel::PaletteVersion;
using Orvel::RGB;
using Orvel::Internal::LivePaletteCount;

TEST(BlendChannelTest, CountsFromTheColor2End)
{
    EXPECT_EQ(BlendChannel(255, 0, 50, 50), 255); // I = N gives A
    EXPECT_EQ(BlendChannel(255, 0, 50, 0), 0);    // I = 0 gives B
    EXPECT_EQ(BlendChannel(255, 0, 50, 1), 5);    // 0 - Round(-255 / 50)
    EXPECT_EQ(BlendChannel(255, 0, 50, 49), 250);
    EXPECT_EQ(BlendChannel(77, 9, 0, 0), 77); // no steps: A
}

TEST(BlendChannelTest, RoundsTiesToEven)
{
    // 5 - Round(2.5): rounding half up would give 2.
    EXPECT_EQ(BlendChannel(0, 5, 2, 1), 3);
    // Here 0 - Round(-127.5) is a tie and goes to -128; the next two, -63.75 and -191.25, simply
    // go to the nearest.
    EXPECT_EQ(BlendChannel(255, 0, 2, 1), 128);
    EXPECT_EQ(BlendChannel(255, 0, 4, 1), 64);
    EXPECT_EQ(BlendChannel(255, 0, 4, 3), 191);
}

TEST(BlendChannelTest, StaysBetweenTheEnds)
{
    // Steps of 15 and 17 both land on 0 and 255, so rising, falling and full-range blends are all
    // tried.
    for (int A = 0; A < 256; A += 15)
        for (int B = 0; B < 256; B += 17)
            for (int N = 1; N < 256; N += 23)
                for (int I = 0; I <= N; ++I) {
                    const int C = BlendChannel(A, B, N, I);
                    EXPECT_GE(C, std::min(A, B));
                    EXPECT_LE(C, std::max(A, B));
                }
}

TEST(BandColorTest, PlainOrPaletteRelative)
{
    // The values are pairs for red, green and blue, each with the first colour's value before the
    // second's.
    const TBandChannels Channels{0x11, 0x21, 0x12, 0x22, 0x13, 0x23};
    EXPECT_EQ(BandColor(Channels, 0, 0, true), 0x131211);
    EXPECT_EQ(BandColor(Channels, 1, 0, true), 0x232221);
    EXPECT_EQ(BandColor(Channels, 0, 0, false), 0x02131211);
    EXPECT_EQ(BandColor(Channels, 1, 0, false), 0x02232221);
}

TEST(SplitColorTest, TakesTheThreeLowBytesOfTheResolvedColour)
{
    std::uint8_t R, G, B;
    SplitColor(R, G, B, 0x02332211);
    EXPECT_EQ(R, 0x11);
    EXPECT_EQ(G, 0x22);
    EXPECT_EQ(B, 0x33);
    SplitColor(R, G, B, clWindow);
    EXPECT_EQ(RGB(R, G, B), static_cast<std::uint32_t>(ColorToRGB(clWindow)) & 0xFFFFFF);
}

TEST(ReleasePaletteTest, DeletesAndClears)
{
    LOGPALETTE Record{PaletteVersion, 1, {}};
    SetPaletteEntry(Record.palPalEntry[0], 1, 2, 3);
    HPALETTE Palette = CreatePalette(&Record);
    // Counted after the creation, so palettes that were already alive do not affect the
    // comparison.
    const std::size_t Live = LivePaletteCount();
    ReleasePalette(Palette);
    EXPECT_EQ(Palette, nullptr);
    EXPECT_EQ(LivePaletteCount(), Live - 1);
    ReleasePalette(Palette); // nothing left to release
    EXPECT_EQ(LivePaletteCount(), Live - 1);
}
