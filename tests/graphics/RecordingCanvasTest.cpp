// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingCanvas.h"

#include <QImage>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Orvel::Internal;

using Orvel::CreatePalette;
using Orvel::DeleteObject;
using Orvel::HPALETTE;
using Orvel::LOGPALETTE;
using Orvel::PaletteVersion;
using Orvel::RealizePalette;
using Orvel::SelectPalette;

TEST(RecordingCanvasTest, RecordsEverySetterWithItsValue)
{
    TRecordingCanvas Canvas;
    QImage Pattern(2, 2, QImage::Format_RGB32);
    Canvas.SetPenColor(clBtnFace);
    Canvas.SetPenWidth(7);
    Canvas.SetPenStyle(psInsideFrame);
    Canvas.SetPenMode(pmCopy);
    Canvas.SetBrushColor(clAqua);
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetBrushBitmap(&Pattern);
    Canvas.SetBrushBitmap(nullptr);
    Canvas.SetPenWidth(7); // unchanged values are recorded too

    const struct {
        TCanvasOp Op;
        std::int32_t Value;
    } Expected[] = {
        {TCanvasOp::PenColor, clBtnFace.Value()},
        {TCanvasOp::PenWidth, 7},
        {TCanvasOp::PenStyle, psInsideFrame},
        {TCanvasOp::PenMode, pmCopy},
        {TCanvasOp::BrushColor, clAqua.Value()},
        {TCanvasOp::BrushStyle, bsClear},
        {TCanvasOp::BrushBitmap, 1},
        {TCanvasOp::BrushBitmap, 0},
        {TCanvasOp::PenWidth, 7},
    };
    // Fatal on a mismatch, because the loop below indexes Calls by the positions of Expected and
    // would read past the end of a shorter list.
    ASSERT_EQ(Canvas.Calls.size(), std::size(Expected));
    for (std::size_t I = 0; I < std::size(Expected); ++I) {
        SCOPED_TRACE(ToString(Canvas.Calls[I]));
        EXPECT_EQ(Canvas.Calls[I].Op, Expected[I].Op);
        EXPECT_EQ(Canvas.Calls[I].Args[0], Expected[I].Value);
        EXPECT_FALSE(Canvas.Calls[I].IsDrawing());
    }
    // Args[0] only tells whether a bitmap was set, 1 or 0; the pointer itself is kept in the brush
    // state of the entry.
    EXPECT_EQ(Canvas.Calls[6].Brush.Bitmap, &Pattern);
    EXPECT_TRUE(Canvas.DrawingCalls().empty());
}

TEST(RecordingCanvasTest, DrawingCallsCarryTheirArgumentsAndTheState)
{
    TRecordingCanvas Canvas;
    Canvas.SetBrushColor(clYellow);
    Canvas.FillRect({0, 4, 10, 6});
    Canvas.SetPenColor(clBlue);
    Canvas.SetPenWidth(2);
    Canvas.Rectangle(1, 2, 3, 4);
    Canvas.SetBrushStyle(bsClear);
    Canvas.Ellipse(-1, -2, 5, 6);
    Canvas.RoundRect(0, 0, 40, 20, 5, 6);
    const TPoint Points[] = {{0, 6}, {0, 1}, {5, 6}};
    Canvas.Polygon(Points);

    const std::vector<TCanvasCall> Drawn = Canvas.DrawingCalls();
    ASSERT_EQ(Drawn.size(), 5u);
    EXPECT_EQ(Drawn[0].Op, TCanvasOp::FillRect);
    EXPECT_EQ(Drawn[0].Box(), (TRect{0, 4, 10, 6}));
    // The solid style was never set here, so it is the one the canvas starts with. The pen is
    // still the default too, although its colour and width change later: an entry keeps the state
    // of its own moment.
    EXPECT_EQ(Drawn[0].Brush, (TBrushState{clYellow, bsSolid, nullptr}));
    EXPECT_EQ(Drawn[0].Pen, TPenState{});

    EXPECT_EQ(Drawn[1].Op, TCanvasOp::Rectangle);
    EXPECT_EQ(Drawn[1].Box(), (TRect{1, 2, 3, 4}));
    EXPECT_EQ(Drawn[1].Pen, (TPenState{clBlue, 2, psSolid, pmCopy}));

    EXPECT_EQ(Drawn[2].Op, TCanvasOp::Ellipse);
    EXPECT_EQ(Drawn[2].Box(), (TRect{-1, -2, 5, 6}));
    EXPECT_EQ(Drawn[2].Brush.Style, bsClear);

    EXPECT_EQ(Drawn[3].Op, TCanvasOp::RoundRect);
    // The box takes the first four arguments and the corner sizes the last two.
    EXPECT_EQ(Drawn[3].Args, (std::array<std::int32_t, 6>{0, 0, 40, 20, 5, 6}));

    EXPECT_EQ(Drawn[4].Op, TCanvasOp::Polygon);
    EXPECT_EQ(Drawn[4].Points, (std::vector<TPoint>{{0, 6}, {0, 1}, {5, 6}}));
    // Colours print with blue first: yellow, full red and green, gives 00FFFF, and blue gives
    // FF0000.
    EXPECT_EQ(ToString(Drawn[4]), "Polygon(0,6 0,1 5,6) brush 00FFFF pen FF0000 w2");
}

TEST(RecordingCanvasTest, RecordsPaletteTraffic)
{
    LOGPALETTE Record{};
    Record.palVersion = PaletteVersion;
    Record.palNumEntries = 2;
    const HPALETTE Palette = CreatePalette(&Record);
    ASSERT_NE(Palette, nullptr);

    TRecordingCanvas Canvas;
    // SelectPalette returns the palette it replaces: null on a fresh canvas, and Palette once null
    // is selected in its place below.
    EXPECT_EQ(SelectPalette(Canvas.Handle(), Palette, true), nullptr);
    EXPECT_EQ(RealizePalette(Canvas.Handle()), 2u);
    Canvas.FillRect({0, 0, 1, 1});
    EXPECT_EQ(SelectPalette(Canvas.Handle(), nullptr, false), Palette);

    ASSERT_EQ(Canvas.Calls.size(), 4u);
    EXPECT_EQ(Canvas.Calls[0].Op, TCanvasOp::SelectPalette);
    EXPECT_EQ(Canvas.Calls[0].Palette, Palette);
    // The bool passed to SelectPalette is recorded as 1 or 0.
    EXPECT_EQ(Canvas.Calls[0].Args[0], 1);
    EXPECT_EQ(Canvas.Calls[1].Op, TCanvasOp::RealizePalette);
    EXPECT_EQ(Canvas.Calls[1].Palette, Palette);
    // The FillRect entry, too, names the palette selected at the time.
    EXPECT_EQ(Canvas.Calls[2].Palette, Palette);
    EXPECT_EQ(Canvas.Calls[3].Op, TCanvasOp::SelectPalette);
    EXPECT_EQ(Canvas.Calls[3].Palette, nullptr);
    EXPECT_EQ(Canvas.Calls[3].Args[0], 0);
    EXPECT_TRUE(DeleteObject(Palette));
}

TEST(RecordingCanvasTest, ThrowsOnceAtTheChosenDrawingCall)
{
    TRecordingCanvas Canvas;
    // The index counts from zero: FillRect is drawing call 0 and passes, Ellipse is call 1 and
    // throws.
    Canvas.ThrowAtDrawingCall(1);
    Canvas.FillRect({0, 0, 1, 1});
    Canvas.SetBrushColor(clRed); // setters do not count
    EXPECT_THROW(Canvas.Ellipse(0, 0, 2, 2), std::runtime_error);
    Canvas.Rectangle(0, 0, 3, 3);

    const std::vector<TCanvasCall> Drawn = Canvas.DrawingCalls();
    // The Ellipse that threw left no entry, and Rectangle after it went through because the throw
    // happens once.
    ASSERT_EQ(Drawn.size(), 2u);
    EXPECT_EQ(Drawn[0].Op, TCanvasOp::FillRect);
    EXPECT_EQ(Drawn[1].Op, TCanvasOp::Rectangle);

    Canvas.ThrowAtDrawingCall(0);
    // A negative index disarms the throw set on the line before, so the Polygon passes.
    Canvas.ThrowAtDrawingCall(-1);
    const TPoint Points[] = {{0, 0}, {1, 0}, {0, 1}};
    EXPECT_NO_THROW(Canvas.Polygon(Points));
}
