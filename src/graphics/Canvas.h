// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

/// \file Canvas.h
/// The canvas the control paints on: TCanvas with its pen and brush, and the points, boxes and
/// styles its figures take.

#include "Colors.h"
#include "OrvelExport.h"
#include "Palette.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#if __cplusplus >= 202002L
#include <span>
#endif

class QImage;
struct TCanvasPrivate;

/// A point in a canvas's integer coordinates.
struct TPoint {
    std::int32_t X = 0; ///< across, to the right
    std::int32_t Y = 0; ///< down
    /// Equal when both coordinates are.
    friend constexpr bool operator==(const TPoint &A, const TPoint &B) noexcept
    {
        return A.X == B.X && A.Y == B.Y;
    }
    /// Not equal when a coordinate differs.
    friend constexpr bool operator!=(const TPoint &A, const TPoint &B) noexcept
    {
        return !(A == B);
    }
};

#if __cplusplus >= 202002L
/// The points of a figure, as TCanvas::Polygon takes them: any contiguous run of TPoint (a
/// std::vector, a std::array, a C array). Code built as C++17 gets a view of its own in place
/// of std::span, laid out and passed as it is, that takes the same arguments.
using TPointSpan = std::span<const TPoint>;
#else
// std::span<const TPoint> for code built as C++17: a pointer and a count, trivially copied, so
// that it is passed as the library, built as C++20, receives the span.
class TPointSpan {
public:
    constexpr TPointSpan() noexcept = default;
    constexpr TPointSpan(const TPoint *Points, std::size_t Count) noexcept
        : FData(Points), FSize(Count)
    {
    }
    template <std::size_t N>
    constexpr TPointSpan(const TPoint (&Points)[N]) noexcept : FData(Points), FSize(N)
    {
    }
    // A container that holds its points in one run: std::vector, std::array, QList.
    template <typename TContainer,
              typename = std::enable_if_t<std::is_convertible_v<
                  decltype(std::declval<const TContainer &>().data()), const TPoint *>>,
              typename = decltype(std::declval<const TContainer &>().size())>
    constexpr TPointSpan(const TContainer &Points) noexcept
        : FData(Points.data()), FSize(static_cast<std::size_t>(Points.size()))
    {
    }

    [[nodiscard]] constexpr const TPoint *data() const noexcept { return FData; }
    [[nodiscard]] constexpr std::size_t size() const noexcept { return FSize; }
    [[nodiscard]] constexpr bool empty() const noexcept { return FSize == 0; }
    [[nodiscard]] constexpr const TPoint *begin() const noexcept { return FData; }
    [[nodiscard]] constexpr const TPoint *end() const noexcept { return FData + FSize; }
    [[nodiscard]] constexpr const TPoint &operator[](std::size_t Index) const noexcept
    {
        return FData[Index];
    }

private:
    const TPoint *FData = nullptr;
    std::size_t FSize = 0;
};
#endif
static_assert(std::is_trivially_copyable_v<TPointSpan> &&
              sizeof(TPointSpan) == sizeof(const TPoint *) + sizeof(std::size_t));

/// A box in a canvas's integer coordinates. Right and bottom are exclusive.
struct TRect {
    std::int32_t Left = 0;   ///< the first column inside
    std::int32_t Top = 0;    ///< the first row inside
    std::int32_t Right = 0;  ///< the first column past the box
    std::int32_t Bottom = 0; ///< the first row past the box
    /// Whether the box holds no pixel: no width or no height, or a negative one.
    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Left >= Right || Top >= Bottom; }
    /// Equal when all four edges are.
    friend constexpr bool operator==(const TRect &A, const TRect &B) noexcept
    {
        return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
    }
    /// Not equal when an edge differs.
    friend constexpr bool operator!=(const TRect &A, const TRect &B) noexcept { return !(A == B); }
};

/// How the pen outlines figures.
enum TPenStyle : std::uint8_t {
    psSolid,       ///< a solid outline
    psClear,       ///< no outline at all
    psInsideFrame, ///< the outline lies inside the box of the figure
};

/// How the pen's colour combines with the pixels it covers.
enum TPenMode : std::uint8_t {
    pmCopy, ///< the pen colour replaces the pixel
};

/// How the brush fills figures.
enum TBrushStyle : std::uint8_t {
    bsSolid, ///< figures are filled with the brush's colour (or its bitmap)
    bsClear, ///< figures are not filled
};

/// The pen of a canvas: what outlines its figures.
struct TPenState {
    TColor Color = clBlack;    ///< the outline's colour
    std::int32_t Width = 1;    ///< the outline's width in pixels
    TPenStyle Style = psSolid; ///< solid, none, or inside the figure's box
    TPenMode Mode = pmCopy;    ///< how the colour meets the pixels
    /// Equal when every field is.
    friend constexpr bool operator==(const TPenState &A, const TPenState &B) noexcept
    {
        return A.Color == B.Color && A.Width == B.Width && A.Style == B.Style && A.Mode == B.Mode;
    }
    /// Not equal when a field differs.
    friend constexpr bool operator!=(const TPenState &A, const TPenState &B) noexcept
    {
        return !(A == B);
    }
};

/// The brush of a canvas: what fills its figures.
struct TBrushState {
    TColor Color = clWhite;         ///< the fill's colour
    TBrushStyle Style = bsSolid;    ///< filled or not
    const QImage *Bitmap = nullptr; ///< a pattern that replaces the colour when set
    /// Equal when every field is (the bitmap by its address).
    friend constexpr bool operator==(const TBrushState &A, const TBrushState &B) noexcept
    {
        return A.Color == B.Color && A.Style == B.Style && A.Bitmap == B.Bitmap;
    }
    /// Not equal when a field differs.
    friend constexpr bool operator!=(const TBrushState &A, const TBrushState &B) noexcept
    {
        return !(A == B);
    }
};

/// Which piece of drawing state a setter changed.
enum class TCanvasState : std::uint8_t {
    PenColor,    ///< SetPenColor
    PenWidth,    ///< SetPenWidth
    PenStyle,    ///< SetPenStyle
    PenMode,     ///< SetPenMode
    BrushColor,  ///< SetBrushColor
    BrushStyle,  ///< SetBrushStyle
    BrushBitmap, ///< SetBrushBitmap
};

/// A drawing surface with a current pen and brush, in the manner of the classic canvas:
/// integer coordinates, boxes with exclusive right and bottom edges, figures filled with the
/// brush and outlined with the pen. Colours may be plain RGB, palette-relative (drawn by their
/// RGB part) or system colours.
class ORVEL_EXPORT TCanvas : public TDeviceContext {
public:
    /// A canvas with the default pen (black, 1 pixel, solid) and brush (white, solid).
    TCanvas();

    /// The current pen. A copy, so that how the canvas keeps its state stays its own.
    [[nodiscard]] TPenState Pen() const noexcept;
    /// The current brush. A copy, as Pen.
    [[nodiscard]] TBrushState Brush() const noexcept;

    /// Sets the pen's colour for the figures drawn after it.
    void SetPenColor(TColor Color);
    /// Sets the pen's width in pixels.
    void SetPenWidth(std::int32_t Width);
    /// Sets how the pen outlines figures.
    void SetPenStyle(TPenStyle Style);
    /// Sets how the pen's colour meets the pixels.
    void SetPenMode(TPenMode Mode);
    /// Sets the brush's colour.
    void SetBrushColor(TColor Color);
    /// Sets whether the brush fills figures.
    void SetBrushStyle(TBrushStyle Style);
    /// Sets a pattern that replaces the brush's colour, or nullptr for none. The canvas does not
    /// own the image, which must outlive its use.
    void SetBrushBitmap(const QImage *Bitmap);

    /// Whether figures keep their outlines on the device, as shapes of a PDF, an SVG, a
    /// QPicture or a printer's page, rather than becoming its pixels. Viewers then smooth each
    /// edge on its own, so that two figures that only meet along an edge show a hairline seam
    /// between them: drawn for such a canvas, a figure should reach under the one drawn over it
    /// next. False for a canvas that paints pixels, and for one that paints nowhere.
    [[nodiscard]] bool KeepsOutlines() const noexcept;

    /// The canvas as a device context, for the palette functions (Orvel::SelectPalette).
    [[nodiscard]] Orvel::HDC Handle() noexcept { return this; }

    /// Fills the box with the brush; the pen is not used.
    virtual void FillRect(const TRect &Box) = 0;
    /// The box filled with the brush and outlined with the pen.
    virtual void Rectangle(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                           std::int32_t Bottom) = 0;
    /// The ellipse inscribed in the box.
    virtual void Ellipse(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                         std::int32_t Bottom) = 0;
    /// The box with corners rounded by an ellipse CornerWidth wide and CornerHeight high.
    virtual void RoundRect(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                           std::int32_t Bottom, std::int32_t CornerWidth,
                           std::int32_t CornerHeight) = 0;
    /// The polygon through the points, closed automatically, filled by the alternate rule.
    virtual void Polygon(TPointSpan Points) = 0;

protected:
    /// For canvases of the library made at every paint, which keep their private part in
    /// themselves (see TDeviceContext).
    explicit TCanvas(TCanvasPrivate &Data) noexcept;

    /// For a canvas that draws onto a vector device (see KeepsOutlines).
    void SetKeepsOutlines(bool Keeps) noexcept;

    /// Called after every setter, whether or not the value changed.
    virtual void StateChanged(TCanvasState) {}

private:
    // What every setter does: store the value, then report which piece of state it was.
    template <typename TValue> void Change(TValue &Field, TValue Value, TCanvasState Changed)
    {
        Field = Value;
        StateChanged(Changed);
    }
};
