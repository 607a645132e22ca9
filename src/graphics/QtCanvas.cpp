#include "QtCanvas.h"

#include "raster/Raster.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <algorithm>

QColor ToQColor(TColor Color)
{
    const auto Rgb = static_cast<std::uint32_t>(ColorToRGB(Color));
    return QColor(Rgb & 0xFF, (Rgb >> 8) & 0xFF, (Rgb >> 16) & 0xFF);
}

namespace {

bool IsOpaque32(QImage::Format Format)
{
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32 ||
           Format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

TQtCanvas::TQtCanvas(QPainter &Painter, const QRect &Clip) : FPainter(Painter), FClip(Clip)
{
    // Opaque colours are written as they are in every 32-bit format: 0xFFRRGGBB.
    QPaintDevice *Device = Painter.device();
    if (Device == nullptr || Device->devType() != QInternal::Image)
        return;
    auto *Image = static_cast<QImage *>(Device);
    const QTransform &Transform = Painter.deviceTransform();
    if (!IsOpaque32(Image->format()) || !Painter.isActive() ||
        Transform.type() > QTransform::TxTranslate || Painter.opacity() < 1.0 ||
        Painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return;
    const QPoint Origin(qRound(Transform.dx()), qRound(Transform.dy()));
    if (QPointF(Origin) != QPointF(Transform.dx(), Transform.dy()))
        return;
    QRect Allowed = Image->rect().translated(-Origin);
    if (Painter.hasClipping()) {
        const QRegion Region = Painter.clipRegion();
        if (Region.rectCount() != 1)
            return;
        Allowed &= Region.boundingRect();
    }
    FClip &= Allowed;
    FBatch.emplace(Image->bits(), Image->bytesPerLine(), Origin, FClip);
}

TQtCanvas::~TQtCanvas()
{
    Flush();
}

void TQtCanvas::Flush()
{
    if (FBatch)
        FBatch->Flush();
}

bool TQtCanvas::PenVisible() const noexcept
{
    return Pen().Style != psClear;
}

bool TQtCanvas::BrushVisible() const noexcept
{
    return Brush().Style != bsClear;
}

void TQtCanvas::Fill(TInk Ink, std::int32_t Left, std::int32_t Top, std::int32_t Right,
                     std::int32_t Bottom)
{
    const bool Pattern = Ink == TInk::Brush && Brush().Bitmap != nullptr;
    if (FBatch && !Pattern) {
        FBatch->AddRect(Left, Top, Right, Bottom,
                        PixelOf(Ink == TInk::Pen ? Pen().Color : Brush().Color));
        return;
    }
    const QRect Box = ClipBox(FClip, Left, Top, Right, Bottom);
    if (Box.isEmpty())
        return;
    if (Pattern) {
        Flush();
        FPainter.fillRect(Box, QBrush(*Brush().Bitmap));
        return;
    }
    FPainter.fillRect(Box, QColor(PixelOf(Ink == TInk::Pen ? Pen().Color : Brush().Color)));
}

QRgb TQtCanvas::PixelOf(TColor Color)
{
    // A figure fills span after span in one colour; resolve it once.
    if (!FLastResolved || Color != FLastColor) {
        FLastColor = Color;
        FLastPixel = ToQColor(Color).rgb();
        FLastResolved = true;
    }
    return FLastPixel;
}

void TQtCanvas::FillRect(const TRect &Box)
{
    if (BrushVisible())
        Fill(TInk::Brush, Box.Left, Box.Top, Box.Right, Box.Bottom);
}

void TQtCanvas::Rectangle(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                          std::int32_t Bottom)
{
    if (Left >= Right || Top >= Bottom)
        return;
    if (!PenVisible()) {
        if (BrushVisible())
            Fill(TInk::Brush, Left, Top, Right - 1, Bottom - 1);
        return;
    }
    const std::int32_t W = std::max<std::int32_t>(Pen().Width, 1);
    // The frame: full-width top and bottom strips, then the two sides between them. A pen
    // wider than half the box leaves no inside, and the strips then cover the whole box.
    const std::int32_t InnerTop = std::min<std::int64_t>(Top + std::int64_t{W}, Bottom);
    const std::int32_t InnerBottom = std::max<std::int64_t>(Bottom - std::int64_t{W}, InnerTop);
    const std::int32_t InnerLeft = std::min<std::int64_t>(Left + std::int64_t{W}, Right);
    const std::int32_t InnerRight = std::max<std::int64_t>(Right - std::int64_t{W}, InnerLeft);
    if (FBatch) {
        FBatch->AddFrame({Left, Top, Right, Bottom}, {InnerLeft, InnerTop, InnerRight, InnerBottom},
                         PixelOf(Pen().Color));
        if (BrushVisible())
            Fill(TInk::Brush, InnerLeft, InnerTop, InnerRight, InnerBottom);
        return;
    }
    Fill(TInk::Pen, Left, Top, Right, InnerTop);
    Fill(TInk::Pen, Left, InnerBottom, Right, Bottom);
    Fill(TInk::Pen, Left, InnerTop, InnerLeft, InnerBottom);
    Fill(TInk::Pen, InnerRight, InnerTop, Right, InnerBottom);
    if (BrushVisible())
        Fill(TInk::Brush, InnerLeft, InnerTop, InnerRight, InnerBottom);
}

void TQtCanvas::Ellipse(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                        std::int32_t Bottom)
{
    // An ellipse is a rounded rectangle whose corners take the whole box.
    RoundFigure({Left, Top, Right, Bottom}, std::int64_t{Right} - Left, std::int64_t{Bottom} - Top);
}

void TQtCanvas::RoundRect(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                          std::int32_t Bottom, std::int32_t CornerWidth, std::int32_t CornerHeight)
{
    RoundFigure({Left, Top, Right, Bottom}, CornerWidth, CornerHeight);
}

void TQtCanvas::RoundFigure(TRect Box, std::int64_t CornerWidth, std::int64_t CornerHeight)
{
    if (Box.IsEmpty())
        return;
    if (!PenVisible()) {
        if (!BrushVisible())
            return;
        --Box.Right;
        --Box.Bottom;
        const TRoundShape Inside(Box, CornerWidth, CornerHeight);
        if (FBatch && Brush().Bitmap == nullptr) {
            FBatch->AddRound(Inside, PixelOf(Brush().Color));
            return;
        }
        ForEachRoundSpan(Inside, FClip, [&](std::int32_t Y0, std::int32_t Y1, TSpan S) {
            Fill(TInk::Brush, S.Left, Y0, S.Right, Y1);
        });
        return;
    }
    const TRoundShape Outer(Box, CornerWidth, CornerHeight);
    if (BrushVisible() && Brush().Bitmap == nullptr && Pen().Color == Brush().Color) {
        // Ring and inside in one colour: the whole figure, a run of equal rows at a time.
        if (FBatch) {
            FBatch->AddRound(Outer, PixelOf(Brush().Color));
            return;
        }
        ForEachRoundSpan(Outer, FClip, [&](std::int32_t Y0, std::int32_t Y1, TSpan S) {
            Fill(TInk::Brush, S.Left, Y0, S.Right, Y1);
        });
        return;
    }
    // The pen ring is what lies inside the figure but outside the figure inset by the pen
    // width; the inset corner shrinks with it so that the ring keeps its thickness.
    const std::int32_t W = std::max<std::int32_t>(Pen().Width, 1);
    const TRoundShape Inner = Outer.Inset(W);
    const bool Filled = BrushVisible();
    ForEachRoundSpan(Outer, FClip, [&](std::int32_t Y0, std::int32_t Y1, TSpan S) {
        // Rows that share an outer span can still differ inside, so they go one at a time.
        for (std::int32_t Y = Y0; Y < Y1; ++Y) {
            TSpan In = Inner.SpanAt(Y);
            In.Left = std::clamp(In.Left, S.Left, S.Right);
            In.Right = std::clamp(In.Right, In.Left, S.Right);
            if (In.Left >= In.Right) {
                Fill(TInk::Pen, S.Left, Y, S.Right, Y + 1);
                continue;
            }
            Fill(TInk::Pen, S.Left, Y, In.Left, Y + 1);
            Fill(TInk::Pen, In.Right, Y, S.Right, Y + 1);
            if (Filled)
                Fill(TInk::Brush, In.Left, Y, In.Right, Y + 1);
        }
    });
}

void TQtCanvas::Polygon(std::span<const TPoint> Points)
{
    if (Points.size() < 3)
        return;
    const bool Painted = BrushVisible() && FBatch && Brush().Bitmap == nullptr &&
                         FBatch->PaintPolygon(Points, PixelOf(Brush().Color));
    if (BrushVisible() && !Painted) {
        ForEachPolygonSpan(Points, FClip, [&](std::int32_t Y0, std::int32_t Y1, TSpan S) {
            Fill(TInk::Brush, S.Left, Y0, S.Right, Y1);
        });
    }
    if (PenVisible()) {
        Flush();
        QPolygon Outline;
        for (const TPoint &P : Points)
            Outline << QPoint(P.X, P.Y);
        // The outline is left to QPainter, which knows nothing of our clip rect.
        FPainter.save();
        FPainter.setClipRect(FClip, Qt::IntersectClip);
        FPainter.setRenderHint(QPainter::Antialiasing, false);
        FPainter.setPen(QPen(ToQColor(Pen().Color), Pen().Width));
        FPainter.setBrush(Qt::NoBrush);
        FPainter.drawPolygon(Outline);
        FPainter.restore();
    }
}
