#pragma once

#include "Canvas.h"

#include <QRect>

class QPainter;
class QColor;

// The canvas over a QPainter. Every figure is rasterised here into pixel spans, aliased, with
// the classic rules: boxes exclude their right and bottom edges, an inside-frame pen lies
// inside the box, a clear pen draws no outline and then leaves out the right and bottom edge of
// the fill, and polygons cover the pixels whose top-left corner lies inside them by the
// alternate rule (points on a left or top edge inside, on a right or bottom edge outside), so
// that polygons sharing an edge tile without gap or overlap. A solid pen is placed like an
// inside-frame one. Only the rows and columns inside Clip are visited.
class TQtCanvas : public TCanvas {
public:
    TQtCanvas(QPainter &Painter, const QRect &Clip);

    void FillRect(const TRect &Box) override;
    void Rectangle(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                   std::int32_t Bottom) override;
    void Ellipse(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                 std::int32_t Bottom) override;
    void RoundRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                   std::int32_t CornerWidth, std::int32_t CornerHeight) override;
    void Polygon(std::span<const TPoint> Points) override;

private:
    enum class TInk : std::uint8_t { Pen, Brush };
    void Fill(TInk Ink, std::int32_t Left, std::int32_t Top, std::int32_t Right,
              std::int32_t Bottom);
    void RoundFigure(TRect Box, std::int64_t CornerWidth, std::int64_t CornerHeight);
    [[nodiscard]] bool PenVisible() const noexcept;
    [[nodiscard]] bool BrushVisible() const noexcept;

    QPainter &FPainter;
    QRect FClip;
};

// The RGB part of a colour value (system colours resolved first).
[[nodiscard]] QColor ToQColor(TColor Color);
