// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "BandColors.h"

#include "GradientPlan.h"

using Orvel::ColorToRGB;
using Orvel::DeleteObject;
using Orvel::HPALETTE;
using Orvel::PALETTEENTRY;
using Orvel::PaletteRGB;
using Orvel::RGB;

namespace Orvel::Internal {

void SplitColor(std::uint8_t &Red, std::uint8_t &Green, std::uint8_t &Blue, TColor Color)
{
    const TColor Rgb = ColorToRGB(Color);
    Red = Rgb.Red();
    Green = Rgb.Green();
    Blue = Rgb.Blue();
}

std::uint8_t BlendChannel(std::uint8_t A, std::uint8_t B, std::uint8_t N, std::uint8_t I)
{
    if (N == 0)
        return A;
    const int Difference = B - A;
    return static_cast<std::uint8_t>(B - RoundQuotient(Difference * I, N));
}

TColor BandColor(const TBandChannels &C, std::uint8_t N, std::uint8_t I, bool Plain)
{
    // N = 0 yields the first colour unblended; N = 1 with I = 0 yields the second.
    const std::uint8_t Red = BlendChannel(C.Red1, C.Red2, N, I);
    const std::uint8_t Green = BlendChannel(C.Green1, C.Green2, N, I);
    const std::uint8_t Blue = BlendChannel(C.Blue1, C.Blue2, N, I);
    return static_cast<TColor>(Plain ? RGB(Red, Green, Blue) : PaletteRGB(Red, Green, Blue));
}

void SetPaletteEntry(PALETTEENTRY &Entry, std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    Entry = {Red, Green, Blue, 0};
}

void ReleasePalette(HPALETTE &Palette)
{
    if (Palette != nullptr) {
        DeleteObject(Palette);
        // A repeated release then deletes nothing.
        Palette = nullptr;
    }
}

} // namespace Orvel::Internal
