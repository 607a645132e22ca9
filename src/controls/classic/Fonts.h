// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Colors.h"
#include "OrvelClassicExport.h"

class QString;
class QWidget;

// Font settings in the framework's terms, applied to a widget's Qt font and palette.

// Maps the framework's classic font names that no platform carries onto platform fonts:
// "MS Sans Serif" becomes ClassicSansSerif(). Other classic names
// ("Times New Roman", "Arial") are left to fontconfig, whose metric-compatible aliases
// (Debian package fonts-liberation) give fonts of the same widths. Safe to call repeatedly.
ORVEL_CLASSIC_EXPORT void InstallFontSubstitutes();

// The sans-serif family that stands in for "MS Sans Serif": Liberation Sans where installed,
// otherwise the platform's general font.
[[nodiscard]] ORVEL_CLASSIC_EXPORT QString ClassicSansSerif();

// The framework's font height: a negative value is the character height in pixels (what the
// forms store, e.g. -11 for 8 points at 96 pixels per inch); a positive value is taken as the
// same pixel size. 0 leaves the font's size alone.
ORVEL_CLASSIC_EXPORT void ApplyFontHeight(QWidget *Control, int Height);

// Text colour: sets the window-text role of the control's palette; system colours are
// resolved now.
ORVEL_CLASSIC_EXPORT void ApplyFontColor(QWidget *Control, TColor Color);
