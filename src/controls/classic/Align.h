#pragma once

#include "OrvelClassicExport.h"

#include <QObject>

class QRect;
class QSize;
class QWidget;

// Alignment of a child control inside its parent's client area. Any widget can carry it, as the
// dynamic property "Align", so that controls from other libraries are arranged like our own.
namespace Controls {
Q_NAMESPACE_EXPORT(ORVEL_CLASSIC_EXPORT)

enum TAlign : std::uint8_t {
    alNone,   // the control keeps its own place
    alTop,    // full width, stacked down from the top, keeping its height
    alBottom, // full width, stacked up from the bottom, keeping its height
    alLeft,   // full remaining height, stacked from the left, keeping its width
    alRight,  // full remaining height, stacked from the right, keeping its width
    alClient, // whatever is left over
};
Q_ENUM_NS(TAlign)

// The edges of the parent a control keeps its distance to when the parent changes size.
enum TAnchorKind : std::uint8_t {
    akLeft = 1,
    akTop = 2,
    akRight = 4,
    akBottom = 8,
};
Q_ENUM_NS(TAnchorKind)

} // namespace Controls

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

inline constexpr char AlignProperty[] = "Align";
// Carried as the dynamic property "Anchors"; a control without it is anchored left and top.
inline constexpr char AnchorsProperty[] = "Anchors";
inline constexpr TAnchors DefaultAnchors = akLeft | akTop;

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
