// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AutotestExport_p.h"

#include "Colors.h"
#include "GradientTypes.h"

#include <optional>

class QPalette;

// The control and the QML item show a colour's system colour by name, and a name written there
// changes the colour; both go through these, so that the two read and write names alike.
namespace Orvel::Internal {

// The system colour that Color is, by name; clNone for a plain colour and for a system index
// that names nothing.
[[nodiscard]] ORVEL_PRIVATE_EXPORT TSystemColorName SystemNameOf(TColor Color) noexcept;

// The colour that writing Name to the system name of a colour now Current stores, or nothing
// when Name is a number that names no system colour. Writing clNone keeps what Current shows in
// Palette, so a system colour given up turns into the plain colour it was showing.
[[nodiscard]] ORVEL_PRIVATE_EXPORT std::optional<TColor>
ColorOfSystemName(TColor Current, TSystemColorName Name, const QPalette &Palette);

} // namespace Orvel::Internal
