// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

/// \file ControlAlign.h
/// Controls::TAlign and Controls::TAnchorSet, how a control is arranged inside its parent.

#include "OrvelExport.h"

#include <QFlags>
#include <QObject>
#include <cstdint>

/// How a control is arranged inside its parent's client area: what the control base publishes as
/// Align and Anchors. The scope is named as forms write the values ("Controls::alClient",
/// "Controls::akRight|Controls::akBottom").
namespace Controls {
Q_NAMESPACE_EXPORT(ORVEL_EXPORT)

/// Where a control goes in its parent: along an edge, in what is left, or where it was put.
enum TAlign : std::uint8_t {
    alNone,   ///< the control keeps its own place
    alTop,    ///< full width, stacked down from the top, keeping its height
    alBottom, ///< full width, stacked up from the bottom, keeping its height
    alLeft,   ///< full remaining height, stacked from the left, keeping its width
    alRight,  ///< full remaining height, stacked from the right, keeping its width
    alClient, ///< whatever is left over
};
Q_ENUM_NS(TAlign)

/// The edges of the parent a control keeps its distance to when the parent changes size.
enum TAnchorKind : std::uint8_t {
    akLeft = 1,   ///< the left edge
    akTop = 2,    ///< the top edge
    akRight = 4,  ///< the right edge
    akBottom = 8, ///< the bottom edge
};
Q_ENUM_NS(TAnchorKind)
/// A set of TAnchorKind values, or-ed together.
Q_DECLARE_FLAGS(TAnchorSet, TAnchorKind)
Q_FLAG_NS(TAnchorSet)

/// Every edge: the bits a TAnchorSet may hold.
inline constexpr int AllAnchors = akLeft | akTop | akRight | akBottom;
/// A control that says nothing of its anchors keeps its distance to the left and top edges.
inline constexpr TAnchorSet DefaultAnchorSet = TAnchorSet::fromInt(akLeft | akTop);

/// Alignment from a stored number: one that names no alignment is alNone.
[[nodiscard]] constexpr TAlign ToAlign(int Value) noexcept
{
    return Value >= alNone && Value <= alClient ? static_cast<TAlign>(Value) : alNone;
}

/// Anchors from a stored number: bits that name no edge are dropped.
[[nodiscard]] constexpr TAnchorSet ToAnchorSet(int Value) noexcept
{
    return TAnchorSet::fromInt(Value & AllAnchors);
}

} // namespace Controls
