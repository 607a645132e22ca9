// Taking figures into a TRasterBatch: each is cut to the clip and kept with what its kind
// needs to give its spans on any row, until the batch is full or flushed; polygons go to the
// held polygons, figures to the row composer, each in the order they came.

#include "RasterBatch.h"

#include "BatchFigure.h"
#include "FinishedRows.h"
#include "HeldPolygons.h"
#include "RowComposer.h"

namespace Orvel::Internal {

TRasterBatch::TRasterBatch(uchar *Bits, qsizetype Stride, QPoint Origin, const QRect &Clip)
    : FRows{Bits, Stride, Origin}, FClip(Clip)
{
}

TRasterBatch::~TRasterBatch() = default;

TBatchFigure &TRasterBatch::NewFigure(QRgb Pixel, const QRect &Cut, std::int64_t Axis)
{
    if (!FPolygons.IsEmpty())
        FPolygons.PutDown(PolygonTarget());
    if (!FStore)
        FStore = std::make_unique_for_overwrite<TStore>();
    if (FFigureCount == MaxFigures)
        Flush();
    if (FPainted != nullptr)
        FPainted->AddInk(Pixel);
    TBatchFigure &F = FStore->Figures[FFigureCount++];
    F.Pixel = Pixel;
    F.Top = Cut.top();
    F.Bottom = Cut.bottom() + 1;
    F.Left = Cut.left();
    F.Right = Cut.right() + 1;
    F.Axis = Axis;
    return F;
}

void TRasterBatch::AddRect(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                           std::int32_t Bottom, QRgb Pixel)
{
    const QRect Cut = ClipBox(FClip, Left, Top, Right, Bottom);
    if (Cut.isEmpty())
        return;
    NewFigure(Pixel, Cut, std::int64_t{Top} + Bottom).Kind = TBatchFigure::TBox{};
}

void TRasterBatch::AddFrame(const TRect &Box, const TRect &Hole, QRgb Pixel)
{
    if (Hole.IsEmpty()) {
        AddRect(Box.Left, Box.Top, Box.Right, Box.Bottom, Pixel);
        return;
    }
    const QRect Cut = ClipBox(FClip, Box.Left, Box.Top, Box.Right, Box.Bottom);
    if (Cut.isEmpty())
        return;
    const std::int64_t Axis = std::int64_t{Box.Top} + Box.Bottom;
    TBatchFigure &F =
        NewFigure(Pixel, Cut, std::int64_t{Hole.Top} + Hole.Bottom == Axis ? Axis : NoAxis);
    TBatchFigure::TFrame Frame;
    Frame.HoleLeft = Clamp32(Hole.Left, F.Left, F.Right);
    Frame.HoleRight = Clamp32(Hole.Right, Frame.HoleLeft, F.Right);
    Frame.HoleTop = Clamp32(Hole.Top, F.Top, F.Bottom);
    Frame.HoleBottom = Clamp32(Hole.Bottom, Frame.HoleTop, F.Bottom);
    F.Kind = Frame;
}

void TRasterBatch::AddRound(const TRoundShape &Shape, QRgb Pixel)
{
    const TRect &Box = Shape.Box();
    const QRect Cut = ClipBox(FClip, Box.Left, Box.Top, Box.Right, Box.Bottom);
    if (Cut.isEmpty())
        return;
    TBatchFigure &F = NewFigure(Pixel, Cut, std::int64_t{Box.Top} + Box.Bottom);
    const std::int64_t Corner = Shape.CornerRows();
    TBatchFigure::TRound Round{Shape, 0, 0};
    Round.WholeTop = Clamp32(Box.Top + Corner, F.Top, F.Bottom);
    Round.WholeBottom = Clamp32(Box.Bottom - Corner, Round.WholeTop, F.Bottom);
    F.Kind = Round;
}

bool TRasterBatch::PaintPolygon(std::span<const TPoint> Points, QRgb Pixel)
{
    // Polygons are put down apart from the figures whose columns a record reports.
    if (FPainted != nullptr)
        FPainted->AddPolygon();
    THeldPolygons::TOutline Outline;
    switch (THeldPolygons::Fit(Points, FClip, Outline)) {
    case THeldPolygons::TFit::Empty:
        return true;
    case THeldPolygons::TFit::Refused:
        return false;
    case THeldPolygons::TFit::Fits:
        break;
    }
    // Figures and polygons are never held together.
    if (FFigureCount != 0)
        Flush();
    FPolygons.Hold(Outline, Pixel, PolygonTarget());
    return true;
}

void TRasterBatch::Flush()
{
    if (!FPolygons.IsEmpty())
        FPolygons.PutDown(PolygonTarget());
    if (FFigureCount == 0)
        return;
    FStore->Composer.Run(FRows, FClip, FStore->Figures, FFigureCount, FPainted);
    FFigureCount = 0;
}

} // namespace Orvel::Internal
