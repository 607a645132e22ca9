// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The one place that looks at the processor: which kernels the rasteriser goes through, chosen
// the first time any are needed and kept. The build says which sets' files it has (the
// ORVEL_RASTER_* definitions); the processor says which of them run.

#include "RasterKernels.h"

#include <QtGlobal>
#include <atomic>

#if defined(ORVEL_RASTER_NEON) && defined(__arm__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#endif

namespace Orvel::Internal {

namespace {

struct TProcessor {
    bool Avx = false;
    bool Avx2 = false;
    bool Neon = false;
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
#if defined(ORVEL_RASTER_NEON) && defined(__aarch64__)
        P.Neon = true;
#elif defined(ORVEL_RASTER_NEON)
        // 32-bit ARM processors may lack it; Debian's armhf baseline does not assume it.
        P.Neon = (getauxval(AT_HWCAP) & HWCAP_NEON) != 0;
#endif
        return P;
    }();
    return Found;
}

void LeaveUpperHalves() noexcept {}

TRasterKernels Build(TKernelSet Set) noexcept
{
    TRasterKernels K{};
    FillScalarKernels(K);
    switch (Set) {
    case TKernelSet::Scalar:
        break;
    case TKernelSet::Sse2:
    case TKernelSet::Avx2:
#if defined(ORVEL_RASTER_SSE2)
        FillSse2Kernels(K);
#endif
#if defined(ORVEL_RASTER_AVX2)
        if (Set == TKernelSet::Avx2)
            FillAvx2Kernels(K);
#endif
        break;
    case TKernelSet::Neon:
#if defined(ORVEL_RASTER_NEON)
        FillNeonKernels(K);
#endif
        break;
    }
    K.Set = Set;
    // Every set's row loops are slowed by halves left in use, not only the AVX2 set's.
    K.ClearUpperHalves = LeaveUpperHalves;
#if defined(ORVEL_RASTER_AVX2)
    if (Processor().Avx)
        K.ClearUpperHalves = ClearUpperHalvesAvx;
#endif
    return K;
}

constexpr int SetCount = 4;

const TRasterKernels &KernelsOf(TKernelSet Set) noexcept
{
    static const TRasterKernels Tables[SetCount] = {
        Build(TKernelSet::Scalar),
        Build(HasKernels(TKernelSet::Sse2) ? TKernelSet::Sse2 : TKernelSet::Scalar),
        Build(HasKernels(TKernelSet::Avx2) ? TKernelSet::Avx2 : TKernelSet::Scalar),
        Build(HasKernels(TKernelSet::Neon) ? TKernelSet::Neon : TKernelSet::Scalar),
    };
    return Tables[static_cast<int>(Set)];
}

// Painters on several threads read the choice while a test or a benchmark may change it
// (UseRasterKernels): an atomic pointer to tables that never change once built. The tables and
// the first choice are made once, under the guard of the local statics.
std::atomic<const TRasterKernels *> &Active() noexcept
{
    static std::atomic<const TRasterKernels *> Kernels =
        &KernelsOf(HasKernels(TKernelSet::Avx2)   ? TKernelSet::Avx2
                   : HasKernels(TKernelSet::Sse2) ? TKernelSet::Sse2
                   : HasKernels(TKernelSet::Neon) ? TKernelSet::Neon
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
#if defined(ORVEL_RASTER_SSE2)
        return true;
#else
        return false;
#endif
    case TKernelSet::Avx2:
        return Processor().Avx2;
    case TKernelSet::Neon:
        return Processor().Neon;
    }
    return false;
}

const TRasterKernels &RasterKernels() noexcept
{
    return *Active().load(std::memory_order_acquire);
}

const TRasterKernels &RasterKernelsOf(TKernelSet Set) noexcept
{
    Q_ASSERT(HasKernels(Set));
    return KernelsOf(HasKernels(Set) ? Set : TKernelSet::Scalar);
}

void UseRasterKernels(TKernelSet Set) noexcept
{
    Active().store(&RasterKernelsOf(Set), std::memory_order_release);
}

} // namespace Orvel::Internal
