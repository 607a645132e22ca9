/*
 * Stores pen and brush settings and reports each write through StateChanged, which a derived
 * canvas can override. The field is written before the call, so an override already reads the new
 * value, and equal values are reported as well.
 */
#include "Canvas.h"

void TCanvas::SetPenColor(TColor Color)
{
    FPen.Color = Color;
    StateChanged(TCanvasState::PenColor);
}

void TCanvas::SetPenWidth(std::int32_t Width)
{
    FPen.Width = Width;
    StateChanged(TCanvasState::PenWidth);
}

void TCanvas::SetPenStyle(TPenStyle Style)
{
    FPen.Style = Style;
    StateChanged(TCanvasState::PenStyle);
}

void TCanvas::SetPenMode(TPenMode Mode)
{
    FPen.Mode = Mode;
    StateChanged(TCanvasState::PenMode);
}

void TCanvas::SetBrushColor(TColor Color)
{
    FBrush.Color = Color;
    StateChanged(TCanvasState::BrushColor);
}

void TCanvas::SetBrushStyle(TBrushStyle Style)
{
    FBrush.Style = Style;
    StateChanged(TCanvasState::BrushStyle);
}

void TCanvas::SetBrushBitmap(const QImage *Bitmap)
{
    FBrush.Bitmap = Bitmap;
    StateChanged(TCanvasState::BrushBitmap);
}
