#include "Gradient.h"

#include "BandColors.h"
#include "GradientPainter.h"
#include "GradientPlan.h"
#include "SystemColorNames_p.h"

#include <QEvent>
#include <algorithm>
#include <functional>

using Orvel::RegisterColorMetaType;
using namespace Orvel::Internal;

struct TGradientPrivate {
    TGradientProps F;
    Orvel::HPALETTE FPalette = nullptr;
};

void Orvel::Internal::CalcGradientPlan(const TGradient &Control, TGradientPlan &Plan)
{
    CalcGradientPlan(Control.Props(), Control.Width(), Control.Height(), Plan, Control.palette());
}

TGradient::TGradient(QWidget *AOwner)
    : TGraphicControl(AOwner), d(std::make_unique<TGradientPrivate>())
{
    // Forms write colours as QColor or as the older integers; both must reach SetColor1.
    RegisterColorMetaType();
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

const TGradientProps &TGradient::Props() const noexcept
{
    return d->F;
}

TGrdShapeType TGradient::Shape() const noexcept
{
    return d->F.Shape;
}

TColor TGradient::Color1() const noexcept
{
    return d->F.Color1;
}

TColor TGradient::Color2() const noexcept
{
    return d->F.Color2;
}

int TGradient::Border1() const noexcept
{
    return d->F.Border1;
}

int TGradient::Border2() const noexcept
{
    return d->F.Border2;
}

int TGradient::PortionFactor() const noexcept
{
    return d->F.PortionFactor;
}

int TGradient::RoundFactor() const noexcept
{
    return d->F.RoundFactor;
}

TGradientType TGradient::Style() const noexcept
{
    return d->F.Style;
}

int TGradient::Angle() const noexcept
{
    return d->F.Angle;
}

bool TGradient::PaletteLock() const noexcept
{
    return d->F.PaletteLock;
}

bool TGradient::FillBackground() const noexcept
{
    return d->F.FillBackground;
}

Orvel::HPALETTE TGradient::GetPalette() const
{
    return d->FPalette;
}

void TGradient::CheckOpaque()
{
    // Only then does the control cover every pixel of its bounds.
    const bool Opaque = d->F.Shape == gsRectangle || d->F.FillBackground;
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
    d->FPalette = Orvel::Internal::CreateGradientPalette(d->F, Width(), Height(), palette());
}

void TGradient::Paint()
{
    Orvel::Internal::PaintGradient(Canvas(), d->F, Width(), Height(), palette(), d->FPalette);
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
        (d->F.Color1.IsSystem() || d->F.Color2.IsSystem()))
        UpdateGradient();
    TGraphicControl::changeEvent(Event);
}

bool TGradient::PictureWorthKeeping() const
{
    if (!IsStraightShape(d->F.Shape))
        return true;
    return d->F.Style != gtRadial && d->F.Angle != 0 && d->F.Angle != 90;
}

void TGradient::SetColorProp(TColor &Field, TColor Value, void (TGradient::*Changed)(TColor))
{
    if (Value == Field)
        return;
    Field = Value;
    UpdateGradient();
    emit std::invoke(Changed, this, Field);
}

void TGradient::SetBorderProp(std::int32_t &Field, int Value, void (TGradient::*Changed)(int))
{
    Value = std::max(Value, 0);
    if (Value == Field)
        return;
    Field = Value;
    UpdateGradient();
    emit std::invoke(Changed, this, Field);
}

void TGradient::SetByteProp(std::uint8_t &Field, int Value, bool Rebuild,
                            void (TGradient::*Changed)(int))
{
    const auto Byte = static_cast<std::uint8_t>(std::clamp(Value, 0, 255));
    if (Byte == Field)
        return;
    Field = Byte;
    if (Rebuild)
        UpdateGradient();
    else
        Invalidate();
    emit std::invoke(Changed, this, Field);
}

void TGradient::SetShape(TGrdShapeType Value)
{
    if (Value > LastShape || Value == d->F.Shape)
        return;
    d->F.Shape = Value;
    CheckOpaque();
    UpdateGradient();
    emit shapeChanged(Value);
}

void TGradient::SetColor1(TColor Value)
{
    SetColorProp(d->F.Color1, Value, &TGradient::color1Changed);
}

void TGradient::SetColor2(TColor Value)
{
    SetColorProp(d->F.Color2, Value, &TGradient::color2Changed);
}

TSystemColorName TGradient::Color1System() const noexcept
{
    return SystemNameOf(d->F.Color1);
}

TSystemColorName TGradient::Color2System() const noexcept
{
    return SystemNameOf(d->F.Color2);
}

// A number that names no system colour leaves the colour as it is.
void TGradient::SetColor1System(TSystemColorName Value)
{
    if (const auto Colour = ColorOfSystemName(d->F.Color1, Value, palette()))
        SetColor1(*Colour);
}

void TGradient::SetColor2System(TSystemColorName Value)
{
    if (const auto Colour = ColorOfSystemName(d->F.Color2, Value, palette()))
        SetColor2(*Colour);
}

void TGradient::SetBorder1(int Value)
{
    SetBorderProp(d->F.Border1, Value, &TGradient::border1Changed);
}

void TGradient::SetBorder2(int Value)
{
    SetBorderProp(d->F.Border2, Value, &TGradient::border2Changed);
}

void TGradient::SetPortionFactor(int Value)
{
    SetByteProp(d->F.PortionFactor, Value, true, &TGradient::portionFactorChanged);
}

void TGradient::SetRoundFactor(int Value)
{
    // The palette does not depend on the corners.
    SetByteProp(d->F.RoundFactor, Value, false, &TGradient::roundFactorChanged);
}

void TGradient::SetStyle(TGradientType Value)
{
    if (Value > LastStyle || Value == d->F.Style)
        return;
    d->F.Style = Value;
    if (IsStraightShape(d->F.Shape))
        UpdateGradient();
    emit styleChanged(Value);
}

void TGradient::SetAngle(int Value)
{
    if (Value < 0 || Value > MaxAngle || Value == d->F.Angle)
        return;
    d->F.Angle = static_cast<TGradientAngle>(Value);
    if (IsStraightShape(d->F.Shape) && d->F.Style != gtRadial)
        UpdateGradient();
    emit angleChanged(Value);
}

void TGradient::SetPaletteLock(bool Value)
{
    if (Value == d->F.PaletteLock)
        return;
    d->F.PaletteLock = Value;
    UpdateGradient();
    emit paletteLockChanged(Value);
}

void TGradient::SetFillBackground(bool Value)
{
    if (Value == d->F.FillBackground)
        return;
    d->F.FillBackground = Value;
    CheckOpaque();
    Invalidate();
    emit fillBackgroundChanged(Value);
}
