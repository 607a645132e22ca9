// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The private part of a device context, and palette bookkeeping for tests and diagnostics. Not
// installed: applications see Palette.h only.

#include "AutotestExport_p.h"
#include "Palette.h"

#include <cstddef>

// The private part of a device context; a canvas's extends it.
struct TDeviceContextPrivate {
    virtual ~TDeviceContextPrivate() = default;

    [[nodiscard]] static TDeviceContextPrivate &Of(const TDeviceContext &Dc) noexcept
    {
        return *Dc.d;
    }

    Orvel::HPALETTE SelectedPalette = nullptr;
    // Deleted with the context; otherwise the derived object keeps it in itself.
    bool Owned = false;
};

namespace Orvel::Internal {

// Number of palette handles created and not yet deleted.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT std::size_t LivePaletteCount();

// Number of palette handles created since the program started.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT std::size_t CreatedPaletteCount();

// While set, every CreatePalette fails, as it does when the system runs out of handles.
ORVEL_AUTOTEST_EXPORT void SetCreatePaletteFails(bool Fails);

} // namespace Orvel::Internal
