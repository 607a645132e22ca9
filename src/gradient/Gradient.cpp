// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Gradient.h"

#include "BandColors.h"
#include "GradientAccessible_p.h"
#include "GradientPainter.h"
#include "GradientPlan.h"
#include "GradientProps_p.h"
#include "SystemColorNames_p.h"

#include <QEvent>
#include <algorithm>
#include <utility>

using Orvel::RegisterColorMetaType;
using namespace Orvel::Internal;

struct TGradientPrivate {
    TGradientSettings F;
    Orvel::HPALETTE FPalette = nullptr;
};

void Orvel::Internal::CalcGradientPlan(const TGradient &Control, TGradientPlan &Plan)
{
    CalcGradientPlan(PropsOf(Control), Control.Width(), Control.Height(), Plan, Control.palette());
}

TGradient::TGradient(QWidget *AOwner)
    : TGraphicControl(AOwner), d(std::make_unique<TGradientPrivate>())
{
    // Forms write colours as QColor or as the older integers; both must reach SetColor1.
    RegisterColorMetaType();
    InstallGradientAccessibility();
    SetControlStyle(ControlStyle() | csReplicatable);
    // Every change of the picture goes through Invalidate, so repaints can copy a kept picture.
    SetKeptPicture(true);
    SetWidth(DefaultSize);
    SetHeight(DefaultSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    CheckOpaque();
    RebuildPalette();
}

TGradient::~TGradient()
{
    ReleasePalette(d->FPalette);
}

TGradientSettings TGradient::Settings() const
{
    return d->F;
}

void TGradient::SetSettings(const TGradientSettings &Value)
{
    const TSettingsChange Change = TGradientSettings::Difference(d->F, Value);
    if (!IsChanged(Change))
        return;
    const TGradientSettings Old = std::exchange(d->F, Value);
    Apply(Change);
    if (Old.Shape() != Value.Shape())
        emit shapeChanged(Value.Shape());
    if (Old.Color1() != Value.Color1())
        emit color1Changed(Value.Color1());
    if (Old.Color2() != Value.Color2())
        emit color2Changed(Value.Color2());
    if (Old.Border1() != Value.Border1())
        emit border1Changed(Value.Border1());
    if (Old.Border2() != Value.Border2())
        emit border2Changed(Value.Border2());
    if (Old.PortionFactor() != Value.PortionFactor())
        emit portionFactorChanged(Value.PortionFactor());
    if (Old.RoundFactor() != Value.RoundFactor())
        emit roundFactorChanged(Value.RoundFactor());
    if (Old.Style() != Value.Style())
        emit styleChanged(Value.Style());
    if (Old.Angle() != Value.Angle())
        emit angleChanged(Value.Angle());
    if (Old.PaletteLock() != Value.PaletteLock())
        emit paletteLockChanged(Value.PaletteLock());
    if (Old.FillBackground() != Value.FillBackground())
        emit fillBackgroundChanged(Value.FillBackground());
}

TGrdShapeType TGradient::Shape() const noexcept
{
    return d->F.Shape();
}

TColor TGradient::Color1() const noexcept
{
    return d->F.Color1();
}

TColor TGradient::Color2() const noexcept
{
    return d->F.Color2();
}

int TGradient::Border1() const noexcept
{
    return d->F.Border1();
}

int TGradient::Border2() const noexcept
{
    return d->F.Border2();
}

int TGradient::PortionFactor() const noexcept
{
    return d->F.PortionFactor();
}

int TGradient::RoundFactor() const noexcept
{
    return d->F.RoundFactor();
}

TGradientType TGradient::Style() const noexcept
{
    return d->F.Style();
}

int TGradient::Angle() const noexcept
{
    return d->F.Angle();
}

bool TGradient::PaletteLock() const noexcept
{
    return d->F.PaletteLock();
}

bool TGradient::FillBackground() const noexcept
{
    return d->F.FillBackground();
}

Orvel::HPALETTE TGradient::GetPalette() const
{
    return d->FPalette;
}

void TGradient::CheckOpaque()
{
    // Only then does the control cover every pixel of its bounds.
    const bool Opaque = d->F.Shape() == gsRectangle || d->F.FillBackground();
    SetControlStyle(Opaque ? ControlStyle() | csOpaque : ControlStyle() & ~csOpaque);
}

void TGradient::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Qt keeps a widget's edges as int; sides above its largest, or places further than that
    // from the parent's origin, would overflow them.
    const auto Place = [](int Value) {
        return std::clamp(Value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    };
    const auto Side = [](int Value) { return std::clamp(Value, 0, QWIDGETSIZE_MAX); };
    TGraphicControl::SetBounds(Place(ALeft), Place(ATop), Side(AWidth), Side(AHeight));
    UpdateGradient();
}

void TGradient::UpdateGradient()
{
    RebuildPalette();
    Invalidate();
}

void TGradient::RebuildPalette()
{
    ReleasePalette(d->FPalette);
    d->FPalette =
        Orvel::Internal::CreateGradientPalette(PropsOf(d->F), Width(), Height(), palette());
}

void TGradient::Paint()
{
    Orvel::Internal::PaintGradient(Canvas(), PropsOf(d->F), Width(), Height(), palette(),
                                   d->FPalette);
}

QSize TGradient::sizeHint() const
{
    return {DefaultSize, DefaultSize};
}

QSize TGradient::minimumSizeHint() const
{
    // Room for a few bands of the default gradient; below it a control in a crowded layout
    // would show as a sliver or not at all.
    constexpr int MinimumSize = 16;
    return {MinimumSize, MinimumSize};
}

void TGradient::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::PaletteChange &&
        (d->F.Color1().IsSystem() || d->F.Color2().IsSystem()))
        UpdateGradient();
    TGraphicControl::changeEvent(Event);
}

bool TGradient::PictureWorthKeeping() const
{
    if (!IsStraightShape(d->F.Shape()))
        return true;
    return d->F.Style() != gtRadial && d->F.Angle() != 0 && d->F.Angle() != 90;
}

bool TGradient::Apply(TSettingsChange Change)
{
    if (!IsChanged(Change))
        return false;
    CheckOpaque();
    if (Change == TSettingsChange::Rebuild)
        UpdateGradient();
    else if (Change == TSettingsChange::Repaint)
        Invalidate();
    NotifyGradientShown(this);
    return true;
}

void TGradient::SetShape(TGrdShapeType Value)
{
    if (Apply(d->F.SetShape(Value)))
        emit shapeChanged(Value);
}

void TGradient::SetColor1(TColor Value)
{
    if (Apply(d->F.SetColor1(Value)))
        emit color1Changed(Value);
}

void TGradient::SetColor2(TColor Value)
{
    if (Apply(d->F.SetColor2(Value)))
        emit color2Changed(Value);
}

TSystemColorName TGradient::Color1System() const noexcept
{
    return SystemNameOf(d->F.Color1());
}

TSystemColorName TGradient::Color2System() const noexcept
{
    return SystemNameOf(d->F.Color2());
}

// A number that names no system colour leaves the colour as it is.
void TGradient::SetColor1System(TSystemColorName Value)
{
    if (const auto Colour = ColorOfSystemName(d->F.Color1(), Value, palette()))
        SetColor1(*Colour);
}

void TGradient::SetColor2System(TSystemColorName Value)
{
    if (const auto Colour = ColorOfSystemName(d->F.Color2(), Value, palette()))
        SetColor2(*Colour);
}

void TGradient::SetBorder1(int Value)
{
    if (Apply(d->F.SetBorder1(Value)))
        emit border1Changed(d->F.Border1());
}

void TGradient::SetBorder2(int Value)
{
    if (Apply(d->F.SetBorder2(Value)))
        emit border2Changed(d->F.Border2());
}

void TGradient::SetPortionFactor(int Value)
{
    if (Apply(d->F.SetPortionFactor(Value)))
        emit portionFactorChanged(d->F.PortionFactor());
}

void TGradient::SetRoundFactor(int Value)
{
    if (Apply(d->F.SetRoundFactor(Value)))
        emit roundFactorChanged(d->F.RoundFactor());
}

void TGradient::SetStyle(TGradientType Value)
{
    if (Apply(d->F.SetStyle(Value)))
        emit styleChanged(Value);
}

void TGradient::SetAngle(int Value)
{
    if (Apply(d->F.SetAngle(Value)))
        emit angleChanged(Value);
}

void TGradient::SetPaletteLock(bool Value)
{
    if (Apply(d->F.SetPaletteLock(Value)))
        emit paletteLockChanged(Value);
}

void TGradient::SetFillBackground(bool Value)
{
    if (Apply(d->F.SetFillBackground(Value)))
        emit fillBackgroundChanged(Value);
}
