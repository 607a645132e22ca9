#pragma once

#include "Colors.h"
#include "OrvelExport.h"
#include "Palette.h"

#include <cstdint>
#include <span>
#include <type_traits>

class QImage;
struct TCanvasPrivate;

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend constexpr bool operator==(const TPoint &, const TPoint &) = default;
};

// Right and bottom are exclusive.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Left >= Right || Top >= Bottom; }
    friend constexpr bool operator==(const TRect &, const TRect &) = default;
};

enum TPenStyle : std::uint8_t {
    psSolid,
    psClear,       // no outline at all
    psInsideFrame, // the outline lies inside the box of the figure
};

enum TPenMode : std::uint8_t {
    pmCopy, // the pen colour replaces the pixel
};

enum TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear, // figures are not filled
};

struct TPenState {
    TColor Color = clBlack;
    std::int32_t Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    friend bool operator==(const TPenState &, const TPenState &) = default;
};

struct TBrushState {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    const QImage *Bitmap = nullptr; // a pattern that replaces the colour when set
    friend bool operator==(const TBrushState &, const TBrushState &) = default;
};

// Which piece of drawing state a setter changed.
enum class TCanvasState : std::uint8_t {
    PenColor,
    PenWidth,
    PenStyle,
    PenMode,
    BrushColor,
    BrushStyle,
    BrushBitmap,
};

// A drawing surface with a current pen and brush, in the manner of the classic canvas:
// integer coordinates, boxes with exclusive right and bottom edges, figures filled with the
// brush and outlined with the pen. Colours may be plain RGB, palette-relative (drawn by their
// RGB part) or system colours.
class ORVEL_EXPORT TCanvas : public TDeviceContext {
public:
    TCanvas();

    [[nodiscard]] const TPenState &Pen() const noexcept;
    [[nodiscard]] const TBrushState &Brush() const noexcept;

    void SetPenColor(TColor Color);
    void SetPenWidth(std::int32_t Width);
    void SetPenStyle(TPenStyle Style);
    void SetPenMode(TPenMode Mode);
    void SetBrushColor(TColor Color);
    void SetBrushStyle(TBrushStyle Style);
    void SetBrushBitmap(const QImage *Bitmap);

    [[nodiscard]] Orvel::HDC Handle() noexcept { return this; }

    // Fills the box with the brush; the pen is not used.
    virtual void FillRect(const TRect &Box) = 0;
    // The box filled with the brush and outlined with the pen.
    virtual void Rectangle(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                           std::int32_t Bottom) = 0;
    // The ellipse inscribed in the box.
    virtual void Ellipse(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                         std::int32_t Bottom) = 0;
    // The box with corners rounded by an ellipse CornerWidth wide and CornerHeight high.
    virtual void RoundRect(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                           std::int32_t Bottom, std::int32_t CornerWidth,
                           std::int32_t CornerHeight) = 0;
    // The polygon through the points, closed automatically, filled by the alternate rule.
    virtual void Polygon(std::span<const TPoint> Points) = 0;

protected:
    // For canvases of the library made at every paint, which keep their private part in
    // themselves (see TDeviceContext).
    explicit TCanvas(TCanvasPrivate &Data) noexcept;

    // Called after every setter, whether or not the value changed.
    virtual void StateChanged(TCanvasState) {}

private:
    // What every setter does: store the value, then report which piece of state it was.
    template <typename TValue>
    void Change(TValue &Field, std::type_identity_t<TValue> Value, TCanvasState Changed)
    {
        Field = Value;
        StateChanged(Changed);
    }
};
