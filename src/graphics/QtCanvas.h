// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AutotestExport_p.h"
#include "Canvas_p.h"

#include <QRect>
#include <QRgb>
#include <memory>

class QPainter;
class QColor;
namespace Orvel::Internal {
class TFinishedRows;
class TSpanWriter;
struct TInk;
} // namespace Orvel::Internal

namespace Orvel::Internal {

// The canvas over a QPainter. Every figure is rasterised here into pixel spans, aliased, with
// the classic rules: boxes exclude their right and bottom edges, an inside-frame pen lies
// inside the box, a clear pen draws no outline and then leaves out the right and bottom edge of
// the fill, and polygons cover the pixels whose top-left corner lies inside them by the
// alternate rule (points on a left or top edge inside, on a right or bottom edge outside), so
// that polygons sharing an edge tile without gap or overlap. A solid pen is placed like an
// inside-frame one. A polygon's outline is a square pen Width pixels wide swept along each edge,
// its top-left corner Width / 2 (rounded down) above and left of the edge; each sweep is
// covered by the polygon rule. Only the rows and columns inside Clip are visited. A canvas
// given its Area too paints the part Clip of that area, a repaint of part of a control, and
// covers every device pixel of it that Qt's own clip of that repaint allows (DeviceClip).
//
// The canvas turns each figure into spans and hands them to one writer (see TSpanWriter):
// painting into a 32-bit QImage with at most an integer translation and a rectangular clip, the
// writer puts them straight into the image's rows, and solid ones are held back and put down
// together when the canvas goes, at Flush, or before anything QPainter draws for it; read the
// image after one of these. For any other raster device the writer fills them with QPainter at
// once. Both ways give the same pixels. On a vector device (a PDF, an SVG, a QPicture, a
// printer) each figure is instead one filled shape with its true outline in canvas
// coordinates, and a figure with a pen of another colour than its brush is its pen's outline
// with the inside laid over it (see KeepsOutlines).
//
// A canvas is made for every paint, so its private part lives inside it rather than in an
// allocation of its own.
class ORVEL_AUTOTEST_EXPORT TQtCanvas : private TCanvasStorage, public TCanvas {
public:
    TQtCanvas(QPainter &Painter, const QRect &Clip);
    TQtCanvas(QPainter &Painter, const QRect &Clip, const QRect &Area);
    ~TQtCanvas() override;
    TQtCanvas(const TQtCanvas &) = delete;
    TQtCanvas &operator=(const TQtCanvas &) = delete;

    // Puts down every figure held back.
    void Flush();

    // Makes the pixels of Box transparent, under the figures painted after it. Only for a canvas
    // over a painter whose pixels it writes into image rows itself (WritesImageRows): a painter's
    // fill would blend the pixel instead.
    void ClearBox(const TRect &Box);

    // Reports to Painted, which must outlive the canvas, the device pixels every figure from now
    // on writes into the image behind the painter; read it after Flush. False, with nothing
    // reported, when the canvas does not write the rows of an image itself.
    bool RecordPainted(TFinishedRows &Painted);

    // Whether a canvas over Painter puts the figures straight into the rows of an image (the
    // first of the two ways above): then painting them costs little more than writing their
    // pixels once. Asked without making a canvas.
    [[nodiscard]] static bool WritesImageRows(QPainter &Painter);

    // Whether a canvas over Painter keeps its figures' outlines (KeepsOutlines): the painter
    // draws on a vector device. Asked without making a canvas.
    [[nodiscard]] static bool DrawsOutlines(QPainter &Painter);

    void FillRect(const TRect &Box) override;
    void Rectangle(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                   std::int32_t Bottom) override;
    void Ellipse(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                 std::int32_t Bottom) override;
    void RoundRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                   std::int32_t CornerWidth, std::int32_t CornerHeight) override;
    void Polygon(std::span<const TPoint> Points) override;

private:
    // The pen and the brush as TCanvas gives them, read where they live without a call: every
    // figure asks for them several times.
    [[nodiscard]] const TPenState &Pen() const noexcept { return CanvasState.Pen; }
    [[nodiscard]] const TBrushState &Brush() const noexcept { return CanvasState.Brush; }

    void RoundFigure(TRect Box, std::int64_t CornerWidth, std::int64_t CornerHeight);
    void PolygonOutline(std::span<const TPoint> Points);
    [[nodiscard]] bool PenVisible() const noexcept;
    [[nodiscard]] bool BrushVisible() const noexcept;

    [[nodiscard]] Orvel::Internal::TInk PenInk();
    [[nodiscard]] Orvel::Internal::TInk BrushInk();
    [[nodiscard]] QRgb PixelOf(TColor Color);

    std::unique_ptr<Orvel::Internal::TSpanWriter> FWriter;
    bool FLastResolved = false;
    TColor FLastColor = 0;
    QRgb FLastPixel = 0;
};

} // namespace Orvel::Internal
