#pragma once

// The arithmetic of round figures, row by row, for many figures at once: the square roots and
// divisions of their corners are most of what round gradients cost. Each instruction set has a
// file of its own; the best one the processor has is chosen once, and every one of them gives
// the same bits as TRoundShape::CornerStart and TRoundShape::Ceil, in any build, because none
// of the raster sources may fuse a multiplication and an addition into one rounding. The rows of
// nested figures are written by a kernel of each set too (NestedPieces*.cpp), in the widest
// stores the set has.

#include "AutotestExport_p.h"

#include <cstddef>
#include <cstdint>

namespace Orvel::Internal {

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

// One set of kernels, each doing its figures from From up to Count. A wider set leaves to a
// narrower one the figures that do not fill its lanes.
enum class TKernelSet { Scalar, Sse2, Avx2 };

struct TRoundKernels {
    TKernelSet Set;
    void (*CornerStarts)(const TCornerColumns &Columns, int From);
    // True when any span is not the one stored before.
    bool (*NestedSpans)(const TNestedRow &Row, int From);
    // Writes nested figures' spans, each pixel in the colour of the innermost figure there.
    // Returns how many are shown, the first ones, or -1 when a figure sticks out of the one
    // before or one is shown inside an empty one; what was written then lies inside the spans.
    int (*NestedPieces)(const TNestedPieces &Pieces);
    // Copies Count pixels, at least eight, from Source to Dest; the ranges do not overlap. The
    // rows a paint copies are long, and the C library copies long runs with string instructions,
    // which on some processors write to the caches beyond the first more slowly than vector
    // stores do.
    void (*CopyLongRun)(std::uint32_t *Dest, const std::uint32_t *Source, std::ptrdiff_t Count);
};

void CornerStartsScalar(const TCornerColumns &Columns, int From) noexcept;
bool NestedSpansScalar(const TNestedRow &Row, int From) noexcept;
int NestedPiecesPlain(const TNestedPieces &Pieces) noexcept;
void CopyLongRunPlain(std::uint32_t *Dest, const std::uint32_t *Source,
                      std::ptrdiff_t Count) noexcept;
#if defined(__SSE2__)
void CornerStartsSse2(const TCornerColumns &Columns, int From) noexcept;
bool NestedSpansSse2(const TNestedRow &Row, int From) noexcept;
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define ORVEL_RASTER_AVX2 1
bool NestedSpansAvx2(const TNestedRow &Row, int From) noexcept;
int NestedPiecesAvx2(const TNestedPieces &Pieces) noexcept;
void CopyLongRunAvx2(std::uint32_t *Dest, const std::uint32_t *Source,
                     std::ptrdiff_t Count) noexcept;
void ZeroUpperHalves() noexcept;
#endif

// Whether this build has the set and the processor runs it.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT bool HasKernels(TKernelSet Set) noexcept;
// The kernels of the best set, or of the one a test chose.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT const TRoundKernels &RoundKernels() noexcept;
// The kernels of Set, which HasKernels must allow.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT const TRoundKernels &RoundKernelsOf(TKernelSet Set) noexcept;
// For tests: every figure from now on goes through Set, which HasKernels must allow.
ORVEL_AUTOTEST_EXPORT void UseRoundKernels(TKernelSet Set) noexcept;

// Qt fills images with AVX instructions and leaves the upper halves of the vector registers in
// use; until they are cleared, every SSE instruction of the row loops waits on them, which
// makes the arithmetic of round figures several times slower.
void ClearVectorUpperHalves() noexcept;

} // namespace Orvel::Internal
