// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "SpanWriter.h"

#include "DeviceMap.h"
#include "FinishedRows.h"
#include "RasterBatch.h"

#include <QBrush>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace Orvel::Internal {

void TSpanWriter::FillFrame(const TRect &Box, const TRect &Hole, const TInk &Ink)
{
    FillBox(Box.Left, Box.Top, Box.Right, Hole.Top, Ink);
    FillBox(Box.Left, Hole.Bottom, Box.Right, Box.Bottom, Ink);
    FillBox(Box.Left, Hole.Top, Hole.Left, Hole.Bottom, Ink);
    FillBox(Hole.Right, Hole.Top, Box.Right, Hole.Bottom, Ink);
}

void TSpanWriter::FillRound(const TRoundShape &Shape, const TInk &Ink)
{
    ForEachRoundSpan(Shape, FClip,
                     [&](std::int32_t Y0, std::int32_t Y1, TSpan S) { FillSpan(Y0, Y1, S, Ink); });
}

void TSpanWriter::FillPolygon(std::span<const TPoint> Points, const TInk &Ink)
{
    ForEachPolygonSpan(Points, FClip, [&](std::int32_t Y0, std::int32_t Y1, TSpan S) {
        FillSpan(Y0, Y1, S, Ink);
    });
}

void TSpanWriter::FillRoundFrame(const TRoundShape &Outer, const TRoundShape &Inner,
                                 const TInk &Ink)
{
    ForEachRoundSpan(Outer, FClip, [&](std::int32_t Y0, std::int32_t Y1, TSpan S) {
        for (std::int32_t Y = Y0; Y < Y1; ++Y) {
            TSpan In = Inner.SpanAt(Y);
            In.Left = std::clamp(In.Left, S.Left, S.Right);
            In.Right = std::clamp(In.Right, In.Left, S.Right);
            if (In.Left >= In.Right) {
                FillBox(S.Left, Y, S.Right, Y + 1, Ink);
                continue;
            }
            FillBox(S.Left, Y, In.Left, Y + 1, Ink);
            FillBox(In.Right, Y, S.Right, Y + 1, Ink);
        }
    });
}

namespace {

// A vector device: every figure is one filled shape without a pen, in canvas coordinates
// through the painter's own transform, so that its edges are the figure's true outline at any
// resolution the device is shown at. Boxes keep their exclusive right and bottom edges, round
// figures are the outline whose inside holds the centres of their pixels, and polygons are
// their points joined (the pixels whose top-left corner lies inside lie half a pixel further
// right and down, which on a device of finer pixels comes to half of one of those).
class TVectorWriter final : public TSpanWriter {
public:
    TVectorWriter(QPainter &Painter, const QRect &Clip)
        : TSpanWriter(Clip), FPainter(Painter), FClipF(Clip)
    {
        FPainter.save();
        FPainter.setPen(Qt::NoPen);
    }
    ~TVectorWriter() override { FPainter.restore(); }

    [[nodiscard]] bool KeepsOutlines() const noexcept override { return true; }

    void FillBox(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                 const TInk &Ink) override
    {
        const QRect Box = ClipBox(Clip(), Left, Top, Right, Bottom);
        if (!Box.isEmpty())
            FPainter.fillRect(QRectF(Box), BrushOf(Ink));
    }

    void FillFrame(const TRect &Box, const TRect &Hole, const TInk &Ink) override
    {
        if (Hole.IsEmpty()) {
            FillBox(Box.Left, Box.Top, Box.Right, Box.Bottom, Ink);
            return;
        }
        QPainterPath Path;
        Path.setFillRule(Qt::OddEvenFill);
        Path.addRect(RectOf(Box));
        Path.addRect(RectOf(Hole));
        Fill(Path, RectOf(Box), Ink);
    }

    void FillRound(const TRoundShape &Shape, const TInk &Ink) override
    {
        if (Shape.Box().IsEmpty())
            return;
        QPainterPath Path;
        AddRound(Path, Shape);
        Fill(Path, RectOf(Shape.Box()), Ink);
    }

    void FillRoundFrame(const TRoundShape &Outer, const TRoundShape &Inner,
                        const TInk &Ink) override
    {
        if (Outer.Box().IsEmpty())
            return;
        QPainterPath Path;
        Path.setFillRule(Qt::OddEvenFill);
        AddRound(Path, Outer);
        if (!Inner.Box().IsEmpty())
            AddRound(Path, Inner);
        Fill(Path, RectOf(Outer.Box()), Ink);
    }

    void FillPolygon(std::span<const TPoint> Points, const TInk &Ink) override
    {
        if (Points.size() < 3)
            return;
        QPainterPath Path;
        Path.setFillRule(Qt::OddEvenFill);
        QPolygonF Outline;
        Outline.reserve(static_cast<qsizetype>(Points.size()));
        for (const TPoint &P : Points)
            Outline.append(QPointF(P.X, P.Y));
        Path.addPolygon(Outline);
        Path.closeSubpath();
        Fill(Path, Outline.boundingRect(), Ink);
    }

private:
    static QRectF RectOf(const TRect &Box)
    {
        return QRectF(QPointF(Box.Left, Box.Top), QPointF(Box.Right, Box.Bottom));
    }

    // The corners as quarters of the ellipse of the shape's radii; an ellipse when they take
    // the whole box.
    static void AddRound(QPainterPath &Path, const TRoundShape &Shape)
    {
        const QRectF Box = RectOf(Shape.Box());
        if (Shape.Rx() <= 0 || Shape.Ry() <= 0)
            Path.addRect(Box);
        else
            Path.addRoundedRect(Box, Shape.Rx(), Shape.Ry(), Qt::AbsoluteSize);
    }

    static QBrush BrushOf(const TInk &Ink)
    {
        return Ink.Pattern != nullptr ? QBrush(*Ink.Pattern) : QBrush(QColor(Ink.Pixel));
    }

    // The path, cut to the clip by the painter only when it reaches beyond it.
    void Fill(const QPainterPath &Path, const QRectF &Bounds, const TInk &Ink)
    {
        if (!FClipF.intersects(Bounds))
            return;
        const bool Cut = !FClipF.contains(Bounds);
        if (Cut) {
            FPainter.save();
            FPainter.setClipRect(FClipF,
                                 FPainter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        }
        FPainter.fillPath(Path, BrushOf(Ink));
        if (Cut)
            FPainter.restore();
    }

    QPainter &FPainter;
    QRectF FClipF;
};

// Any device: every box is one QPainter fill.
class TPainterWriter final : public TSpanWriter {
public:
    TPainterWriter(QPainter &Painter, const QRect &Clip) : TSpanWriter(Clip), FPainter(Painter) {}

    void FillBox(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                 const TInk &Ink) override
    {
        const QRect Box = ClipBox(Clip(), Left, Top, Right, Bottom);
        if (Box.isEmpty())
            return;
        if (Ink.Pattern != nullptr)
            FPainter.fillRect(Box, QBrush(*Ink.Pattern));
        else
            FPainter.fillRect(Box, QColor(Ink.Pixel));
    }

private:
    QPainter &FPainter;
};

// The rows of a 32-bit image: solid figures go to the batch, which holds them back and puts
// them down row by row. Patterns are QPainter's to draw, after everything held.
class TImageWriter final : public TSpanWriter {
public:
    TImageWriter(QPainter &Painter, QImage &Image, QPoint Origin, const QRect &Clip)
        : TSpanWriter(Clip), FBatch(Image.bits(), Image.bytesPerLine(), Origin, Clip),
          FPatterns(Painter, Clip)
    {
    }
    ~TImageWriter() override { FBatch.Flush(); }

    void FillBox(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                 const TInk &Ink) override
    {
        if (Ink.Pattern != nullptr)
            Patterns().FillBox(Left, Top, Right, Bottom, Ink);
        else
            FBatch.AddRect(Left, Top, Right, Bottom, Ink.Pixel);
    }

    void FillFrame(const TRect &Box, const TRect &Hole, const TInk &Ink) override
    {
        if (Ink.Pattern != nullptr)
            Patterns().FillFrame(Box, Hole, Ink);
        else
            FBatch.AddFrame(Box, Hole, Ink.Pixel);
    }

    void FillRound(const TRoundShape &Shape, const TInk &Ink) override
    {
        if (Ink.Pattern != nullptr)
            Patterns().FillRound(Shape, Ink);
        else
            FBatch.AddRound(Shape, Ink.Pixel);
    }

    void FillPolygon(std::span<const TPoint> Points, const TInk &Ink) override
    {
        // Polygons do not report their columns.
        if (FPainted != nullptr)
            FPainted->AddPolygon();
        if (Ink.Pattern != nullptr)
            Patterns().FillPolygon(Points, Ink);
        else if (!FBatch.PaintPolygon(Points, Ink.Pixel))
            TSpanWriter::FillPolygon(Points, Ink);
    }

    void Flush() override { FBatch.Flush(); }

    bool Record(TFinishedRows &Painted) override
    {
        FPainted = &Painted;
        FBatch.Record(&Painted);
        return true;
    }

private:
    TSpanWriter &Patterns()
    {
        // QPainter's patterns do not report their columns.
        if (FPainted != nullptr)
            FPainted->AddUnreported();
        FBatch.Flush();
        return FPatterns;
    }

    TRasterBatch FBatch;
    TPainterWriter FPatterns;
    TFinishedRows *FPainted = nullptr;
};

// Makes the painter work in device pixels while it lives: its transform undone, so that each
// box it fills is exactly the device pixels given.
class TDeviceUnits {
public:
    explicit TDeviceUnits(QPainter &Painter) : FPainter(Painter)
    {
        FPainter.save();
        FPainter.setWorldTransform(Painter.deviceTransform().inverted() * Painter.worldTransform());
    }
    ~TDeviceUnits() { FPainter.restore(); }
    TDeviceUnits(const TDeviceUnits &) = delete;
    TDeviceUnits &operator=(const TDeviceUnits &) = delete;

private:
    QPainter &FPainter;
};

// Spans in canvas coordinates, handed on in device pixels (see TDeviceMap) to a writer for the
// painter's device, which then works in device pixels too: each figure is mapped as a whole,
// corners and vertices, and rasterised again at the device's resolution.
class TMappedWriter final : public TSpanWriter {
public:
    TMappedWriter(QPainter &Painter, const QRect &Clip, const QRect &DevicePixels,
                  const TDeviceMap &Map, QImage *Image, const QRect &Allowed)
        : TSpanWriter(Clip), FMap(Map), FUnits(Painter)
    {
        if (Image != nullptr)
            FDevice =
                std::make_unique<TImageWriter>(Painter, *Image, QPoint(), DevicePixels & Allowed);
        else
            FDevice = std::make_unique<TPainterWriter>(Painter, DevicePixels);
    }

    void FillBox(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                 const TInk &Ink) override
    {
        const TRect Box = FMap.Box({Left, Top, Right, Bottom});
        FDevice->FillBox(Box.Left, Box.Top, Box.Right, Box.Bottom, Ink);
    }

    void FillFrame(const TRect &Box, const TRect &Hole, const TInk &Ink) override
    {
        FDevice->FillFrame(FMap.Box(Box), FMap.Box(Hole), Ink);
    }

    void FillRound(const TRoundShape &Shape, const TInk &Ink) override
    {
        FDevice->FillRound(FMap.Round(Shape), Ink);
    }

    void FillPolygon(std::span<const TPoint> Points, const TInk &Ink) override
    {
        // The canvas's figures have a handful of vertices; longer outlines take the heap.
        constexpr std::size_t OnStack = 16;
        std::array<TPoint, OnStack> Small;
        std::vector<TPoint> Large;
        std::span<TPoint> Mapped(Small.data(), std::min(Points.size(), OnStack));
        if (Points.size() > OnStack) {
            Large.resize(Points.size());
            Mapped = Large;
        }
        std::transform(Points.begin(), Points.end(), Mapped.begin(),
                       [&](const TPoint &P) { return FMap.Point(P); });
        FDevice->FillPolygon(Mapped, Ink);
    }

    void Flush() override { FDevice->Flush(); }

    bool Record(TFinishedRows &Painted) override { return FDevice->Record(Painted); }

private:
    TDeviceMap FMap;
    TDeviceUnits FUnits; // outlives the device writer, which puts down what it holds as it goes
    std::unique_ptr<TSpanWriter> FDevice;
};

bool IsOpaque32(QImage::Format Format)
{
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32 ||
           Format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QImage *DirectImage(QPainter &Painter, QRect &Allowed)
{
    if (!Painter.isActive() || Painter.opacity() < 1.0 ||
        Painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    QPaintDevice *Device = Painter.device();
    if (Device != nullptr && Device->devType() == QInternal::Widget)
        Device = Painter.paintEngine()->paintDevice();
    if (Device == nullptr || Device->devType() != QInternal::Image)
        return nullptr;
    auto *Image = static_cast<QImage *>(Device);
    if (!IsOpaque32(Image->format()))
        return nullptr;
    Allowed = Image->rect();
    // The painter's own clip, which allows nothing when it is empty, and the system clip (a
    // widget's exposed area), which is not there when it is empty; in device pixels.
    if (Painter.hasClipping()) {
        const QRegion Own = Painter.deviceTransform().map(Painter.clipRegion());
        if (Own.rectCount() > 1)
            return nullptr;
        Allowed &= Own.boundingRect();
    }
    const QRegion System = Painter.paintEngine()->systemClip();
    if (System.rectCount() > 1)
        return nullptr;
    if (!System.isEmpty())
        Allowed &= System.boundingRect();
    return Image;
}

QRect DeviceClip(const QTransform &Device, const TDeviceMap &Map, const QRect &Clip,
                 const QRect &Area)
{
    const QRect Part = Clip & Area;
    if (Part.isEmpty())
        return {};
    if (Part == Area)
        return Map.Rect(Area);
    QRect Pixels = Map.Rect(Part);
    // Qt's own mapping, where its coordinates stay well inside the int range.
    constexpr double Reach = 1 << 29;
    const QRectF Mapped = Device.mapRect(QRectF(Part));
    if (std::abs(Mapped.left()) < Reach && std::abs(Mapped.right()) < Reach &&
        std::abs(Mapped.top()) < Reach && std::abs(Mapped.bottom()) < Reach)
        Pixels |= Device.map(QRegion(Part)).boundingRect();
    return Pixels & Map.Rect(Area);
}

bool IsVectorDevice(QPainter &Painter)
{
    const QPaintEngine *Engine = Painter.paintEngine();
    if (Engine == nullptr)
        return false;
    switch (Engine->type()) {
    case QPaintEngine::Picture:
    case QPaintEngine::SVG:
    case QPaintEngine::Pdf:
    case QPaintEngine::Windows:
    case QPaintEngine::MacPrinter:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<TSpanWriter> MakeSpanWriter(QPainter &Painter, const QRect &Clip)
{
    return MakeSpanWriter(Painter, Clip, Clip);
}

std::unique_ptr<TSpanWriter> MakeSpanWriter(QPainter &Painter, const QRect &Clip, const QRect &Area)
{
    if (IsVectorDevice(Painter))
        return std::make_unique<TVectorWriter>(Painter, Clip);
    const std::optional<TDeviceMap> Map = TDeviceMap::Of(Painter.deviceTransform());
    // Turned or sheared: Qt maps the spans as it can.
    if (!Map)
        return std::make_unique<TPainterWriter>(Painter, Clip);
    QRect Allowed;
    QImage *Image = DirectImage(Painter, Allowed);
    // A plain shift: figures are written in canvas coordinates, and the image writer shifts.
    if (Map->IsShift()) {
        if (Image == nullptr)
            return std::make_unique<TPainterWriter>(Painter, Clip);
        const QPoint Origin = Map->Origin();
        return std::make_unique<TImageWriter>(Painter, *Image, Origin,
                                              Clip & Allowed.translated(-Origin));
    }
    return std::make_unique<TMappedWriter>(Painter, Clip,
                                           DeviceClip(Painter.deviceTransform(), *Map, Clip, Area),
                                           *Map, Image, Allowed);
}

bool WritesImageRows(QPainter &Painter)
{
    QRect Allowed;
    return TDeviceMap::Of(Painter.deviceTransform()) && DirectImage(Painter, Allowed) != nullptr;
}

} // namespace Orvel::Internal
