// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The private part of a canvas. Not installed: applications see Canvas.h only.

#include "Canvas.h"
#include "Palette_p.h"

struct TCanvasPrivate : TDeviceContextPrivate {
    TPenState Pen;
    TBrushState Brush;
    bool KeepsOutlines = false;
};

namespace Orvel::Internal {

// A canvas's private part inside the canvas itself, for canvases made at every paint: listed as
// a base ahead of TCanvas, it is made before the canvas and destroyed after it.
struct TCanvasStorage {
    TCanvasPrivate CanvasState;
};

} // namespace Orvel::Internal
