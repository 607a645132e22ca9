// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Palette_p.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

using Orvel::CreatePalette;
using Orvel::DeleteObject;
using Orvel::GetPaletteEntries;
using Orvel::HPALETTE;
using Orvel::LOGPALETTE;
using Orvel::MaxPaletteEntries;
using Orvel::PALETTEENTRY;
using Orvel::PaletteRGB;
using Orvel::PaletteVersion;
using Orvel::RealizePalette;
using Orvel::RGB;
using Orvel::SelectPalette;
using Orvel::Internal::LivePaletteCount;
using Orvel::Internal::SetCreatePaletteFails;

namespace {

LOGPALETTE Record(std::uint16_t Count, std::uint16_t Version = PaletteVersion)
{
    LOGPALETTE Result{};
    Result.palVersion = Version;
    Result.palNumEntries = Count;
    // Every slot is filled whatever Count says, so a count beyond the limit can be tried without
    // writing outside the array. Entry 100 is (100, 44, 155), because 300 wraps to 44 in a byte.
    for (unsigned I = 0; I < MaxPaletteEntries; ++I)
        Result.palPalEntry[I] = {static_cast<std::uint8_t>(I), static_cast<std::uint8_t>(I * 3),
                                 static_cast<std::uint8_t>(255 - I), 0};
    return Result;
}

// Makes CreatePalette fail for the length of a scope.
class TFailingCreation {
public:
    TFailingCreation() { SetCreatePaletteFails(true); }
    ~TFailingCreation() { SetCreatePaletteFails(false); }
    // A copy would switch the failure off when it was destroyed, while the first object was still
    // in scope.
    TFailingCreation(const TFailingCreation &) = delete;
    TFailingCreation &operator=(const TFailingCreation &) = delete;
};

// Checks that a test leaves no handle behind.
class PaletteTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(LivePaletteCount(), FLiveBefore); }
    // Taken when the fixture is constructed, which GoogleTest does afresh for each test, so the
    // checks are relative and need no count of zero to start from.
    const std::size_t FLiveBefore = LivePaletteCount();
};

struct TBadRecord {
    std::uint16_t Version;
    std::uint16_t Count;
};

class BadRecordTest : public PaletteTest, public ::testing::WithParamInterface<TBadRecord> {};

} // namespace

TEST_F(PaletteTest, ColourForms)
{
    // Red sits in the lowest byte and blue in the third, so the arguments appear reversed in the
    // hex value. PaletteRGB differs only by the 0x02 in the top byte.
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412u);
    EXPECT_EQ(PaletteRGB(0x12, 0x34, 0x56), 0x02563412u);
}

TEST_P(BadRecordTest, IsRejectedWithoutAHandle)
{
    const LOGPALETTE Bad = Record(GetParam().Count, GetParam().Version);
    EXPECT_EQ(CreatePalette(&Bad), nullptr);
    EXPECT_EQ(LivePaletteCount(), FLiveBefore);
}

// The first three vary the count, with 0 and 257 just outside the 1 to 256 that
// LiveCountFollowsCreateAndDelete accepts. The last two keep a count of 4 and change the version.
INSTANTIATE_TEST_SUITE_P(Records, BadRecordTest,
                         ::testing::Values(TBadRecord{0x0300, 0}, TBadRecord{0x0300, 257},
                                           TBadRecord{0x0300, 0xFFFF}, TBadRecord{0x0200, 4},
                                           TBadRecord{0, 4}));

TEST_F(PaletteTest, NullRecordIsRejected)
{
    EXPECT_EQ(CreatePalette(nullptr), nullptr);
}

TEST_F(PaletteTest, LiveCountFollowsCreateAndDelete)
{
    const LOGPALETTE One = Record(1), Full = Record(256);
    std::vector<HPALETTE> Handles;
    for (const LOGPALETTE *R : {&One, &Full, &One}) {
        Handles.push_back(CreatePalette(R));
        ASSERT_NE(Handles.back(), nullptr);
        EXPECT_EQ(LivePaletteCount(), FLiveBefore + Handles.size());
    }
    // Both came from the record One, so equal contents must still give separate handles.
    EXPECT_NE(Handles[0], Handles[2]);
    for (std::size_t I = 0; I < Handles.size(); ++I) {
        EXPECT_TRUE(DeleteObject(Handles[I]));
        EXPECT_EQ(LivePaletteCount(), FLiveBefore + Handles.size() - I - 1);
    }
}

TEST_F(PaletteTest, DeleteRefusesUnknownAndDeletedHandles)
{
    const LOGPALETTE R = Record(4);
    const HPALETTE Palette = CreatePalette(&R);
    ASSERT_NE(Palette, nullptr);
    int NotAPalette = 0;
    EXPECT_FALSE(DeleteObject(nullptr));
    // A pointer that is not null but never came from CreatePalette, so a null check alone would
    // not be enough to refuse it.
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HPALETTE>(&NotAPalette)));
    EXPECT_EQ(LivePaletteCount(), FLiveBefore + 1);
    EXPECT_TRUE(DeleteObject(Palette));
    EXPECT_FALSE(DeleteObject(Palette));
    EXPECT_EQ(LivePaletteCount(), FLiveBefore);
}

TEST_F(PaletteTest, CreationCanBeMadeToFail)
{
    const LOGPALETTE R = Record(16);
    {
        // The inner scope ends the failure before the second CreatePalette, which must then work
        // with the same record.
        const TFailingCreation Failing;
        EXPECT_EQ(CreatePalette(&R), nullptr);
        EXPECT_EQ(LivePaletteCount(), FLiveBefore);
    }
    const HPALETTE Palette = CreatePalette(&R);
    EXPECT_NE(Palette, nullptr);
    EXPECT_TRUE(DeleteObject(Palette));
}

TEST_F(PaletteTest, SelectReturnsThePreviousPaletteAndRealizeCountsEntries)
{
    const LOGPALETTE Small = Record(3), Large = Record(200);
    const HPALETTE A = CreatePalette(&Small);
    const HPALETTE B = CreatePalette(&Large);
    TDeviceContext Dc;
    EXPECT_EQ(RealizePalette(&Dc), 0u);
    EXPECT_EQ(SelectPalette(&Dc, A, true), nullptr);
    EXPECT_EQ(RealizePalette(&Dc), 3u);
    EXPECT_EQ(SelectPalette(&Dc, B, false), A);
    EXPECT_EQ(RealizePalette(&Dc), 200u);
    EXPECT_EQ(SelectPalette(&Dc, nullptr, false), B);
    EXPECT_EQ(Dc.SelectedPalette(), nullptr);
    EXPECT_EQ(SelectPalette(nullptr, A, false), nullptr);
    EXPECT_EQ(RealizePalette(nullptr), 0u);

    // A palette deleted while selected is no longer realised.
    SelectPalette(&Dc, A, false);
    EXPECT_TRUE(DeleteObject(A));
    EXPECT_EQ(RealizePalette(&Dc), 0u);
    EXPECT_TRUE(DeleteObject(B));
}

struct TEntriesCase {
    unsigned Start;
    unsigned Count;
    unsigned Copied;
};

class EntriesTest : public PaletteTest, public ::testing::WithParamInterface<TEntriesCase> {};

TEST_P(EntriesTest, CopiesOnlyWhatThePaletteHolds)
{
    const TEntriesCase Case = GetParam();
    const LOGPALETTE R = Record(5);
    const HPALETTE Palette = CreatePalette(&R);
    ASSERT_NE(Palette, nullptr);
    // The filler has peFlags 1 while Record sets 0, so an entry that was written can't be mistaken
    // for one left alone.
    std::vector<PALETTEENTRY> Out(8, PALETTEENTRY{1, 1, 1, 1});
    EXPECT_EQ(GetPaletteEntries(Palette, Case.Start, Case.Count, Out.data()), Case.Copied);
    for (unsigned I = 0; I < Out.size(); ++I) {
        // For the case {3, 8, 2}, Out[0] and Out[1] must hold entries 3 and 4, and the other six
        // keep the filler.
        const PALETTEENTRY Expected =
            I < Case.Copied ? R.palPalEntry[Case.Start + I] : PALETTEENTRY{1, 1, 1, 1};
        EXPECT_EQ(Out[I].peRed, Expected.peRed) << I;
        EXPECT_EQ(Out[I].peGreen, Expected.peGreen) << I;
        EXPECT_EQ(Out[I].peBlue, Expected.peBlue) << I;
        EXPECT_EQ(Out[I].peFlags, Expected.peFlags) << I;
    }
    EXPECT_TRUE(DeleteObject(Palette));
}

// The last two cases would wrap if Start and Count were added in 32 bits: UINT_MAX + 3 gives 2,
// and 2 + UINT_MAX gives 1. A check on that sum would wrongly take both ranges as lying within the
// five entries.
INSTANTIATE_TEST_SUITE_P(Ranges, EntriesTest,
                         ::testing::Values(TEntriesCase{0, 5, 5}, TEntriesCase{0, 8, 5},
                                           TEntriesCase{3, 8, 2}, TEntriesCase{4, 1, 1},
                                           TEntriesCase{1, 2, 2}, TEntriesCase{0, 0, 0},
                                           TEntriesCase{5, 1, 0}, TEntriesCase{UINT_MAX, 3, 0},
                                           TEntriesCase{2, UINT_MAX, 3}));

TEST_F(PaletteTest, EntriesOfUnknownHandleOrIntoNothingAreNone)
{
    const LOGPALETTE R = Record(5);
    const HPALETTE Palette = CreatePalette(&R);
    PALETTEENTRY Out[5]{};
    EXPECT_EQ(GetPaletteEntries(Palette, 0, 5, nullptr), 0u);
    EXPECT_TRUE(DeleteObject(Palette));
    // The handle keeps its old value after deletion, so this asks for a palette that is no longer
    // live.
    EXPECT_EQ(GetPaletteEntries(Palette, 0, 5, Out), 0u);
    EXPECT_EQ(GetPaletteEntries(nullptr, 0, 5, Out), 0u);
}
