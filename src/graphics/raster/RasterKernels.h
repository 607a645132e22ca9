// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Every routine of the rasteriser that depends on the processor, in one table chosen once, the
// first time any is needed: the arithmetic of round figures row by row, the pixels of nested
// figures, the put-down of held polygons, long row copies and the clearing of vector registers'
// upper halves. Each instruction set has a file of its own (Kernels*.cpp), compiled with that
// set's flags by the build, which fills in the entries it does better than the set below it.
// Every set gives the same bits as TRoundShape::CornerStart and TRoundShape::Ceil, and the same
// pixels, in any build, because none of the raster sources may fuse a multiplication and an
// addition into one rounding. A caller asks the table, never the processor.
//
// Tests pick a set with UseRasterKernels, for each set that HasKernels allows, and compare what
// it gives with the scalar set's.

#include "AutotestExport_p.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Orvel::Internal {

struct THeldPolygon;
struct TPolygonTarget;

// Where round figures' corners cross one row each: the inputs of TRoundShape::CornerStart by
// figure, and where the starts go.
struct TCornerColumns {
    const double *Left, *Rx, *Ry, *Edge;
    double *Start;
    int Count;
};

// Nested round figures (see TRasterBatch), each crossing row Row: their boxes and corner radii
// by figure, and their spans on the row composed last, which are replaced by those of this row,
// cut to the clip's columns ClipLeft to ClipRight when Cut (and lying inside them otherwise),
// empty ones as 0, 0. Every box lies within 2^29 columns of column 0, so that the columns and
// the sums of two of them are worked out in 32 bits.
struct TNestedRow {
    const double *Left, *Rx, *Ry;
    const double *Top, *LastRow; // of the box
    const std::int32_t *Sides;   // the box's left and right edge added
    std::int32_t *SpanLeft, *SpanRight;
    int Count;
    double Row;
    std::int32_t ClipLeft, ClipRight;
    bool Cut;
};

// The spans of nested figures on one row (see TNestedRow), from the outermost figure in, empty
// ones as 0, 0, and their pixels: Row is the row's pixel at column 0, and every span lies inside
// the columns Low to High.
struct TNestedPieces {
    std::uint32_t *Row;
    const std::int32_t *SpanLeft, *SpanRight;
    const std::uint32_t *Pixel;
    int Count;
    std::int32_t Low, High;
};

enum class TKernelSet { Scalar, Sse2, Avx2, Neon };

struct TRasterKernels {
    TKernelSet Set;
    // Round figures from From up to Count.
    void (*CornerStarts)(const TCornerColumns &Columns, int From);
    // True when any span is not the one stored before.
    bool (*NestedSpans)(const TNestedRow &Row, int From);
    // Writes nested figures' spans, each pixel in the colour of the innermost figure there.
    // Returns how many are shown, the first ones, or -1 when a figure sticks out of the one
    // before or one is shown inside an empty one; what was written then lies inside the spans.
    int (*NestedPieces)(const TNestedPieces &Pieces);
    // Puts down held polygons on the target (HeldPolygons.h), in order, a block of rows at a
    // time, or a row at a time across all of them for polygons on shared edges.
    void (*PutDownPolygons)(std::span<THeldPolygon> Polygons, const TPolygonTarget &Target);
    void (*SweepPolygons)(std::span<THeldPolygon> Polygons, const TPolygonTarget &Target);
    // Copy Count pixels, at least eight, from Source to Dest; the ranges do not overlap. The
    // rows a paint copies are long, and the C library copies long runs with string
    // instructions, which on some processors write to the caches beyond the first more slowly
    // than vector stores do; those do not read the lines they overwrite, and win where the
    // target goes out to memory. CopyLongRun is for targets that stay in the last-level cache,
    // CopyLongRunOut for larger ones.
    void (*CopyLongRun)(std::uint32_t *Dest, const std::uint32_t *Source, std::ptrdiff_t Count);
    void (*CopyLongRunOut)(std::uint32_t *Dest, const std::uint32_t *Source, std::ptrdiff_t Count);
    // Qt fills images with AVX instructions and leaves the upper halves of the vector registers
    // in use; until they are cleared, every SSE instruction of the row loops waits on them.
    // Called before the row loops; does nothing where the processor has no such halves.
    void (*ClearUpperHalves)();
};

// Whether this build has the set and the processor runs it.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT bool HasKernels(TKernelSet Set) noexcept;
// The kernels of the best set, or of the one a test chose.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT const TRasterKernels &RasterKernels() noexcept;
// The kernels of Set, which HasKernels must allow.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT const TRasterKernels &RasterKernelsOf(TKernelSet Set) noexcept;
// For tests: every figure and polygon from now on goes through Set, which HasKernels must
// allow. Not to be called while another thread paints.
ORVEL_AUTOTEST_EXPORT void UseRasterKernels(TKernelSet Set) noexcept;

// What each set's file fills in, over the entries of the sets below it: Scalar all of them,
// Sse2 over Scalar, Avx2 over Sse2, Neon over Scalar. Only the files the build has for its
// processor exist; RasterKernels.cpp asks for a set only where the processor runs it.
void FillScalarKernels(TRasterKernels &Kernels) noexcept;
void FillSse2Kernels(TRasterKernels &Kernels) noexcept;
void FillAvx2Kernels(TRasterKernels &Kernels) noexcept;
void FillNeonKernels(TRasterKernels &Kernels) noexcept;
// The clearing of upper halves, in the AVX2 file, for every set on a processor with AVX.
void ClearUpperHalvesAvx() noexcept;

} // namespace Orvel::Internal
