#pragma once

#include "ControlAlign.h"
#include "OrvelClassicExport.h"

#include <QObject>

class QRect;
class QSize;
class QWidget;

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

// Moves and stretches the unaligned children of Parent as its client area changes from From
// to To: a control anchored right (or bottom) keeps its distance to that edge, moving when it
// is not also anchored left (top) and stretching when it is.
ORVEL_CLASSIC_EXPORT void AnchorControls(QWidget *Parent, const QSize &From, const QSize &To);

// Places the aligned children of Parent inside Client: first all alTop controls, then alBottom,
// alLeft, alRight and alClient, each kind in the order of its position in that direction
// (nearest the edge first) and, for equal positions, in creation order. Hidden children and
// windows are left alone. A child that no longer fits gets a size of 0.
ORVEL_CLASSIC_EXPORT void AlignControls(QWidget *Parent, const QRect &Client);
