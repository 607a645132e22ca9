// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "SolidRows.h"

#include "PaintedRows.h"
#include "raster/SpanFill.h"
#include "raster/SpanWriter.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Orvel::Internal {

namespace {

// Whether each of the Count pixels from Pixels on has alpha 255.
bool AllOpaque(const QRgb *Pixels, qsizetype Count) noexcept
{
    QRgb All = ~QRgb{0};
    qsizetype I = 0;
#if defined(__SSE2__)
    __m128i Lanes = _mm_set1_epi32(-1);
    const auto Load = [Pixels](qsizetype At) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(Pixels + At));
    };
    for (; I + 16 <= Count; I += 16)
        Lanes = _mm_and_si128(Lanes, _mm_and_si128(_mm_and_si128(Load(I), Load(I + 4)),
                                                   _mm_and_si128(Load(I + 8), Load(I + 12))));
    for (; I + 4 <= Count; I += 4)
        Lanes = _mm_and_si128(Lanes, Load(I));
    alignas(16) QRgb Four[4];
    _mm_store_si128(reinterpret_cast<__m128i *>(Four), Lanes);
    All = Four[0] & Four[1] & Four[2] & Four[3];
#endif
    for (; I < Count; ++I)
        All &= Pixels[I];
    return qAlpha(All) == 255;
}

// How many of the Count pixels next to Edge are zero before the first that is not: from Edge on
// rightwards (Rightwards), or from the pixel before Edge leftwards.
template <bool Rightwards> qsizetype ZerosFrom(const QRgb *Edge, qsizetype Count) noexcept
{
    // The pixel K steps from the edge.
    const auto At = [Edge](qsizetype K) { return Rightwards ? Edge + K : Edge - K - 1; };
    qsizetype I = 0;
#if defined(__SSE2__)
    // The first of the eight pixels K to K + 7.
    const auto Block = [Edge](qsizetype K) { return Rightwards ? Edge + K : Edge - K - 8; };
    const __m128i Zero = _mm_setzero_si128();
    for (; I + 8 <= Count; I += 8) {
        const QRgb *Eight = Block(I);
        const __m128i Any =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(Eight)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(Eight + 4)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(Any, Zero)) != 0xFFFF)
            break;
    }
#endif
    while (I < Count && *At(I) == 0)
        ++I;
    return I;
}

} // namespace

bool TSolidRows::Scan(const QImage &Picture)
{
    Clear();
    if (Picture.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const int Width = Picture.width();
    std::vector<TSpan> Runs(static_cast<std::size_t>(std::max(Picture.height(), 0)));
    for (int Y = 0; Y < Picture.height(); ++Y) {
        const auto *Row = reinterpret_cast<const QRgb *>(Picture.constScanLine(Y));
        // A premultiplied pixel leaves the target as it is under source-over only when it is
        // all zero.
        const auto Left = static_cast<int>(ZerosFrom<true>(Row, Width));
        const auto Right = static_cast<int>(Width - ZerosFrom<false>(Row + Width, Width - Left));
        if (!AllOpaque(Row + Left, Right - Left))
            return false;
        Runs[static_cast<std::size_t>(Y)] = {Left, Right};
    }
    FRuns = std::move(Runs);
    return true;
}

void TSolidRows::Take(const TPaintedRows &Painted)
{
    Q_ASSERT(!Painted.Lost());
    FRuns.assign(Painted.Runs().begin(), Painted.Runs().end());
    const auto CopyOf = Painted.CopyOf();
    if (std::any_of(CopyOf.begin(), CopyOf.end(),
                    [](std::int32_t Of) { return Of != TPaintedRows::NoRow; }))
        FCopyOf.assign(CopyOf.begin(), CopyOf.end());
    else
        FCopyOf.clear();
}

void TSolidRows::Complete(QImage &Picture)
{
    Q_ASSERT(FRuns.size() == static_cast<std::size_t>(Picture.height()));
    if (FRuns.size() != static_cast<std::size_t>(Picture.height()))
        return;
    const int Width = Picture.width();
    // A row is noted as a copy only of one that is not itself a copy.
    for (std::size_t Y = 0; Y < FCopyOf.size(); ++Y) {
        if (FCopyOf[Y] == TPaintedRows::NoRow)
            continue;
        const TSpan Run = FRuns[Y];
        CopyPixels(reinterpret_cast<QRgb *>(Picture.scanLine(static_cast<int>(Y))) + Run.Left,
                   reinterpret_cast<const QRgb *>(Picture.constScanLine(FCopyOf[Y])) + Run.Left,
                   Run.Right - Run.Left);
    }
    FCopyOf.clear();
    for (int Y = 0; Y < Picture.height(); ++Y) {
        auto *Row = reinterpret_cast<QRgb *>(Picture.scanLine(Y));
        const TSpan Run = FRuns[static_cast<std::size_t>(Y)];
        if (Run.IsEmpty()) {
            FillPixels(Row, Width, 0);
            continue;
        }
        FillPixels(Row, Run.Left, 0);
        FillPixels(Row + Run.Right, Width - Run.Right, 0);
    }
}

bool TSolidRows::CopyTo(QPainter &Painter, const QImage &Picture, const QRect &Source,
                        QPoint Origin) const
{
    if (FRuns.size() != static_cast<std::size_t>(Picture.height()) || FRuns.empty())
        return false;
    QRect Allowed;
    QImage *Target = DirectImage(Painter, Allowed);
    if (Target == nullptr)
        return false;
    const QRect Area = Source & Picture.rect() & Allowed.translated(-Origin);
    uchar *const Bits = Target->bits();
    const qsizetype Stride = Target->bytesPerLine();
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
        const TSpan Run = FRuns[static_cast<std::size_t>(Y)];
        const int Left = std::max(Run.Left, Area.left());
        const int Right = std::min(Run.Right, Area.right() + 1);
        if (Left >= Right)
            continue;
        auto *Dest = reinterpret_cast<QRgb *>(Bits + qsizetype{Y + Origin.y()} * Stride);
        const int Held =
            FCopyOf.empty() || FCopyOf[static_cast<std::size_t>(Y)] == TPaintedRows::NoRow
                ? Y
                : FCopyOf[static_cast<std::size_t>(Y)];
        const auto *From = reinterpret_cast<const QRgb *>(Picture.constScanLine(Held));
        CopyPixels(Dest + (Left + Origin.x()), From + Left, Right - Left);
    }
    return true;
}

} // namespace Orvel::Internal
