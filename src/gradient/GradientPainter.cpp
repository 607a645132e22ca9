// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientPainter.h"

#include "BandColors.h"
#include "FillPrimitives.h"
#include "GradientPlan.h"

#include <QPalette>
#include <algorithm>

using Orvel::CreatePalette;
using Orvel::HDC;
using Orvel::HPALETTE;
using Orvel::LOGPALETTE;
using Orvel::PaletteVersion;
using Orvel::RealizePalette;
using Orvel::SelectPalette;
using namespace Orvel::Internal;

namespace {

// Selects and realises a palette for the length of a paint and puts the previous one back,
// without realising it, however the paint ends.
class TPaletteSelection {
public:
    TPaletteSelection(HDC Dc, HPALETTE Palette) : FDc(Dc)
    {
        if (Palette == nullptr)
            return;
        FOldPalette = SelectPalette(FDc, Palette, true);
        RealizePalette(FDc);
        FSelected = true;
    }
    ~TPaletteSelection()
    {
        if (FSelected)
            SelectPalette(FDc, FOldPalette, false);
    }
    TPaletteSelection(const TPaletteSelection &) = delete;
    TPaletteSelection &operator=(const TPaletteSelection &) = delete;

private:
    HDC FDc;
    HPALETTE FOldPalette = nullptr;
    bool FSelected = false;
};

TBandChannels ChannelsOf(const TGradientPlan &P)
{
    return {P.Red1, P.Red2, P.Green1, P.Green2, P.Blue1, P.Blue2};
}

// Draws the bands of one plan. Offsets count from the Color1 side (the outline, or the start
// of the sweep); every band of a bi-linear gradient is drawn again, mirrored, right after.
class TBandPainter {
public:
    TBandPainter(TCanvas &Canvas, const TGradientPlan &Plan, const TGradientProps &Props)
        : C(Canvas), P(Plan), G(Props), L(Plan.Area.Left), T(Plan.Area.Top), R(Plan.Area.Right),
          B(Plan.Area.Bottom), Mirrored(Props.Style == gtBiLinear), Layered(Canvas.KeepsOutlines())
    {
    }

    // Band 0 with Border1 in front of it: from the Color1 side to Offset.
    void FirstBand(std::int32_t Offset, TColor Colour)
    {
        if (Layered) {
            LayeredBand(0, Offset, Colour, true);
            return;
        }
        switch (P.Kind) {
        case pkConcentric:
            DrawRing(C, G.Shape, L, T, R, B, Offset, G.RoundFactor, Colour);
            break;
        case pkVertical:
            Rect(L, B - Offset, R, B, Colour);
            if (Mirrored)
                Rect(L, T, R, T + Offset, Colour);
            break;
        case pkHorizontal:
            Rect(L, T, L + Offset, B, Colour);
            if (Mirrored)
                Rect(R - Offset, T, R, B, Colour);
            break;
        case pkSlanted:
            Slant(1, Offset + P.StartTip, Colour);
            if (Mirrored)
                Slant(P.LastPos - Offset - P.EndTip + 1, P.LastPos, Colour);
            break;
        }
    }

    // An inner band from O to N.
    void Band(std::int32_t O, std::int32_t N, TColor Colour)
    {
        if (Layered) {
            LayeredBand(O, N, Colour, false);
            return;
        }
        switch (P.Kind) {
        case pkConcentric:
            DrawRing(C, G.Shape, L + O, T + O, R - O, B - O, N - O, G.RoundFactor, Colour);
            break;
        case pkVertical:
            Rect(L, B - N, R, B - O, Colour);
            if (Mirrored)
                Rect(L, T + O, R, T + N, Colour);
            break;
        case pkHorizontal:
            Rect(L + O, T, L + N, B, Colour);
            if (Mirrored)
                Rect(R - N, T, R - O, B, Colour);
            break;
        case pkSlanted:
            Slant(O + P.StartTip + 1, N + P.StartTip, Colour);
            if (Mirrored)
                Slant(P.LastPos - N - P.EndTip + 1, P.LastPos - O - P.EndTip, Colour);
            break;
        }
    }

    // Color2 from O to the far side, or to the mirror of O.
    void ClosingFill(std::int32_t O, TColor Colour)
    {
        const bool Linear = G.Style == gtLinear;
        switch (P.Kind) {
        case pkConcentric:
            FillShape(C, G.Shape, L + O, T + O, R - O, B - O, G.RoundFactor, Colour);
            break;
        case pkVertical:
            Rect(L, Linear ? T : T + O, R, B - O, Colour);
            break;
        case pkHorizontal:
            Rect(L + O, T, Linear ? R : R - O, B, Colour);
            break;
        case pkSlanted:
            Slant(O + P.StartTip + 1, Linear ? P.LastPos : P.LastPos - O - P.EndTip, Colour);
            break;
        }
    }

private:
    // The band from O to N on a canvas that keeps outlines: one shape from O on across
    // everything the later bands and the closing fill paint over, up to the far side or to the
    // mirror of O, so that each band lies under the next one instead of meeting it along an
    // edge; what shows of it is what the band paints on a raster canvas. A band that meets or
    // crosses its mirror is drawn as on a raster canvas. First is band 0, which takes the
    // sweep's tips.
    void LayeredBand(std::int32_t O, std::int32_t N, TColor Colour, bool First)
    {
        if (N <= O)
            return;
        switch (P.Kind) {
        case pkConcentric:
            FillShape(C, G.Shape, L + O, T + O, R - O, B - O, G.RoundFactor, Colour);
            break;
        case pkVertical:
            if (!Mirrored)
                Rect(L, T, R, B - O, Colour);
            else if (std::int64_t{T} + N <= std::int64_t{B} - N)
                Rect(L, T + O, R, B - O, Colour);
            else
                TwoRects(L, B - N, R, B - O, L, T + O, R, T + N, Colour);
            break;
        case pkHorizontal:
            if (!Mirrored)
                Rect(L + O, T, R, B, Colour);
            else if (std::int64_t{L} + N <= std::int64_t{R} - N)
                Rect(L + O, T, R - O, B, Colour);
            else
                TwoRects(L + O, T, L + N, B, R - N, T, R - O, B, Colour);
            break;
        case pkSlanted: {
            const std::int32_t From = First ? 1 : O + P.StartTip + 1, To = N + P.StartTip;
            const std::int32_t MirrorFrom = P.LastPos - N - P.EndTip + 1;
            const std::int32_t MirrorTo = First ? P.LastPos : P.LastPos - O - P.EndTip;
            if (!Mirrored)
                Slant(From, P.LastPos, Colour);
            else if (To < MirrorFrom)
                Slant(From, MirrorTo, Colour);
            else {
                Slant(From, To, Colour);
                Slant(MirrorFrom, MirrorTo, Colour);
            }
            break;
        }
        }
    }

    void Rect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
              TColor Colour)
    {
        FillShape(C, gsRectangle, Left, Top, Right, Bottom, 0, Colour);
    }

    // A band and its mirror.
    void TwoRects(std::int32_t L1, std::int32_t T1, std::int32_t R1, std::int32_t B1,
                  std::int32_t L2, std::int32_t T2, std::int32_t R2, std::int32_t B2, TColor Colour)
    {
        Rect(L1, T1, R1, B1, Colour);
        Rect(L2, T2, R2, B2, Colour);
    }

    void Slant(std::int32_t FromPos, std::int32_t ToPos, TColor Colour)
    {
        // An EndTip of -1 can carry a bi-linear closing fill one position past the end of the
        // sweep; there is nothing there to paint, and an edge beyond it lies outside the area.
        FillSlantedBand(C, L, T, R, B, P.CornerSpan, P.MiddleSpan, FromPos,
                        std::min(ToPos, P.LastPos), P.Tangent, Colour, P.HorzSweep, G.Angle);
    }

    TCanvas &C;
    const TGradientPlan &P;
    const TGradientProps &G;
    const std::int32_t L, T, R, B;
    const bool Mirrored;
    const bool Layered;
};

} // namespace

namespace Orvel::Internal {

HPALETTE CreateGradientPalette(const TGradientProps &Props, int Width, int Height,
                               const QPalette &SystemColors)
{
    if (Width <= 0 || Height <= 0 || Props.PaletteLock)
        return nullptr;
    TGradientPlan Plan;
    CalcGradientPlan(Props, Width, Height, Plan, SystemColors);

    std::uint16_t Count = Plan.GradSize > 0 ? Plan.Steps + 1 : 0;
    if (Plan.Border1Size > 0 && Count < 1)
        ++Count;
    if (Plan.Border2Size > 0 && Count < 2)
        ++Count;
    if (Count == 0)
        return nullptr;

    // The record has room for the largest palette, so it lives on the stack.
    LOGPALETTE Record;
    Record.palVersion = PaletteVersion;
    Record.palNumEntries = Count;
    SetPaletteEntry(Record.palPalEntry[0], Plan.Red1, Plan.Green1, Plan.Blue1);
    if (Count >= 2)
        SetPaletteEntry(Record.palPalEntry[1], Plan.Red2, Plan.Green2, Plan.Blue2);
    // Entries 2 to Steps hold the inner bands from the Color2 end backwards.
    for (int J = 1; J < Plan.Steps; ++J) {
        const auto I = static_cast<std::uint8_t>(J);
        SetPaletteEntry(Record.palPalEntry[J + 1],
                        BlendChannel(Plan.Red1, Plan.Red2, Plan.Steps, I),
                        BlendChannel(Plan.Green1, Plan.Green2, Plan.Steps, I),
                        BlendChannel(Plan.Blue1, Plan.Blue2, Plan.Steps, I));
    }
    return CreatePalette(&Record);
}

void PaintGradient(TCanvas &C, const TGradientProps &Props, int Width, int Height,
                   const QPalette &SystemColors, HPALETTE Palette)
{
    if (Width <= 0 || Height <= 0)
        return;
    TGradientPlan Plan;
    CalcGradientPlan(Props, Width, Height, Plan, SystemColors);
    const TPaletteSelection Selection(C.Handle(), Palette);

    C.SetBrushBitmap(nullptr);
    C.SetPenMode(pmCopy);
    if (Plan.Kind == pkSlanted) {
        C.SetPenWidth(1);
        C.SetPenStyle(psClear);
        C.SetBrushStyle(bsSolid);
    } else {
        // Every primitive that uses the pen sets its width and colour first.
        C.SetPenStyle(psInsideFrame);
    }

    const TBandChannels Channels = ChannelsOf(Plan);
    const bool Plain = Props.PaletteLock;
    TBandPainter Bands(C, Plan, Props);

    std::int32_t Share = BandShare(Plan.GradSize, Plan.Steps);
    Plan.GradSize -= Share;
    std::int32_t Offset = Share + Plan.Border1Size;
    TColor Colour = BandColor(Channels, 0, 0, Plain);
    if (Props.FillBackground)
        FillShape(C, gsRectangle, 0, 0, Width, Height, 0, Colour);
    else
        Bands.FirstBand(Offset, Colour);

    for (int I = Plan.Steps - 1; I >= 1; --I) {
        const auto Remaining = static_cast<std::uint8_t>(I);
        Share = BandShare(Plan.GradSize, Remaining);
        Plan.GradSize -= Share;
        Colour = BandColor(Channels, Plan.Steps, Remaining, Plain);
        Bands.Band(Offset, Offset + Share, Colour);
        Offset += Share;
    }

    Bands.ClosingFill(Offset, BandColor(Channels, 1, 0, Plain));
}

} // namespace Orvel::Internal
