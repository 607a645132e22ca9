// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Raster.h"

#include <QRect>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <span>

class QImage;
class QPainter;
class QTransform;

namespace Orvel::Internal {

class TFinishedRows;

// What a figure is painted with: one opaque pixel value, or a pattern that replaces it.
struct TInk {
    QRgb Pixel = 0;
    const QImage *Pattern = nullptr;
};

// Where the canvas puts the spans of its figures: the one way canvas coordinates enter the
// rasteriser. The canvas works out what each figure covers (boxes, frames, round figures and
// polygons, all in canvas coordinates, right and bottom edges excluded) and a writer puts those
// pixels down, cut to its clip. Every figure has a plain meaning as spans: FillRows is all a
// writer must do, and the others hand their spans to it unless a writer knows a quicker way to
// the same pixels.
class TSpanWriter {
public:
    explicit TSpanWriter(const QRect &Clip) : FClip(Clip) {}
    virtual ~TSpanWriter() = default;
    TSpanWriter(const TSpanWriter &) = delete;
    TSpanWriter &operator=(const TSpanWriter &) = delete;

    // The rows and columns that are painted; nothing outside them is touched.
    [[nodiscard]] const QRect &Clip() const noexcept { return FClip; }

    // The box from Left, Top up to, not including, Right, Bottom.
    virtual void FillBox(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                         std::int32_t Bottom, const TInk &Ink) = 0;
    // The box less the hole, which lies inside it: the full-width strips above and below the
    // hole, then the two sides beside it.
    virtual void FillFrame(const TRect &Box, const TRect &Hole, const TInk &Ink);
    // Every pixel of the shape (see TRoundShape).
    virtual void FillRound(const TRoundShape &Shape, const TInk &Ink);
    // The polygon by the rules of ForEachPolygonSpan.
    virtual void FillPolygon(std::span<const TPoint> Points, const TInk &Ink);
    // Every pixel of Outer that Inner, which lies inside it, leaves out.
    virtual void FillRoundFrame(const TRoundShape &Outer, const TRoundShape &Inner,
                                const TInk &Ink);

    // Whether figures keep their outlines on the device, as filled shapes of a vector device,
    // rather than becoming device pixels: then shapes that meet along an edge should overlap,
    // since viewers smooth each edge on its own and show a hairline seam between the two.
    [[nodiscard]] virtual bool KeepsOutlines() const noexcept { return false; }

    // Puts down whatever the writer holds back; the device shows every figure after it.
    virtual void Flush() {}

    // Reports to Painted, which must outlive the writer, the device pixels of the image behind
    // the painter that every figure from now on writes (see TFinishedRows). False, with nothing
    // reported, for a writer that does not write the rows of an image itself.
    virtual bool Record(TFinishedRows &) { return false; }

protected:
    // Spans already cut to the clip, a run of rows at a time.
    void FillSpan(std::int32_t Top, std::int32_t Bottom, TSpan Span, const TInk &Ink)
    {
        FillBox(Span.Left, Top, Span.Right, Bottom, Ink);
    }

private:
    QRect FClip;
};

class TDeviceMap;

// The writer for Painter's device, painting Clip (canvas coordinates) and no more: rows of the
// image straight away where the device is a 32-bit image that Painter only translates by whole
// pixels and clips to one rectangle, QPainter's fills otherwise. Both give the same pixels.
// Where Clip is part of a larger Area (a repaint of part of a control), the device pixels
// painted are those of DeviceClip.
[[nodiscard]] std::unique_ptr<TSpanWriter> MakeSpanWriter(QPainter &Painter, const QRect &Clip);
[[nodiscard]] std::unique_ptr<TSpanWriter> MakeSpanWriter(QPainter &Painter, const QRect &Clip,
                                                          const QRect &Area);

// The device pixels of Area (canvas coordinates, where Map puts them) that a repaint of Clip, a
// part of it, reaches: Clip as Map puts it and as Qt maps a repaint's region to device pixels
// (QTransform::map of the region, which rounds each edge on its own, so that at a fractional
// ratio an edge may land a pixel away from where Map puts it), both, cut to Area. Qt clips the
// repaint to its own mapping, and the control then covers every device pixel of it that is its
// own; what lies outside Qt's clip Qt keeps. Device is the painter's device transform.
[[nodiscard]] QRect DeviceClip(const QTransform &Device, const TDeviceMap &Map, const QRect &Clip,
                               const QRect &Area);

// Whether Painter draws on a vector device (a PDF, an SVG, a QPicture, a printer), told by its
// paint engine: there the writer MakeSpanWriter makes puts every figure down as one filled
// shape in canvas coordinates, through the painter's transform, and keeps its outline.
[[nodiscard]] bool IsVectorDevice(QPainter &Painter);

// Whether the writer MakeSpanWriter makes for Painter puts spans straight into the rows of an
// image; asked without making one.
[[nodiscard]] bool WritesImageRows(QPainter &Painter);

// The 32-bit image that Painter's pixels end up in, when they can be written there directly:
// the painter's own device, or the image behind a widget's painter (its window's backing
// store, or the target of QWidget::render). Allowed gets the device pixels it may change.
[[nodiscard]] QImage *DirectImage(QPainter &Painter, QRect &Allowed);

} // namespace Orvel::Internal
