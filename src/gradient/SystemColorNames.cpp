// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "SystemColorNames_p.h"

#include <cstdint>

namespace Orvel::Internal {

TSystemColorName SystemNameOf(TColor Color) noexcept
{
    if (!Color.IsSystem() || Color.SystemIndex() >= SystemColorCount)
        return Orvel::clNone;
    return static_cast<TSystemColorName>(Color.SystemIndex());
}

std::optional<TColor> ColorOfSystemName(TColor Current, TSystemColorName Name,
                                        const QPalette &Palette)
{
    if (Name == Orvel::clNone)
        return Current.IsSystem() ? Orvel::ColorToRGB(Current, Palette) : Current;
    const int Index = static_cast<int>(Name);
    if (Index < 0 || Index >= SystemColorCount)
        return std::nullopt;
    return Orvel::SystemColor(static_cast<std::uint8_t>(Index));
}

} // namespace Orvel::Internal
