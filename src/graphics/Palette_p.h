#pragma once

// Palette bookkeeping for tests and diagnostics. Not installed: applications see Palette.h only.

#include "Palette.h"

#include <cstddef>

namespace Orvel {

// Number of palette handles created and not yet deleted.
[[nodiscard]] std::size_t LivePaletteCount();

// Number of palette handles created since the program started.
[[nodiscard]] std::size_t CreatedPaletteCount();

// While set, every CreatePalette fails, as it does when the system runs out of handles.
void SetCreatePaletteFails(bool Fails);

} // namespace Orvel
