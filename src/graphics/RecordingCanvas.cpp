// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingCanvas.h"

#include <stdexcept>

namespace Orvel::Internal {

std::vector<TCanvasCall> TRecordingCanvas::DrawingCalls() const
{
    std::vector<TCanvasCall> Result;
    for (const TCanvasCall &Call : Calls)
        if (Call.IsDrawing())
            Result.push_back(Call);
    return Result;
}

TCanvasCall &TRecordingCanvas::Record(TCanvasOp Op)
{
    TCanvasCall &Call = Calls.emplace_back();
    Call.Op = Op;
    Call.Pen = Pen();
    Call.Brush = Brush();
    Call.Palette = SelectedPalette();
    return Call;
}

// The countdown is the number of drawing calls still let through: from 2, two are recorded, the
// third throws and leaves no entry, and the fourth is recorded again. A negative value means no
// failure is pending. State changes and palette calls do not count.
void TRecordingCanvas::RecordDrawing(TCanvasOp Op, std::array<std::int32_t, 6> Args)
{
    if (FThrowCountdown == 0) {
        FThrowCountdown = -1;
        throw std::runtime_error("recording canvas: drawing call made to fail");
    }
    if (FThrowCountdown > 0)
        --FThrowCountdown;
    Record(Op).Args = Args;
}

void TRecordingCanvas::FillRect(const TRect &Box)
{
    RecordDrawing(TCanvasOp::FillRect, {Box.Left, Box.Top, Box.Right, Box.Bottom});
}

void TRecordingCanvas::Rectangle(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                                 std::int32_t Bottom)
{
    RecordDrawing(TCanvasOp::Rectangle, {Left, Top, Right, Bottom});
}

void TRecordingCanvas::Ellipse(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                               std::int32_t Bottom)
{
    RecordDrawing(TCanvasOp::Ellipse, {Left, Top, Right, Bottom});
}

void TRecordingCanvas::RoundRect(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                                 std::int32_t Bottom, std::int32_t CornerWidth,
                                 std::int32_t CornerHeight)
{
    RecordDrawing(TCanvasOp::RoundRect, {Left, Top, Right, Bottom, CornerWidth, CornerHeight});
}

void TRecordingCanvas::Polygon(std::span<const TPoint> Points)
{
    RecordDrawing(TCanvasOp::Polygon, {static_cast<std::int32_t>(Points.size())});
    // RecordDrawing has just appended this polygon's entry, so it is the last one; if it threw,
    // this line is not reached.
    Calls.back().Points.assign(Points.begin(), Points.end());
}

void TRecordingCanvas::PaletteSelected(Orvel::HPALETTE Palette, bool ForceBackground)
{
    TCanvasCall &Call = Record(TCanvasOp::SelectPalette);
    Call.Palette = Palette;
    Call.Args[0] = ForceBackground ? 1 : 0;
}

void TRecordingCanvas::PaletteRealized(Orvel::HPALETTE Palette)
{
    Record(TCanvasOp::RealizePalette).Palette = Palette;
}

void TRecordingCanvas::StateChanged(TCanvasState State)
{
    // The cast below turns a state into the operation with the same number, so the two
    // enumerations must keep their shared entries in step.
    static_assert(static_cast<int>(TCanvasState::BrushBitmap) ==
                  static_cast<int>(TCanvasOp::BrushBitmap));
    TCanvasCall &Call = Record(static_cast<TCanvasOp>(State));
    switch (State) {
    case TCanvasState::PenColor:
        Call.Args[0] = Pen().Color.Value();
        break;
    case TCanvasState::PenWidth:
        Call.Args[0] = Pen().Width;
        break;
    case TCanvasState::PenStyle:
        Call.Args[0] = Pen().Style;
        break;
    case TCanvasState::PenMode:
        Call.Args[0] = Pen().Mode;
        break;
    case TCanvasState::BrushColor:
        Call.Args[0] = Brush().Color.Value();
        break;
    case TCanvasState::BrushStyle:
        Call.Args[0] = Brush().Style;
        break;
    case TCanvasState::BrushBitmap:
        Call.Args[0] = Brush().Bitmap != nullptr;
        break;
    }
}

std::string ToString(const TCanvasCall &Call)
{
    static constexpr const char *Names[] = {
        "PenColor",   "PenWidth",    "PenStyle",      "PenMode",        "BrushColor",
        "BrushStyle", "BrushBitmap", "SelectPalette", "RealizePalette", "FillRect",
        "Rectangle",  "Ellipse",     "RoundRect",     "Polygon"};
    std::string Text = Names[static_cast<int>(Call.Op)];
    Text += '(';
    if (Call.Op == TCanvasOp::Polygon) {
        for (std::size_t I = 0; I < Call.Points.size(); ++I) {
            if (I != 0)
                Text += ' ';
            Text += std::to_string(Call.Points[I].X);
            Text += ',';
            Text += std::to_string(Call.Points[I].Y);
        }
    } else {
        const int Count = Call.Op == TCanvasOp::RoundRect ? 6 : Call.IsDrawing() ? 4 : 1;
        for (int I = 0; I < Count; ++I) {
            if (I != 0)
                Text += ',';
            Text += std::to_string(Call.Args[I]);
        }
    }
    Text += ')';
    if (Call.IsDrawing()) {
        char Colours[64];
        std::snprintf(Colours, sizeof Colours, " brush %06X pen %06X w%d",
                      static_cast<unsigned>(Call.Brush.Color),
                      static_cast<unsigned>(Call.Pen.Color), Call.Pen.Width);
        Text += Colours;
    }
    return Text;
}

} // namespace Orvel::Internal
