// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The kept picture's record of one paint onto the target: the columns the paint writes on each
// row of the target's image, so that the picture of what it painted can be taken out of the image
// as it goes; or, for a picture with no transparent pixel, the rows it writes, so that each can be
// taken as soon as it is final. The rasteriser reports to it through TFinishedRows.

#include "raster/FinishedRows.h"
#include "raster/Raster.h"
#include "raster/SpanFill.h"
#include "raster/StreamCopy.h"

#include <QRect>
#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Orvel::Internal {

// What a paint covers in Area of an image, as one run of opaque pixels on every row (any run may
// be empty). The record is lost, and stays lost, as soon as the paint covers anything it cannot
// say that of: two runs apart on one row, a pixel that is not opaque, a pixel outside Area, or
// anything written in a way that does not report its columns. A run is only ever widened by
// columns that touch or overlap it, so a record that is not lost holds exactly the pixels
// written, each of them opaque.
//
// A record of whole rows (WholeRows) is for a picture that takes every pixel of Area, whatever
// the paint wrote there: it is lost only by a write that does not say which rows it covers, and a
// polygon's rows are copied as each block of them is put down (AddRows), where a run record is
// lost by any polygon. TakeRest then copies the rows not copied since they were last written.
class TPaintedRows final : public TFinishedRows {
public:
    enum TKind { OpaqueRuns, WholeRows };

    ~TPaintedRows() override
    {
        if (FStream)
            StreamFence();
    }

    explicit TPaintedRows(const QRect &Area, TKind Kind = OpaqueRuns)
        : FArea(Area), FKind(Kind),
          FRuns(Kind == OpaqueRuns ? static_cast<std::size_t>(std::max(Area.height(), 0)) : 0),
          FTaken(Kind == WholeRows ? static_cast<std::size_t>(std::max(Area.height(), 0)) : 0)
    {
    }

    // The device pixels of the image that are kept.
    [[nodiscard]] const QRect &Area() const noexcept { return FArea; }
    [[nodiscard]] bool Lost() const noexcept { return FLost; }
    void Lose() noexcept { FLost = true; }
    void AddUnreported() noexcept override { Lose(); }

    // Has every span added from now on copied, as it is added, from the image at Image (rows
    // ImageStride bytes apart) into a picture of Area at Picture (rows PictureStride bytes
    // apart), while the pixels just written are still at hand. A span is added once the paint
    // has written it for good or until a later span covers it again; the picture then holds what
    // the image does in every run, and what lies outside the runs is left as it was.
    void CopyInto(uchar *Picture, qsizetype PictureStride, const uchar *Image,
                  qsizetype ImageStride) noexcept
    {
        FPicture = Picture;
        FPictureStride = PictureStride;
        FImage = Image;
        FImageStride = ImageStride;
        FStream = static_cast<std::size_t>(std::max(FArea.height(), 0)) *
                      static_cast<std::size_t>(PictureStride) >
                  CachedImageBytes;
    }

    // From now on a row of a record of runs that is written as a copy of another (AddCopy) is
    // not copied into the picture but noted (CopyOf): the picture holds it only in the row it
    // copies, and is whole once every such row is copied from there.
    void LeaveCopies()
    {
        if (FKind != OpaqueRuns || FLost || FPicture == nullptr)
            return;
        FCopyOf.assign(FRuns.size(), NoRow);
        FCopiedTo.assign(FRuns.size(), NoRow);
    }

    // The row of the picture whose run row Y's run is a copy of, for each row Y of Area; NoRow
    // for a row that holds its own. Empty unless copies are left.
    static constexpr std::int32_t NoRow = -1;
    [[nodiscard]] std::span<const std::int32_t> CopyOf() const noexcept { return FCopyOf; }

    // The columns Span of image row Row are written with opaque pixels.
    void Add(std::int32_t Row, TSpan Span) noexcept override
    {
        if (FLost || Span.IsEmpty())
            return;
        if (FKind == WholeRows) {
            if (Row >= FArea.top() && Row <= FArea.bottom())
                FTaken[static_cast<std::size_t>(Row - FArea.top())] = false;
            return;
        }
        if (Row < FArea.top() || Row > FArea.bottom() || Span.Left < FArea.left() ||
            Span.Right > FArea.right() + 1) {
            FLost = true;
            return;
        }
        // A row copied from this one, or this one as a copy, is made whole in the picture
        // before the row changes.
        if (!FCopyOf.empty())
            Settle(Row - FArea.top());
        TSpan &Run = FRuns[static_cast<std::size_t>(Row - FArea.top())];
        const TSpan In{Span.Left - FArea.left(), Span.Right - FArea.left()};
        if (Run.IsEmpty())
            Run = In;
        else if (In.Left <= Run.Right && In.Right >= Run.Left)
            Run = {std::min(Run.Left, In.Left), std::max(Run.Right, In.Right)};
        else
            FLost = true;
        if (FPicture != nullptr && !FLost) {
            const auto *From =
                reinterpret_cast<const QRgb *>(FImage + qsizetype{Row} * FImageStride);
            auto *To =
                reinterpret_cast<QRgb *>(FPicture + qsizetype{Row - FArea.top()} * FPictureStride);
            Copy(To + In.Left, From + Span.Left, In.Right - In.Left);
        }
    }

    // The columns Span of image row Row are written as a copy of the same columns of row Of,
    // which were the last added there.
    void AddCopy(std::int32_t Row, std::int32_t Of, TSpan Span) noexcept override
    {
        if (FLost || Span.IsEmpty())
            return;
        const std::int32_t R = Row - FArea.top(), O = Of - FArea.top();
        const TSpan In{Span.Left - FArea.left(), Span.Right - FArea.left()};
        // Only a row painted nowhere yet, copying one that is a copy of none and copied to none,
        // is noted: then the run of each holds just what the other's does.
        const bool Note = !FCopyOf.empty() && Row >= FArea.top() && Row <= FArea.bottom() &&
                          Of >= FArea.top() && Of <= FArea.bottom() && Span.Left >= FArea.left() &&
                          Span.Right <= FArea.right() + 1;
        if (!Note || !FRuns[static_cast<std::size_t>(R)].IsEmpty() ||
            FCopiedTo[static_cast<std::size_t>(R)] != NoRow ||
            FCopyOf[static_cast<std::size_t>(O)] != NoRow ||
            FCopiedTo[static_cast<std::size_t>(O)] != NoRow ||
            FRuns[static_cast<std::size_t>(O)].Left != In.Left ||
            FRuns[static_cast<std::size_t>(O)].Right != In.Right) {
            Add(Row, Span);
            return;
        }
        FRuns[static_cast<std::size_t>(R)] = In;
        FCopyOf[static_cast<std::size_t>(R)] = O;
        FCopiedTo[static_cast<std::size_t>(O)] = R;
    }

    // Row Row of the image is written in more than one run.
    void AddApart(std::int32_t Row) noexcept override
    {
        if (FKind == OpaqueRuns)
            FLost = true;
        else if (Row >= FArea.top() && Row <= FArea.bottom())
            FTaken[static_cast<std::size_t>(Row - FArea.top())] = false;
    }

    // A polygon is to be written, whose rows are reported by AddRows as they are put down.
    void AddPolygon() noexcept override
    {
        if (FKind == OpaqueRuns)
            FLost = true;
    }

    // Rows Top to Bottom (exclusive) of the image have just been written, in any columns, and
    // are copied whole into the picture of a record of whole rows while they are at hand.
    void AddRows(std::int32_t Top, std::int32_t Bottom) noexcept override
    {
        if (FKind == OpaqueRuns || FLost || FPicture == nullptr)
            return;
        Top = std::max(Top, FArea.top());
        Bottom = std::min(Bottom, FArea.bottom() + 1);
        for (std::int32_t Row = Top; Row < Bottom; ++Row) {
            TakeRow(Row);
            FTaken[static_cast<std::size_t>(Row - FArea.top())] = true;
        }
    }

    // Copies into the picture of a record of whole rows every row of Area not copied since it
    // was last written; all of them when the record is lost. The picture then holds Area of
    // the image.
    void TakeRest() noexcept
    {
        if (FKind == OpaqueRuns || FPicture == nullptr)
            return;
        for (std::int32_t Row = FArea.top(); Row <= FArea.bottom(); ++Row)
            if (FLost || !FTaken[static_cast<std::size_t>(Row - FArea.top())])
                TakeRow(Row);
    }

    // Pixels of this value may be written.
    void AddInk(QRgb Pixel) noexcept override
    {
        if (FKind == OpaqueRuns && qAlpha(Pixel) != 255)
            FLost = true;
    }

    // The run of every row of Area from its top, in columns of Area from its left.
    [[nodiscard]] std::span<const TSpan> Runs() const noexcept { return FRuns; }

private:
    // Copies in the picture the run of row R of Area, when it is noted as a copy, from the row it
    // copies, and the run of any row noted as a copy of R from R; neither is noted any more.
    void Settle(std::int32_t R) noexcept
    {
        const auto Unnote = [this](std::int32_t Copy, std::int32_t Of) {
            const TSpan Run = FRuns[static_cast<std::size_t>(Copy)];
            CopyPixels(PictureRow(Copy) + Run.Left, PictureRow(Of) + Run.Left,
                       Run.Right - Run.Left);
            FCopyOf[static_cast<std::size_t>(Copy)] = NoRow;
            FCopiedTo[static_cast<std::size_t>(Of)] = NoRow;
        };
        if (const std::int32_t Of = FCopyOf[static_cast<std::size_t>(R)]; Of != NoRow)
            Unnote(R, Of);
        if (const std::int32_t Copy = FCopiedTo[static_cast<std::size_t>(R)]; Copy != NoRow)
            Unnote(Copy, R);
    }

    void Copy(QRgb *Dest, const QRgb *Source, std::ptrdiff_t Count) const noexcept
    {
        if (FStream)
            StreamPixels(Dest, Source, Count);
        else
            CopyPixels(Dest, Source, Count);
    }

    [[nodiscard]] QRgb *PictureRow(std::int32_t R) const noexcept
    {
        return reinterpret_cast<QRgb *>(FPicture + qsizetype{R} * FPictureStride);
    }

    void TakeRow(std::int32_t Row) const noexcept
    {
        const auto *From = reinterpret_cast<const QRgb *>(FImage + qsizetype{Row} * FImageStride);
        auto *To =
            reinterpret_cast<QRgb *>(FPicture + qsizetype{Row - FArea.top()} * FPictureStride);
        Copy(To, From + FArea.left(), FArea.width());
    }

    QRect FArea;
    TKind FKind;
    std::vector<TSpan> FRuns;
    std::vector<bool> FTaken; // of a record of whole rows: the row is in the picture as it is
    // Of a record of runs that leaves copies: the row each row is noted as a copy of, and the
    // row noted as a copy of each, or NoRow.
    std::vector<std::int32_t> FCopyOf, FCopiedTo;
    bool FLost = false;
    uchar *FPicture = nullptr;
    qsizetype FPictureStride = 0;
    const uchar *FImage = nullptr;
    qsizetype FImageStride = 0;
    bool FStream = false; // the picture is too large to stay in the caches beside the image
};

} // namespace Orvel::Internal
