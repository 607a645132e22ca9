// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Gradient.h"
#include "GradientPlan.h"
#include "GraphicControl_p.h"
#include "RecordingCanvas.h"

#include <vector>

using namespace Orvel::Internal;

// A control of the given size with the given settings, written through its writers. Anything
// with the control's writers will do: the QML item's fixture hands its item over under these
// names, so that the widget and the item are set up by the same writes in the same order.
template <typename TControl>
void Configure(TControl &Grad, const TGradientProps &P, int Width, int Height)
{
    Grad.SetBounds(0, 0, Width, Height);
    Grad.SetShape(P.Shape);
    Grad.SetColor1(P.Color1);
    Grad.SetColor2(P.Color2);
    Grad.SetBorder1(P.Border1);
    Grad.SetBorder2(P.Border2);
    Grad.SetPortionFactor(P.PortionFactor);
    Grad.SetRoundFactor(P.RoundFactor);
    Grad.SetStyle(P.Style);
    Grad.SetAngle(P.Angle);
    Grad.SetPaletteLock(P.PaletteLock);
    Grad.SetFillBackground(P.FillBackground);
}

// White to black without a palette, so that band colours are plain RGB.
inline TGradientProps Plain(TGrdShapeType Shape = gsRectangle, TGradientType Style = gtLinear,
                            int Angle = 0, int PortionFactor = 50)
{
    TGradientProps P;
    P.Shape = Shape;
    P.Style = Style;
    P.Angle = static_cast<TGradientAngle>(Angle);
    P.PortionFactor = static_cast<std::uint8_t>(PortionFactor);
    P.Color1 = clWhite;
    P.Color2 = clBlack;
    P.PaletteLock = true;
    return P;
}

// Counts the repaint requests the control makes.
class TProbeGradient : public TGradient {
public:
    int Invalidates = 0;
    void Invalidate() override
    {
        ++Invalidates;
        TGradient::Invalidate();
    }
};

// Every call one paint of such a control makes.
inline std::vector<TCanvasCall> Record(const TGradientProps &P, int Width, int Height)
{
    TGradient Grad;
    Configure(Grad, P, Width, Height);
    TRecordingCanvas Canvas;
    Orvel::Internal::PaintTo(Grad, Canvas);
    return Canvas.Calls;
}

inline std::vector<TCanvasCall> DrawingCalls(const std::vector<TCanvasCall> &Calls)
{
    std::vector<TCanvasCall> Result;
    for (const TCanvasCall &Call : Calls)
        if (Call.IsDrawing())
            Result.push_back(Call);
    return Result;
}

// Every entry of the palette, in order.
inline std::vector<Orvel::PALETTEENTRY> PaletteEntries(Orvel::HPALETTE Palette)
{
    std::vector<Orvel::PALETTEENTRY> Entries(Orvel::MaxPaletteEntries);
    Entries.resize(Orvel::GetPaletteEntries(Palette, 0, Orvel::MaxPaletteEntries, Entries.data()));
    return Entries;
}

inline TColor Grey(int Level)
{
    return static_cast<TColor>(Orvel::RGB(Level, Level, Level));
}
