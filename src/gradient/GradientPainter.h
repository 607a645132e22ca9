// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AutotestExport_p.h"

#include "Canvas.h"
#include "GradientProps_p.h"
#include "Palette.h"

class QPalette;

namespace Orvel::Internal {

// Paints the gradient that Props describe onto a Width x Height area at the canvas origin,
// the picture TGradient shows at that size. System colours resolve against SystemColors (a
// widget's palette()); Palette, when set, is selected and realised for the length of the paint.
ORVEL_AUTOTEST_EXPORT void PaintGradient(TCanvas &Canvas, const TGradientProps &Props, int Width,
                                         int Height, const QPalette &SystemColors,
                                         Orvel::HPALETTE Palette);

// The logical palette of the gradient's band colours, as TGradient keeps it: nullptr when the
// palette is locked, the area is empty or there is nothing to draw. The caller deletes it.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT Orvel::HPALETTE
CreateGradientPalette(const TGradientProps &Props, int Width, int Height,
                      const QPalette &SystemColors);

} // namespace Orvel::Internal
