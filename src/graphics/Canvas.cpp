// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Canvas_p.h"

#include <memory>

namespace {

TCanvasPrivate &StateOf(const TCanvas &Canvas) noexcept
{
    return static_cast<TCanvasPrivate &>(TDeviceContextPrivate::Of(Canvas));
}

} // namespace

TCanvas::TCanvas() : TDeviceContext(std::make_unique<TCanvasPrivate>()) {}

TCanvas::TCanvas(TCanvasPrivate &Data) noexcept : TDeviceContext(Data) {}

TPenState TCanvas::Pen() const noexcept
{
    return StateOf(*this).Pen;
}

TBrushState TCanvas::Brush() const noexcept
{
    return StateOf(*this).Brush;
}

bool TCanvas::KeepsOutlines() const noexcept
{
    return StateOf(*this).KeepsOutlines;
}

void TCanvas::SetKeepsOutlines(bool Keeps) noexcept
{
    StateOf(*this).KeepsOutlines = Keeps;
}

void TCanvas::SetPenColor(TColor Color)
{
    Change(StateOf(*this).Pen.Color, Color, TCanvasState::PenColor);
}

void TCanvas::SetPenWidth(std::int32_t Width)
{
    Change(StateOf(*this).Pen.Width, Width, TCanvasState::PenWidth);
}

void TCanvas::SetPenStyle(TPenStyle Style)
{
    Change(StateOf(*this).Pen.Style, Style, TCanvasState::PenStyle);
}

void TCanvas::SetPenMode(TPenMode Mode)
{
    Change(StateOf(*this).Pen.Mode, Mode, TCanvasState::PenMode);
}

void TCanvas::SetBrushColor(TColor Color)
{
    Change(StateOf(*this).Brush.Color, Color, TCanvasState::BrushColor);
}

void TCanvas::SetBrushStyle(TBrushStyle Style)
{
    Change(StateOf(*this).Brush.Style, Style, TCanvasState::BrushStyle);
}

void TCanvas::SetBrushBitmap(const QImage *Bitmap)
{
    Change(StateOf(*this).Brush.Bitmap, Bitmap, TCanvasState::BrushBitmap);
}
