// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Align.h"

#include "GraphicControl.h"

#include <QRect>
#include <QSize>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The whole number a dynamic property holds, by the same rule on every processor: numbers are
// rounded half away from zero; NaN, infinities, numbers outside int's range and text that is no
// whole number are none. Qt's own conversion of a double leaves what a number beyond the 64-bit
// range becomes to the processor, and wraps whole numbers outside int's range.
std::optional<int> WholeNumber(const QVariant &Value)
{
    constexpr auto Lowest = std::numeric_limits<int>::min();
    constexpr auto Highest = std::numeric_limits<int>::max();
    const int Type = Value.metaType().id();
    if (Type == QMetaType::Double || Type == QMetaType::Float) {
        const double Rounded = std::round(Value.toDouble());
        if (!(Rounded >= Lowest && Rounded <= Highest))
            return std::nullopt;
        return static_cast<int>(Rounded);
    }
    bool Ok = false;
    if (Type == QMetaType::ULongLong || Type == QMetaType::ULong) {
        const qulonglong Whole = Value.toULongLong(&Ok);
        if (!Ok || Whole > static_cast<qulonglong>(Highest))
            return std::nullopt;
        return static_cast<int>(Whole);
    }
    const qlonglong Whole = Value.toLongLong(&Ok);
    if (!Ok || Whole < Lowest || Whole > Highest)
        return std::nullopt;
    return static_cast<int>(Whole);
}

std::vector<QWidget *> AlignedChildren(QWidget *Parent, TAlign Kind)
{
    std::vector<QWidget *> Result;
    for (QObject *Child : Parent->children()) {
        auto *Control = qobject_cast<QWidget *>(Child);
        if (Control != nullptr && !Control->isWindow() && !Control->isHidden() &&
            Align(Control) == Kind)
            Result.push_back(Control);
    }
    return Result;
}

// Nearer the edge the control is aligned to comes first; a stable sort keeps creation order
// among equals. Strips of one kind are stacked from their own edge of the client area by the
// sizes of those before them, whatever room the other kinds took: a parent too small for its
// strips pushes them past strips of other kinds or out of the parent, but never past each
// other, so the next realignment finds them in the order they were given.
bool NearerEdge(TAlign Kind, const QWidget *A, const QWidget *B)
{
    const QRect Ra = A->geometry();
    const QRect Rb = B->geometry();
    switch (Kind) {
    case alTop:
        return Ra.top() < Rb.top();
    case alBottom:
        return Ra.top() + Ra.height() > Rb.top() + Rb.height();
    case alLeft:
        return Ra.left() < Rb.left();
    case alRight:
        return Ra.left() + Ra.width() > Rb.left() + Rb.width();
    default:
        return false;
    }
}

void PlaceControl(QWidget *Control, const QRect &Box)
{
    // Graphic controls take their bounds through SetBounds like any other change of theirs.
    const int W = std::max(Box.width(), 0);
    const int H = std::max(Box.height(), 0);
    if (auto *Graphic = qobject_cast<TGraphicControl *>(Control))
        Graphic->SetBounds(Box.left(), Box.top(), W, H);
    else
        Control->setGeometry(Box.left(), Box.top(), W, H);
}

// Places one control at the given edge of Free and takes its room from Free. A strip keeps its
// own height (or width) however little room is left: in a parent too small for it, it lies
// partly or wholly outside, where Qt clips it, and its size is still the designed one when the
// parent grows again. Free may end up inverted then; the client control takes what is left of
// it and never less than nothing.
void PlaceAtEdge(TAlign Kind, QWidget *Control, QRect &Free)
{
    const int Height = Control->height();
    const int Width = Control->width();
    switch (Kind) {
    case alTop:
        PlaceControl(Control, QRect(Free.left(), Free.top(), Free.width(), Height));
        Free.setTop(Free.top() + Height);
        break;
    case alBottom:
        PlaceControl(Control, QRect(Free.left(), Free.bottom() + 1 - Height, Free.width(), Height));
        Free.setBottom(Free.bottom() - Height);
        break;
    case alLeft:
        PlaceControl(Control, QRect(Free.left(), Free.top(), Width, Free.height()));
        Free.setLeft(Free.left() + Width);
        break;
    case alRight:
        PlaceControl(Control, QRect(Free.right() + 1 - Width, Free.top(), Width, Free.height()));
        Free.setRight(Free.right() - Width);
        break;
    case alClient:
        PlaceControl(Control, Free);
        break;
    case alNone:
        break;
    }
}

// Where an anchored control goes when its parent has grown by Grown (or shrunk, when negative)
// since it was given the place Given. The size may come out negative; placing it makes it 0.
QRect AnchoredPlace(TAnchors Kinds, const QRect &Given, const QSize &Grown)
{
    QRect Box = Given;
    if (Kinds & akRight) {
        if (Kinds & akLeft)
            Box.setWidth(Given.width() + Grown.width());
        else
            Box.translate(Grown.width(), 0);
    }
    if (Kinds & akBottom) {
        if (Kinds & akTop)
            Box.setHeight(Given.height() + Grown.height());
        else
            Box.translate(0, Grown.height());
    }
    return Box;
}

} // namespace

TAlign Align(const QWidget *Control)
{
    const std::optional<int> Value = WholeNumber(Control->property(AlignProperty));
    return Value ? Controls::ToAlign(*Value) : alNone;
}

void SetAlign(QWidget *Control, TAlign Value)
{
    Control->setProperty(AlignProperty, QVariant::fromValue(Value));
}

TAnchors Anchors(const QWidget *Control)
{
    const std::optional<int> Value = WholeNumber(Control->property(AnchorsProperty));
    return Value ? Controls::ToAnchorSet(*Value).toInt() : DefaultAnchors;
}

void SetAnchors(QWidget *Control, TAnchors Value)
{
    Control->setProperty(AnchorsProperty, Value);
}

void TAnchorRecord::Anchor(QWidget *Parent, const QSize &From, const QSize &To)
{
    std::vector<TPlace> Kept;
    for (QWidget *Control : AlignedChildren(Parent, alNone)) {
        const TAnchors Kinds = Anchors(Control);
        if (!(Kinds & (akRight | akBottom)))
            continue; // its place is the same for every size of the parent
        const auto Found = std::find_if(FPlaces.begin(), FPlaces.end(), [Control](const TPlace &P) {
            return P.Control == Control;
        });
        TPlace Place = Found != FPlaces.end() ? *Found : TPlace{};
        if (Found == FPlaces.end() || Place.Anchors != Kinds || Place.PlacedFor != From ||
            Place.Placed != Control->geometry())
            Place = {Control, Kinds, Control->geometry(), From, {}, {}};
        const QRect Box = AnchoredPlace(Kinds, Place.Given, To - Place.GivenFor);
        if (Box != Control->geometry())
            PlaceControl(Control, Box);
        // What the control made of it, which a label sizing itself to its caption may change.
        Place.Placed = Control->geometry();
        Place.PlacedFor = To;
        Kept.push_back(Place);
    }
    FPlaces = std::move(Kept);
}

void AlignControls(QWidget *Parent, const QRect &Client)
{
    QRect Free = Client;
    for (TAlign Kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<QWidget *> Controls = AlignedChildren(Parent, Kind);
        std::stable_sort(
            Controls.begin(), Controls.end(),
            [Kind](const QWidget *A, const QWidget *B) { return NearerEdge(Kind, A, B); });
        for (QWidget *Control : Controls)
            PlaceAtEdge(Kind, Control, Free);
    }
}
