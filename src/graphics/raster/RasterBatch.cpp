// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Taking figures into a TRasterBatch in the order they came: each is made as its kind needs
// (BatchFigure.h) and held until the batch is full or flushed, and then handed to the row
// composer; polygons go to the held polygons.

#include "RasterBatch.h"

#include "FinishedRows.h"
#include "HeldPolygons.h"
#include "RowComposer.h"

namespace Orvel::Internal {

// Figures held, with room for the next one while it is made, and what puts them down, made
// together at the first figure.
struct TRasterBatch::TStore {
    TBatchFigure Figures[MaxFigures + 1];
    TRowComposer Composer;
};

TRasterBatch::TRasterBatch(uchar *Bits, qsizetype Stride, QPoint Origin, const QRect &Clip)
    : FRows{Bits, Stride, Origin}, FClip(Clip)
{
}

TRasterBatch::~TRasterBatch() = default;

TBatchFigure &TRasterBatch::NextFigure()
{
    if (!FStore)
        FStore = std::make_unique_for_overwrite<TStore>();
    return FStore->Figures[FFigureCount];
}

void TRasterBatch::TakeFigure()
{
    if (!FPolygons.IsEmpty())
        FPolygons.PutDown(PolygonTarget());
    TBatchFigure *const Figures = FStore->Figures;
    if (FFigureCount == MaxFigures) {
        // Full: the figures held go down first, and the new one, made after them, is the first
        // of the next run.
        FStore->Composer.Run(FRows, FClip, Figures, FFigureCount, FPainted);
        Figures[0] = Figures[MaxFigures];
        FFigureCount = 0;
    }
    if (FPainted != nullptr)
        FPainted->AddInk(Figures[FFigureCount].Pixel);
    ++FFigureCount;
}

void TRasterBatch::AddRect(std::int32_t Left, std::int32_t Top, std::int32_t Right,
                           std::int32_t Bottom, QRgb Pixel)
{
    if (MakeBoxFigure(NextFigure(), {Left, Top, Right, Bottom}, Pixel, FClip))
        TakeFigure();
}

void TRasterBatch::AddFrame(const TRect &Box, const TRect &Hole, QRgb Pixel)
{
    if (MakeFrameFigure(NextFigure(), Box, Hole, Pixel, FClip))
        TakeFigure();
}

void TRasterBatch::AddRound(const TRoundShape &Shape, QRgb Pixel)
{
    if (MakeRoundFigure(NextFigure(), Shape, Pixel, FClip))
        TakeFigure();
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
