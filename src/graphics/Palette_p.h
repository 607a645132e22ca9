#pragma once

// Palette bookkeeping for tests and diagnostics. Not installed: applications see Palette.h only.

#include "AutotestExport_p.h"
#include "Palette.h"

#include <cstddef>

namespace Orvel::Internal {

// Number of palette handles created and not yet deleted.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT std::size_t LivePaletteCount();

// Number of palette handles created since the program started.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT std::size_t CreatedPaletteCount();

// While set, every CreatePalette fails, as it does when the system runs out of handles.
ORVEL_AUTOTEST_EXPORT void SetCreatePaletteFails(bool Fails);

} // namespace Orvel::Internal
