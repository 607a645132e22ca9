// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "ControlAlign.h"
#include "OrvelClassicExport.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

// Alignment of a child control inside its parent's client area. The control base and the classic
// controls publish it as the properties Align and Anchors; any other widget can carry it as the
// dynamic properties of those names, so that controls from other libraries are arranged like
// our own.

using Controls::akBottom;
using Controls::akLeft;
using Controls::akRight;
using Controls::akTop;
using Controls::alBottom;
using Controls::alClient;
using Controls::alLeft;
using Controls::alNone;
using Controls::alRight;
using Controls::alTop;
using Controls::TAlign;
using Controls::TAnchorKind;
using TAnchors = int; // a combination of TAnchorKind values

// What a classic control derives from, after its widget class, to publish Align and Anchors:
//     Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
//     Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)
class TArrangedControl {
public:
    [[nodiscard]] Controls::TAlign Align() const noexcept { return FAlign; }
    // A value that names no alignment is taken as alNone.
    void SetAlign(Controls::TAlign Value) noexcept { FAlign = Controls::ToAlign(Value); }
    [[nodiscard]] Controls::TAnchorSet Anchors() const noexcept { return FAnchors; }
    // Bits that name no edge are dropped.
    void SetAnchors(Controls::TAnchorSet Value) noexcept
    {
        FAnchors = Controls::ToAnchorSet(Value.toInt());
    }

private:
    Controls::TAlign FAlign = Controls::alNone;
    Controls::TAnchorSet FAnchors = Controls::DefaultAnchorSet;
};

inline constexpr char AlignProperty[] = "Align";
// A control that carries no anchors is anchored left and top.
inline constexpr char AnchorsProperty[] = "Anchors";
inline constexpr TAnchors DefaultAnchors = Controls::DefaultAnchorSet.toInt();

// The control's alignment; alNone when it carries none or an out-of-range value.
[[nodiscard]] ORVEL_CLASSIC_EXPORT TAlign Align(const QWidget *Control);
ORVEL_CLASSIC_EXPORT void SetAlign(QWidget *Control, TAlign Value);

[[nodiscard]] ORVEL_CLASSIC_EXPORT TAnchors Anchors(const QWidget *Control);
ORVEL_CLASSIC_EXPORT void SetAnchors(QWidget *Control, TAnchors Value);

// The anchoring of a parent's unaligned children as its client area changes size. It keeps,
// for each child anchored right or bottom, the place the child was given and the client size
// that place was given for, and works every new place out from that record: a control that
// stretches with its parent and had to shrink to nothing in a small one has its own size again
// when the parent is back to its size. A record is made afresh whenever the child was moved,
// resized or anchored otherwise since it was last anchored, or the parent changed size in
// between without anchoring its children.
class ORVEL_CLASSIC_EXPORT TAnchorRecord {
public:
    // Moves and stretches the unaligned children of Parent as its client area changes from
    // From to To: a control anchored right (or bottom) keeps its distance to that edge, moving
    // when it is not also anchored left (top) and stretching when it is, down to a size of 0.
    void Anchor(QWidget *Parent, const QSize &From, const QSize &To);

private:
    struct TPlace {
        QPointer<QWidget> Control;
        TAnchors Anchors = DefaultAnchors;
        QRect Given; // the place it was given, for a client area of the size GivenFor
        QSize GivenFor;
        QRect Placed; // the place anchoring gave it last, for a client area of the size PlacedFor
        QSize PlacedFor;
    };
    std::vector<TPlace> FPlaces;
};

// Places the aligned children of Parent inside Client: first all alTop controls, then alBottom,
// alLeft, alRight and alClient, each kind in the order of its position in that direction
// (nearest the edge first) and, for equal positions, in creation order. Hidden children and
// windows are left alone. A strip keeps its own height (alTop, alBottom) or width (alLeft,
// alRight) when Client is too small for it and lies partly or wholly outside it; the alClient
// control takes what is left, a size of 0 when nothing is.
ORVEL_CLASSIC_EXPORT void AlignControls(QWidget *Parent, const QRect &Client);
