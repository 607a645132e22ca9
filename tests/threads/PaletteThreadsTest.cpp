// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Palette_p.h"
#include "Workers.h"

#include <array>
#include <atomic>
#include <gtest/gtest.h>

// The palette calls, as an application of the classic interface writes them.
using namespace Orvel;
using Orvel::Internal::CreatedPaletteCount;
using Orvel::Internal::LivePaletteCount;

// Eight threads each make palettes of their own, read them back, select and realise them and
// delete them, in batches so that many handles are live at once: every call answers for its own
// palette as it would on one thread, and the bookkeeping of live handles ends where it began.
TEST(PaletteThreadsTest, PalettesMadeAndDeletedFromEightThreads)
{
    constexpr int Rounds = 400;
    constexpr int Batch = 16;
    const std::size_t LiveBefore = LivePaletteCount();
    const std::size_t CreatedBefore = CreatedPaletteCount();
    std::atomic<int> Wrong{0};
    RunTogether(ThreadCount, [&](int Thread) {
        LOGPALETTE Record{};
        Record.palVersion = PaletteVersion;
        for (int Round = 0; Round < Rounds; ++Round) {
            std::array<HPALETTE, Batch> Palettes{};
            for (int I = 0; I < Batch; ++I) {
                Record.palNumEntries = static_cast<std::uint16_t>(1 + I);
                Record.palPalEntry[0] = {static_cast<std::uint8_t>(Thread),
                                         static_cast<std::uint8_t>(I), 0, 0};
                Palettes[I] = CreatePalette(&Record);
                Wrong += Palettes[I] == nullptr;
            }
            TDeviceContext Dc;
            for (int I = 0; I < Batch; ++I) {
                PALETTEENTRY First{};
                Wrong += GetPaletteEntries(Palettes[I], 0, 1, &First) != 1 ||
                         First.peRed != Thread || First.peGreen != I;
                SelectPalette(&Dc, Palettes[I], false);
                Wrong += RealizePalette(&Dc) != static_cast<unsigned>(1 + I);
            }
            SelectPalette(&Dc, nullptr, false);
            for (const HPALETTE Palette : Palettes)
                Wrong += !DeleteObject(Palette);
        }
    });
    EXPECT_EQ(Wrong, 0);
    EXPECT_EQ(LivePaletteCount(), LiveBefore);
    EXPECT_EQ(CreatedPaletteCount() - CreatedBefore, std::size_t{ThreadCount} * Rounds * Batch);
}
