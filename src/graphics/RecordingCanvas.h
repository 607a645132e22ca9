// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AutotestExport_p.h"
#include "Canvas.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Orvel::Internal {

// What a recorded call was.
enum class TCanvasOp : std::uint8_t {
    PenColor,
    PenWidth,
    PenStyle,
    PenMode,
    BrushColor,
    BrushStyle,
    BrushBitmap,
    SelectPalette,
    RealizePalette,
    FillRect,
    Rectangle,
    Ellipse,
    RoundRect,
    Polygon,
};

// One call with the pen and brush as they stood when it was made (after it, for setters).
// Args holds the box of a figure and the corner size of a RoundRect, or in Args[0] the value
// given to a setter (ForceBackground for SelectPalette).
struct TCanvasCall {
    TCanvasOp Op;
    std::array<std::int32_t, 6> Args{};
    std::vector<TPoint> Points;
    Orvel::HPALETTE Palette = nullptr;
    TPenState Pen;
    TBrushState Brush;

    [[nodiscard]] bool IsDrawing() const noexcept { return Op >= TCanvasOp::FillRect; }
    [[nodiscard]] TRect Box() const noexcept { return {Args[0], Args[1], Args[2], Args[3]}; }
};

// A canvas that draws nothing and logs every call, for tests. It can be told to throw at a
// chosen drawing call, to exercise the error paths of its callers.
class ORVEL_AUTOTEST_EXPORT TRecordingCanvas : public TCanvas {
public:
    std::vector<TCanvasCall> Calls;

    // The drawing calls only, in order.
    [[nodiscard]] std::vector<TCanvasCall> DrawingCalls() const;

    // The Nth drawing call from now on (0 = the next) throws std::runtime_error instead of
    // being recorded; a negative value turns this off.
    void ThrowAtDrawingCall(int N) { FThrowCountdown = N; }

    void FillRect(const TRect &Box) override;
    void Rectangle(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                   std::int32_t Bottom) override;
    void Ellipse(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                 std::int32_t Bottom) override;
    void RoundRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                   std::int32_t CornerWidth, std::int32_t CornerHeight) override;
    void Polygon(std::span<const TPoint> Points) override;

    void PaletteSelected(Orvel::HPALETTE Palette, bool ForceBackground) override;
    void PaletteRealized(Orvel::HPALETTE Palette) override;

protected:
    void StateChanged(TCanvasState State) override;

private:
    TCanvasCall &Record(TCanvasOp Op);
    void RecordDrawing(TCanvasOp Op, std::array<std::int32_t, 6> Args);

    int FThrowCountdown = -1;
};

// A short readable form of a call, for failure messages.
ORVEL_AUTOTEST_EXPORT std::string ToString(const TCanvasCall &Call);

} // namespace Orvel::Internal
