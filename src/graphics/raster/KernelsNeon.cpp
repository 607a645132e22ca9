// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The NEON set, for ARM processors: round figures' arithmetic two figures at a time in the
// 64-bit ARM processors' packed doubles (32-bit ones have none, and keep the scalar set's), the
// pixels of nested figures and the sweep of polygons in 16-byte stores. Every 64-bit ARM
// processor has NEON; on 32-bit ones the build compiles this file alone for it, and
// RasterKernels.cpp takes its entries only where the processor has it. The C library's copy
// already writes long runs in the widest stores the processor has.

#include "NestedPieces.h"
#include "PolygonPutDown.h"
#include "RasterKernels.h"
#include "RoundLanes.h"

#include <arm_neon.h>

namespace Orvel::Internal {

namespace {

#if defined(__aarch64__)

// Two doubles worked on alike, for TRoundShape::CornerStartLanes.
struct TNeonDoubles {
    float64x2_t V;
    TNeonDoubles(float64x2_t Value) noexcept : V(Value) {}
    explicit TNeonDoubles(double Both) noexcept : V(vdupq_n_f64(Both)) {}
    friend TNeonDoubles operator+(TNeonDoubles A, TNeonDoubles B) noexcept
    {
        return vaddq_f64(A.V, B.V);
    }
    friend TNeonDoubles operator-(TNeonDoubles A, TNeonDoubles B) noexcept
    {
        return vsubq_f64(A.V, B.V);
    }
    friend TNeonDoubles operator*(TNeonDoubles A, TNeonDoubles B) noexcept
    {
        return vmulq_f64(A.V, B.V);
    }
    friend TNeonDoubles operator/(TNeonDoubles A, TNeonDoubles B) noexcept
    {
        return vdivq_f64(A.V, B.V);
    }
    friend TNeonDoubles sqrt(TNeonDoubles A) noexcept { return vsqrtq_f64(A.V); }
};

struct TNeonLanes {
    static constexpr int Width = 2;
    using TReal = TNeonDoubles;
    using TInt = int32x2_t;

    static TReal Load(const double *From) noexcept { return vld1q_f64(From); }
    static void Store(double *To, TReal Value) noexcept { vst1q_f64(To, Value.V); }
    // Chosen by a comparison, as the scalar lanes do: NEON's own minimum treats zeros of
    // either sign and NaNs otherwise.
    static TReal MinReal(TReal A, TReal B) noexcept
    {
        return vbslq_f64(vcltq_f64(A.V, B.V), A.V, B.V);
    }
    static bool AnyBelow(TReal A, TReal B) noexcept
    {
        return vmaxvq_u32(vreinterpretq_u32_u64(vcltq_f64(A.V, B.V))) != 0;
    }
    // Rounded up exactly, then the low half of each 64-bit integer, as the scalar lanes cast.
    static TInt CeilInt(TReal A) noexcept { return vmovn_s64(vcvtq_s64_f64(vrndpq_f64(A.V))); }
    static TInt LoadInt(const std::int32_t *From) noexcept { return vld1_s32(From); }
    static void StoreInt(std::int32_t *To, TInt Value) noexcept { vst1_s32(To, Value); }
    static TInt SplatInt(std::int32_t Value) noexcept { return vdup_n_s32(Value); }
    static TInt Zero() noexcept { return vdup_n_s32(0); }
    static TInt Sub(TInt A, TInt B) noexcept { return vsub_s32(A, B); }
    static TInt MinInt(TInt A, TInt B) noexcept { return vmin_s32(A, B); }
    static TInt MaxInt(TInt A, TInt B) noexcept { return vmax_s32(A, B); }
    static TInt And(TInt A, TInt B) noexcept { return vand_s32(A, B); }
    static TInt Or(TInt A, TInt B) noexcept { return vorr_s32(A, B); }
    static TInt Xor(TInt A, TInt B) noexcept { return veor_s32(A, B); }
    static TInt Greater(TInt A, TInt B) noexcept { return vreinterpret_s32_u32(vcgt_s32(A, B)); }
    static bool Any(TInt A) noexcept { return vget_lane_u64(vreinterpret_u64_s32(A), 0) != 0; }
};

void CornerStarts(const TCornerColumns &C, int From) noexcept
{
    CornerStartsWith<TNeonLanes, TScalarLanes>(C, From);
}

bool NestedSpans(const TNestedRow &R, int From) noexcept
{
    return NestedSpansWith<TNeonLanes, TScalarLanes>(R, From);
}

#endif

[[gnu::always_inline]] inline void EightByNeon(std::uint32_t *Dest, std::uint32_t Pixel) noexcept
{
    const uint32x4_t Pixels = vdupq_n_u32(Pixel);
    vst1q_u32(Dest, Pixels);
    vst1q_u32(Dest + 4, Pixels);
}

struct TNeonSet {
    [[gnu::always_inline]] static void FillSixteen(QRgb *Dest, QRgb Pixel) noexcept
    {
        EightByNeon(Dest, Pixel);
        EightByNeon(Dest + 8, Pixel);
    }
};

int NestedPieces(const TNestedPieces &P) noexcept
{
    return NestedPiecesByQuads<EightByNeon>(P);
}

} // namespace

void FillNeonKernels(TRasterKernels &K) noexcept
{
#if defined(__aarch64__)
    K.CornerStarts = CornerStarts;
    K.NestedSpans = NestedSpans;
#endif
    K.NestedPieces = NestedPieces;
    K.PutDownPolygons = TPolygonPutDown<TNeonSet>::Blocks;
    K.SweepPolygons = TPolygonPutDown<TNeonSet>::Sweep;
}

} // namespace Orvel::Internal
