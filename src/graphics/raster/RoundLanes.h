// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The pixel-centre rule of round figures' edges, written once over a type of lanes and built by
// each set's file for its own lanes (see RasterKernels.h), so that every set rounds alike and a
// change here reaches all of them. A type of lanes L has:
//   Width                        how many figures it takes at a time
//   TReal                        doubles, with + - * / and sqrt, built from one double
//   TInt                         32-bit integers, as many
//   Load, Store                  Width doubles
//   MinReal(A, B)                A where A < B, else B, lane by lane
//   AnyBelow(A, B)               whether A < B in any lane
//   CeilInt(A)                   A rounded up, exactly, as TRoundShape::Ceil does
//   LoadInt, StoreInt, SplatInt, Zero, Sub, MinInt, MaxInt, And, Or, Xor
//   Greater(A, B)                all bits set where A > B, none elsewhere
//   Any(A)                       whether any bit is set
// Everything here has internal linkage: each set's file builds its own copy with its own flags,
// and none may be taken for another's.

#include "Raster.h"
#include "RasterKernels.h"

#include <algorithm>
#include <cstdint>

namespace Orvel::Internal {

namespace {

// One figure at a time: what wider lanes leave over, and the plain set.
struct TScalarLanes {
    static constexpr int Width = 1;
    using TReal = double;
    using TInt = std::int32_t;

    static double Load(const double *From) noexcept { return *From; }
    static void Store(double *To, double Value) noexcept { *To = Value; }
    static double MinReal(double A, double B) noexcept { return A < B ? A : B; }
    static bool AnyBelow(double A, double B) noexcept { return A < B; }
    static TInt CeilInt(double A) noexcept { return static_cast<TInt>(TRoundShape::Ceil(A)); }
    static TInt LoadInt(const std::int32_t *From) noexcept { return *From; }
    static void StoreInt(std::int32_t *To, TInt Value) noexcept { *To = Value; }
    static TInt SplatInt(std::int32_t Value) noexcept { return Value; }
    static TInt Zero() noexcept { return 0; }
    static TInt Sub(TInt A, TInt B) noexcept { return A - B; }
    static TInt MinInt(TInt A, TInt B) noexcept { return std::min(A, B); }
    static TInt MaxInt(TInt A, TInt B) noexcept { return std::max(A, B); }
    static TInt And(TInt A, TInt B) noexcept { return A & B; }
    static TInt Or(TInt A, TInt B) noexcept { return A | B; }
    static TInt Xor(TInt A, TInt B) noexcept { return A ^ B; }
    static TInt Greater(TInt A, TInt B) noexcept { return A > B ? -1 : 0; }
    static bool Any(TInt A) noexcept { return A != 0; }
};

// Corner starts of the figures from J on, Width at a time while they fill the lanes; returns
// the first figure left.
template <class L> [[gnu::always_inline]] inline int CornerStartsBy(const TCornerColumns &C, int J)
{
    for (; J + L::Width <= C.Count; J += L::Width)
        L::Store(C.Start + J, TRoundShape::CornerStartLanes<typename L::TReal>(
                                  L::Load(C.Left + J), L::Load(C.Rx + J), L::Load(C.Ry + J),
                                  L::Load(C.Edge + J)));
    return J;
}

// Every figure from From on, through each type of lanes in turn, the last of which must be
// TScalarLanes.
template <class... Lanes> void CornerStartsWith(const TCornerColumns &C, int From) noexcept
{
    int J = From;
    ((J = CornerStartsBy<Lanes>(C, J)), ...);
}

// Spans of nested figures from J on, as TRoundShape::CornerSpan gives them, cut when Cut, Width
// at a time while they fill the lanes; returns the first figure left, and sets Changed when a
// span is not the one stored before.
template <class L, bool Cut>
[[gnu::always_inline]] inline int NestedSpansBy(const TNestedRow &R, int J, bool &Changed)
{
    using TReal = typename L::TReal;
    using TInt = typename L::TInt;
    const TReal Rows(R.Row), Half(0.5);
    const TInt Low = L::SplatInt(R.ClipLeft), High = L::SplatInt(R.ClipRight);
    TInt Differ = L::Zero();
    for (; J + L::Width <= R.Count; J += L::Width) {
        const TReal Ry = L::Load(R.Ry + J);
        // The row's centre, as far from the nearer of the box's top and bottom edges as
        // TRoundShape::EdgeDistance says, and no further than the corner reaches. Worked out
        // here in the lanes' doubles, several figures at once, rather than through the scalar
        // EdgeDistance: rows and box edges within NestedLimit are integers a double holds
        // exactly, so the difference, the minimum and the half added are EdgeDistance's bits.
        const TReal Edge = L::MinReal(
            L::MinReal(Rows - L::Load(R.Top + J), L::Load(R.LastRow + J) - Rows) + Half, Ry);
        const TReal Left0 = L::Load(R.Left + J);
        // Rows Ry or further from the top and bottom span the whole box: there D is 0, the
        // arithmetic of CornerStartLanes gives Left - 0.5 to the bit, and its division and
        // square root are most of what it costs. Round rectangles have such rows in most
        // figures.
        const TReal Start =
            L::AnyBelow(Edge, Ry)
                ? TRoundShape::CornerStartLanes<TReal>(Left0, L::Load(R.Rx + J), Ry, Edge)
                : Left0 - Half;
        TInt Left = L::CeilInt(Start);
        TInt Right = L::Sub(L::LoadInt(R.Sides + J), Left);
        if constexpr (Cut) {
            Left = L::MinInt(L::MaxInt(Left, Low), High);
            Right = L::MinInt(L::MaxInt(Right, Low), High);
        }
        const TInt Shown = L::Greater(Right, Left);
        Left = L::And(Left, Shown);
        Right = L::And(Right, Shown);
        Differ = L::Or(Differ, L::Xor(Left, L::LoadInt(R.SpanLeft + J)));
        Differ = L::Or(Differ, L::Xor(Right, L::LoadInt(R.SpanRight + J)));
        L::StoreInt(R.SpanLeft + J, Left);
        L::StoreInt(R.SpanRight + J, Right);
    }
    Changed = Changed || L::Any(Differ);
    return J;
}

template <bool Cut, class... Lanes> bool NestedSpansIn(const TNestedRow &R, int From) noexcept
{
    bool Changed = false;
    int J = From;
    ((J = NestedSpansBy<Lanes, Cut>(R, J, Changed)), ...);
    return Changed;
}

// Every figure from From on, through each type of lanes in turn, the last of which must be
// TScalarLanes.
template <class... Lanes> bool NestedSpansWith(const TNestedRow &R, int From) noexcept
{
    return R.Cut ? NestedSpansIn<true, Lanes...>(R, From) : NestedSpansIn<false, Lanes...>(R, From);
}

} // namespace

} // namespace Orvel::Internal
