#include "Palette_p.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

TDeviceContext::TDeviceContext() : TDeviceContext(std::make_unique<TDeviceContextPrivate>()) {}

TDeviceContext::TDeviceContext(std::unique_ptr<TDeviceContextPrivate> Data) : d(Data.release())
{
    d->Owned = true;
}

TDeviceContext::TDeviceContext(TDeviceContextPrivate &Data) noexcept : d(&Data) {}

TDeviceContext::~TDeviceContext()
{
    if (d->Owned)
        delete d;
}

Orvel::HPALETTE TDeviceContext::SelectedPalette() const noexcept
{
    return d->SelectedPalette;
}

namespace Orvel {

struct TPaletteObject {
    std::vector<PALETTEENTRY> Entries;
};

namespace {

std::unordered_set<HPALETTE> &LiveHandles()
{
    static std::unordered_set<HPALETTE> Handles;
    return Handles;
}

bool CreationFails = false;
std::size_t Created = 0;

bool IsLive(HPALETTE Palette)
{
    return Palette != nullptr && LiveHandles().count(Palette) != 0;
}

} // namespace

HPALETTE CreatePalette(const LOGPALETTE *Record)
{
    if (CreationFails || Record == nullptr || Record->palVersion != PaletteVersion ||
        Record->palNumEntries == 0 || Record->palNumEntries > MaxPaletteEntries)
        return nullptr;
    auto *Palette =
        new TPaletteObject{{Record->palPalEntry, Record->palPalEntry + Record->palNumEntries}};
    LiveHandles().insert(Palette);
    ++Created;
    return Palette;
}

bool DeleteObject(HPALETTE Palette)
{
    if (!IsLive(Palette))
        return false;
    LiveHandles().erase(Palette);
    delete Palette;
    return true;
}

HPALETTE SelectPalette(HDC Dc, HPALETTE Palette, bool ForceBackground)
{
    if (Dc == nullptr)
        return nullptr;
    HPALETTE &Selected = TDeviceContextPrivate::Of(*Dc).SelectedPalette;
    const HPALETTE Previous = std::exchange(Selected, Palette);
    Dc->PaletteSelected(Palette, ForceBackground);
    return Previous;
}

unsigned RealizePalette(HDC Dc)
{
    if (Dc == nullptr)
        return 0;
    Dc->PaletteRealized(Dc->SelectedPalette());
    return IsLive(Dc->SelectedPalette())
               ? static_cast<unsigned>(Dc->SelectedPalette()->Entries.size())
               : 0;
}

unsigned GetPaletteEntries(HPALETTE Palette, unsigned Start, unsigned Count, PALETTEENTRY *Entries)
{
    if (!IsLive(Palette) || Entries == nullptr || Start >= Palette->Entries.size())
        return 0;
    const auto Copied = std::min<std::size_t>(Count, Palette->Entries.size() - Start);
    std::copy_n(Palette->Entries.begin() + Start, Copied, Entries);
    return static_cast<unsigned>(Copied);
}

namespace Internal {

std::size_t LivePaletteCount()
{
    return LiveHandles().size();
}

std::size_t CreatedPaletteCount()
{
    return Created;
}

void SetCreatePaletteFails(bool Fails)
{
    CreationFails = Fails;
}

} // namespace Internal

} // namespace Orvel
