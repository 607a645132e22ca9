#pragma once

// What tests and benchmarks reach inside the windowless control base. Not installed:
// applications see GraphicControl.h only.

#include "GraphicControl.h"

#include <QtGlobal>

namespace Orvel::Internal {

// Controls with more device pixels than this paint straight to the target, uncached.
inline constexpr qint64 MaxCachedPixels = qint64{4096} * 4096;

struct TGraphicControlAccess {
    static void PaintTo(TGraphicControl &Control, TCanvas &Target) { Control.PaintTo(Target); }
    static bool HasCachedImage(const TGraphicControl &Control) noexcept
    {
        return !Control.FCache.isNull();
    }
};

// Paints the control onto Target, as its paint event does onto the screen.
inline void PaintTo(TGraphicControl &Control, TCanvas &Target)
{
    TGraphicControlAccess::PaintTo(Control, Target);
}

// Whether the control holds a picture of itself to repaint from.
[[nodiscard]] inline bool HasCachedImage(const TGraphicControl &Control) noexcept
{
    return TGraphicControlAccess::HasCachedImage(Control);
}

} // namespace Orvel::Internal
