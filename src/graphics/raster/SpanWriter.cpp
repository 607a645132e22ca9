#include "SpanWriter.h"

#include "RasterBatch.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <optional>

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

namespace {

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
        if (Ink.Pattern != nullptr)
            Patterns().FillPolygon(Points, Ink);
        else if (!FBatch.PaintPolygon(Points, Ink.Pixel))
            TSpanWriter::FillPolygon(Points, Ink);
    }

    void Flush() override { FBatch.Flush(); }

private:
    TSpanWriter &Patterns()
    {
        FBatch.Flush();
        return FPatterns;
    }

    TRasterBatch FBatch;
    TPainterWriter FPatterns;
};

bool IsOpaque32(QImage::Format Format)
{
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32 ||
           Format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

std::unique_ptr<TSpanWriter> MakeSpanWriter(QPainter &Painter, const QRect &Clip)
{
    // Opaque colours are written as they are in every 32-bit format: 0xFFRRGGBB.
    QPaintDevice *Device = Painter.device();
    if (Device == nullptr || Device->devType() != QInternal::Image)
        return std::make_unique<TPainterWriter>(Painter, Clip);
    auto &Image = *static_cast<QImage *>(Device);
    const QTransform &Transform = Painter.deviceTransform();
    if (!IsOpaque32(Image.format()) || !Painter.isActive() ||
        Transform.type() > QTransform::TxTranslate || Painter.opacity() < 1.0 ||
        Painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::make_unique<TPainterWriter>(Painter, Clip);
    const QPoint Origin(qRound(Transform.dx()), qRound(Transform.dy()));
    if (QPointF(Origin) != QPointF(Transform.dx(), Transform.dy()))
        return std::make_unique<TPainterWriter>(Painter, Clip);
    QRect Allowed = Image.rect().translated(-Origin);
    if (Painter.hasClipping()) {
        const QRegion Region = Painter.clipRegion();
        if (Region.rectCount() != 1)
            return std::make_unique<TPainterWriter>(Painter, Clip);
        Allowed &= Region.boundingRect();
    }
    return std::make_unique<TImageWriter>(Painter, Image, Origin, Clip & Allowed);
}
