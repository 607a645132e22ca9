#pragma once

// What tests and benchmarks reach inside the windowless control base. Not installed:
// applications see GraphicControl.h only.

#include "GraphicControl.h"

#include <QImage>
#include <QRect>
#include <QtGlobal>

namespace Orvel::Internal {
class TSolidRows;
}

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
    bool FCacheEnabled = false;
    bool FCacheStale = true;
    // The picture since the last Invalidate has been painted once, straight onto the target.
    bool FShownUnkept = false;
    // Painting this picture onto the target could not tell which pixels it wrote (a polygon, a
    // pattern): its picture is painted on its own, not after a second paint onto the target.
    bool FRecordLost = false;
    QImage FCache;
    qreal FCacheRatio = 1; // device pixels per logical pixel of FCache
    // The opaque run of each row of a picture with transparent parts, when it has no other
    // pixels: it then goes onto the target as copies of those runs. Empty otherwise.
    std::unique_ptr<Orvel::Internal::TSolidRows> FCacheRows;
    bool FCacheRowsPending = false; // the runs are to be found at the next repaint
    // FCache holds only its runs (FCacheRows), some of them only in the rows they repeat: every
    // other pixel is left as the memory had it, and the picture is to be completed before
    // anything but the runs is read.
    bool FCacheIncomplete = false;

    // FCache now holds the picture, of this ratio; with transparent parts, its runs are to be
    // found.
    void PictureKept(qreal Ratio, bool Transparent);
};

namespace Orvel::Internal {

// Controls with more device pixels than this paint straight to the target, uncached.
inline constexpr qint64 MaxCachedPixels = qint64{4096} * 4096;

struct TGraphicControlAccess {
    static void PaintTo(TGraphicControl &Control, TCanvas &Target) { Control.PaintTo(Target); }
    static bool HasCachedImage(const TGraphicControl &Control) noexcept
    {
        return !Control.d->FCache.isNull();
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
