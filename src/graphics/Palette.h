// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Colors.h"
#include "OrvelExport.h"

#include <cstddef>
#include <cstdint>
#include <memory>

/// \file Palette.h
/// Logical palettes, in the shape of the classic graphics interface: a palette is built from a
/// LOGPALETTE record, handed out as an HPALETTE handle, selected into a device context while
/// drawing and deleted by its owner.
///
/// The functions may be called from any thread at once: a handle is checked and used under one
/// lock, so a handle another thread has deleted is refused, never read. A device context, like a
/// QPainter, is used by one thread at a time.

namespace Orvel {

/// One colour of a logical palette.
struct PALETTEENTRY {
    std::uint8_t peRed;   ///< red, 0..255
    std::uint8_t peGreen; ///< green, 0..255
    std::uint8_t peBlue;  ///< blue, 0..255
    std::uint8_t peFlags; ///< how the entry is used; 0 for a plain entry
};

/// The only version of LOGPALETTE that CreatePalette accepts.
inline constexpr std::uint16_t PaletteVersion = 0x0300;
/// The most entries a logical palette holds.
inline constexpr std::size_t MaxPaletteEntries = 256;

/// The record a logical palette is built from: version, entry count, then the entries; 4 + 4 x
/// count bytes are meaningful.
struct LOGPALETTE {
    std::uint16_t palVersion;                    ///< PaletteVersion
    std::uint16_t palNumEntries;                 ///< the number of entries used, 1..256
    PALETTEENTRY palPalEntry[MaxPaletteEntries]; ///< the entries; the first palNumEntries count
};
static_assert(sizeof(PALETTEENTRY) == 4);
static_assert(offsetof(LOGPALETTE, palNumEntries) == 2);
static_assert(offsetof(LOGPALETTE, palPalEntry) == 4);

struct TPaletteObject;
/// A logical palette's handle, made by CreatePalette and deleted with DeleteObject; nullptr is
/// no palette.
using HPALETTE = TPaletteObject *;

} // namespace Orvel

struct TDeviceContextPrivate;

/// A device context remembers the palette selected into it. Canvases are device contexts; a
/// recording canvas overrides the hooks to log palette traffic.
class ORVEL_EXPORT TDeviceContext {
public:
    /// A context with no palette selected.
    TDeviceContext();
    /// Does not delete the selected palette: its owner does.
    virtual ~TDeviceContext();
    /// Not copyable: a context is one drawing surface's state.
    TDeviceContext(const TDeviceContext &) = delete;
    /// Not copyable.
    TDeviceContext &operator=(const TDeviceContext &) = delete;

    /// The palette SelectPalette put in last, nullptr for none.
    [[nodiscard]] Orvel::HPALETTE SelectedPalette() const noexcept;

    /// Called by Orvel::SelectPalette after the palette is selected; does nothing here.
    virtual void PaletteSelected(Orvel::HPALETTE, bool /*ForceBackground*/) {}
    /// Called by Orvel::RealizePalette for the selected palette; does nothing here.
    virtual void PaletteRealized(Orvel::HPALETTE) {}

protected:
    /// For derived classes of the library, whose private part extends this one's: the context
    /// owns Data.
    explicit TDeviceContext(std::unique_ptr<TDeviceContextPrivate> Data);
    /// The same with a private part that the derived object keeps in itself, in a base listed
    /// ahead of this one so that it is made before and destroyed after it. Spares an allocation
    /// for contexts made at every paint.
    explicit TDeviceContext(TDeviceContextPrivate &Data) noexcept;

private:
    friend struct TDeviceContextPrivate;

    TDeviceContextPrivate *const d;

    // Doxygen 1.9.8 gives the namespace members that follow a class in its header the access of
    // the class's last section, and leaves them out of the reference as private: the marker
    // below ends the class on a public section for it.
    /// \publicsection
};

namespace Orvel {

/// A device context's handle, as the palette functions take it; TCanvas::Handle() gives one.
using HDC = TDeviceContext *;

/// A plain RGB colour value: red + green x 256 + blue x 65536.
[[nodiscard]] constexpr std::uint32_t RGB(std::uint8_t Red, std::uint8_t Green,
                                          std::uint8_t Blue) noexcept
{
    return static_cast<std::uint32_t>(TColor::FromRgb(Red, Green, Blue));
}

/// The flag of a palette-relative colour (PaletteRGB); the colour is drawn by its RGB part.
inline constexpr std::uint32_t PaletteRelativeFlag = 0x02000000u;

/// The same colour as RGB(), drawn with the nearest entry of the selected palette on palette
/// devices.
[[nodiscard]] constexpr std::uint32_t PaletteRGB(std::uint8_t Red, std::uint8_t Green,
                                                 std::uint8_t Blue) noexcept
{
    return PaletteRelativeFlag | RGB(Red, Green, Blue);
}

/// Returns a new handle, or nullptr when the record is malformed (version other than 0x0300,
/// count outside 1..256) or when the system has no handle left.
[[nodiscard]] ORVEL_EXPORT HPALETTE CreatePalette(const LOGPALETTE *Record);

/// Deletes a handle made by CreatePalette. Unknown and null handles are refused with false.
ORVEL_EXPORT bool DeleteObject(HPALETTE Palette);

/// Selects Palette into Dc and returns the palette selected before (nullptr for none).
ORVEL_EXPORT HPALETTE SelectPalette(HDC Dc, HPALETTE Palette, bool ForceBackground);

/// Maps the selected palette's entries onto the device; returns how many were mapped.
ORVEL_EXPORT unsigned RealizePalette(HDC Dc);

/// Copies up to Count entries from Start into Entries; returns how many were copied
/// (0 for an unknown handle).
ORVEL_EXPORT unsigned GetPaletteEntries(HPALETTE Palette, unsigned Start, unsigned Count,
                                        PALETTEENTRY *Entries);

} // namespace Orvel
