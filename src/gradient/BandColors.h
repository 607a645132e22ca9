// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AutotestExport_p.h"
#include "Colors.h"
#include "Palette.h"

#include <cstdint>

namespace Orvel::Internal {

// The channels of the colour after resolving system colours: red the lowest byte.
ORVEL_AUTOTEST_EXPORT void SplitColor(std::uint8_t &Red, std::uint8_t &Green, std::uint8_t &Blue,
                                      TColor Color);

// One channel of a band: B - Round((B - A) x I / N), taken modulo 256; A when N is 0.
// I counts from the B end: I = 0 gives B, I = N gives A.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT std::uint8_t BlendChannel(std::uint8_t A, std::uint8_t B,
                                                              std::uint8_t N, std::uint8_t I);

// The six channels of the two end colours.
struct TBandChannels {
    std::uint8_t Red1, Red2, Green1, Green2, Blue1, Blue2;
};

// A band's colour: plain RGB when Plain is true, palette-relative otherwise.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT TColor BandColor(const TBandChannels &Channels, std::uint8_t N,
                                                     std::uint8_t I, bool Plain);

ORVEL_AUTOTEST_EXPORT void SetPaletteEntry(Orvel::PALETTEENTRY &Entry, std::uint8_t Red,
                                           std::uint8_t Green, std::uint8_t Blue);

// Deletes the palette if there is one and leaves the handle at nullptr.
ORVEL_AUTOTEST_EXPORT void ReleasePalette(Orvel::HPALETTE &Palette);

} // namespace Orvel::Internal
