// The one place that looks at the processor: which kernels round figures go through, chosen the
// first time any are needed and kept, and whether the upper halves of vector registers need
// clearing before the row loops.

#include "RoundKernels.h"

#include <QtGlobal>

namespace Orvel::Internal {

namespace {

struct TProcessor {
    bool Avx = false;
    bool Avx2 = false;
};

const TProcessor &Processor() noexcept
{
    static const TProcessor Found = [] {
        TProcessor P;
#if defined(ORVEL_RASTER_AVX2)
        __builtin_cpu_init();
        P.Avx = __builtin_cpu_supports("avx");
        P.Avx2 = __builtin_cpu_supports("avx2");
#endif
        return P;
    }();
    return Found;
}

constexpr TRoundKernels Scalar{TKernelSet::Scalar, CornerStartsScalar, NestedSpansScalar,
                               NestedPiecesPlain, CopyLongRunPlain};
#if defined(__SSE2__)
// 16-byte stores write no faster than the C library's copy.
constexpr TRoundKernels Sse2{TKernelSet::Sse2, CornerStartsSse2, NestedSpansSse2, NestedPiecesPlain,
                             CopyLongRunPlain};
#endif
#if defined(ORVEL_RASTER_AVX2)
// Corner starts are few on a row, and the row path keeps the two-lane loop for them.
constexpr TRoundKernels Avx2{TKernelSet::Avx2, CornerStartsSse2, NestedSpansAvx2, NestedPiecesAvx2,
                             CopyLongRunAvx2};
#endif

const TRoundKernels &KernelsOf(TKernelSet Set) noexcept
{
    switch (Set) {
#if defined(ORVEL_RASTER_AVX2)
    case TKernelSet::Avx2:
        return Avx2;
#endif
#if defined(__SSE2__)
    case TKernelSet::Sse2:
        return Sse2;
#endif
    default:
        return Scalar;
    }
}

const TRoundKernels *&Active() noexcept
{
    static const TRoundKernels *Kernels =
        &KernelsOf(HasKernels(TKernelSet::Avx2)   ? TKernelSet::Avx2
                   : HasKernels(TKernelSet::Sse2) ? TKernelSet::Sse2
                                                  : TKernelSet::Scalar);
    return Kernels;
}

} // namespace

bool HasKernels(TKernelSet Set) noexcept
{
    switch (Set) {
    case TKernelSet::Scalar:
        return true;
    case TKernelSet::Sse2:
#if defined(__SSE2__)
        return true;
#else
        return false;
#endif
    case TKernelSet::Avx2:
        return Processor().Avx2;
    }
    return false;
}

const TRoundKernels &RoundKernels() noexcept
{
    return *Active();
}

const TRoundKernels &RoundKernelsOf(TKernelSet Set) noexcept
{
    Q_ASSERT(HasKernels(Set));
    return KernelsOf(HasKernels(Set) ? Set : TKernelSet::Scalar);
}

void UseRoundKernels(TKernelSet Set) noexcept
{
    Active() = &RoundKernelsOf(Set);
}

void ClearVectorUpperHalves() noexcept
{
#if defined(ORVEL_RASTER_AVX2)
    if (Processor().Avx)
        ZeroUpperHalves();
#endif
}

} // namespace Orvel::Internal
