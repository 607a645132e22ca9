// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Palette_p.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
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

// The handles made and not yet deleted, and the lock every look at them takes: a handle is
// checked and used, or checked and deleted, under one hold of the lock, so that a palette
// another thread deletes is never read after it is gone, and any thread may make, read and
// delete palettes at once.
struct TLiveHandles {
    std::mutex Lock;
    std::unordered_set<HPALETTE> Handles;
};

TLiveHandles &Live()
{
    static TLiveHandles Handles;
    return Handles;
}

std::atomic<bool> CreationFails = false;
std::atomic<std::size_t> Created = 0;

// Under the lock.
bool IsLive(const TLiveHandles &Handles, HPALETTE Palette)
{
    return Palette != nullptr && Handles.Handles.count(Palette) != 0;
}

} // namespace

HPALETTE CreatePalette(const LOGPALETTE *Record)
{
    if (CreationFails || Record == nullptr || Record->palVersion != PaletteVersion ||
        Record->palNumEntries == 0 || Record->palNumEntries > MaxPaletteEntries)
        return nullptr;
    auto Palette = std::make_unique<TPaletteObject>(
        TPaletteObject{{Record->palPalEntry, Record->palPalEntry + Record->palNumEntries}});
    TLiveHandles &Handles = Live();
    {
        const std::lock_guard Hold(Handles.Lock);
        Handles.Handles.insert(Palette.get());
    }
    ++Created;
    return Palette.release();
}

bool DeleteObject(HPALETTE Palette)
{
    TLiveHandles &Handles = Live();
    {
        const std::lock_guard Hold(Handles.Lock);
        if (!IsLive(Handles, Palette))
            return false;
        Handles.Handles.erase(Palette);
    }
    // No other call reaches it now: it is no longer live.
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
    const HPALETTE Selected = Dc->SelectedPalette();
    Dc->PaletteRealized(Selected);
    TLiveHandles &Handles = Live();
    const std::lock_guard Hold(Handles.Lock);
    return IsLive(Handles, Selected) ? static_cast<unsigned>(Selected->Entries.size()) : 0;
}

unsigned GetPaletteEntries(HPALETTE Palette, unsigned Start, unsigned Count, PALETTEENTRY *Entries)
{
    if (Entries == nullptr)
        return 0;
    TLiveHandles &Handles = Live();
    const std::lock_guard Hold(Handles.Lock);
    if (!IsLive(Handles, Palette) || Start >= Palette->Entries.size())
        return 0;
    const auto Copied = std::min<std::size_t>(Count, Palette->Entries.size() - Start);
    std::copy_n(Palette->Entries.begin() + Start, Copied, Entries);
    return static_cast<unsigned>(Copied);
}

namespace Internal {

std::size_t LivePaletteCount()
{
    TLiveHandles &Handles = Live();
    const std::lock_guard Hold(Handles.Lock);
    return Handles.Handles.size();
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
