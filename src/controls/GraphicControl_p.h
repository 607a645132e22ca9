// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// What tests and benchmarks reach inside the windowless control base. Not installed:
// applications see GraphicControl.h only.

#include "GraphicControl.h"
#include "KeptPicture.h"

#include <QRect>

struct TGraphicControlPrivate {
    TControlStyle FControlStyle = 0;
    Controls::TAlign FAlign = Controls::alNone;
    Controls::TAnchorSet FAnchors = Controls::DefaultAnchorSet;
    QRect FBounds;
    bool FInSetBounds = false;
    // The last bounds change moved the control and kept its size; the next Invalidate is the
    // repaint it asks for.
    bool FMovedOnly = false;
    TCanvas *FCanvas = nullptr;
    Orvel::Internal::TKeptPicture FPicture;
};

namespace Orvel::Internal {

struct TGraphicControlAccess {
    static void PaintTo(TGraphicControl &Control, TCanvas &Target) { Control.PaintTo(Target); }
    static bool PictureWorthKeeping(const TGraphicControl &Control)
    {
        return Control.PictureWorthKeeping();
    }
    static bool HasKeptPicture(const TGraphicControl &Control) noexcept
    {
        return Control.d->FPicture.Held();
    }
};

// Paints the control onto Target, as its paint event does onto the screen.
inline void PaintTo(TGraphicControl &Control, TCanvas &Target)
{
    TGraphicControlAccess::PaintTo(Control, Target);
}

// Whether the control holds a kept picture of itself to repaint from.
[[nodiscard]] inline bool HasKeptPicture(const TGraphicControl &Control) noexcept
{
    return TGraphicControlAccess::HasKeptPicture(Control);
}

} // namespace Orvel::Internal
