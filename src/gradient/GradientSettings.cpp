// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientSettings.h"

#include "Gradient.h"
#include "GradientProps_p.h"

#include <algorithm>

class TGradientSettingsPrivate : public QSharedData {
public:
    TGradientProps P;
};

namespace {

// Stores Value in the field unless it is there already, and answers Change for a new value.
// The data is only detached (copied from the settings it shares it with) for a new value.
template <typename T>
TSettingsChange Store(QSharedDataPointer<TGradientSettingsPrivate> &d, T TGradientProps::*Field,
                      T Value, TSettingsChange Change)
{
    if (d.constData()->P.*Field == Value)
        return TSettingsChange::None;
    d->P.*Field = Value;
    return Change;
}

// The band colours of straight bands follow the style and the angle; round shapes draw
// concentric bands whatever those say.
TSettingsChange StyleChange(const TGradientProps &P)
{
    return IsStraightShape(P.Shape) ? TSettingsChange::Rebuild : TSettingsChange::Stored;
}

TSettingsChange AngleChange(const TGradientProps &P)
{
    return IsStraightShape(P.Shape) && P.Style != gtRadial ? TSettingsChange::Rebuild
                                                           : TSettingsChange::Stored;
}

std::uint8_t ClampToByte(int Value)
{
    return static_cast<std::uint8_t>(std::clamp(Value, 0, 255));
}

} // namespace

TGradientSettings::TGradientSettings() : d(new TGradientSettingsPrivate) {}
TGradientSettings::TGradientSettings(const TGradientSettings &Other) = default;
TGradientSettings::TGradientSettings(TGradientSettings &&Other) noexcept = default;
TGradientSettings &TGradientSettings::operator=(const TGradientSettings &Other) = default;
TGradientSettings &TGradientSettings::operator=(TGradientSettings &&Other) noexcept = default;
TGradientSettings::~TGradientSettings() = default;

bool TGradientSettings::operator==(const TGradientSettings &Other) const noexcept
{
    return d == Other.d || d->P == Other.d->P;
}

TSettingsChange TGradientSettings::Difference(const TGradientSettings &From,
                                              const TGradientSettings &To)
{
    // Shape before Style and Style before Angle: whether the picture shows the later ones
    // depends on the earlier ones.
    TGradientSettings Work = From;
    return std::max({TSettingsChange::None, Work.SetShape(To.Shape()), Work.SetColor1(To.Color1()),
                     Work.SetColor2(To.Color2()), Work.SetBorder1(To.Border1()),
                     Work.SetBorder2(To.Border2()), Work.SetPortionFactor(To.PortionFactor()),
                     Work.SetRoundFactor(To.RoundFactor()), Work.SetStyle(To.Style()),
                     Work.SetAngle(To.Angle()), Work.SetPaletteLock(To.PaletteLock()),
                     Work.SetFillBackground(To.FillBackground())});
}

TGrdShapeType TGradientSettings::Shape() const noexcept
{
    return d->P.Shape;
}

TColor TGradientSettings::Color1() const noexcept
{
    return d->P.Color1;
}

TColor TGradientSettings::Color2() const noexcept
{
    return d->P.Color2;
}

int TGradientSettings::Border1() const noexcept
{
    return d->P.Border1;
}

int TGradientSettings::Border2() const noexcept
{
    return d->P.Border2;
}

int TGradientSettings::PortionFactor() const noexcept
{
    return d->P.PortionFactor;
}

int TGradientSettings::RoundFactor() const noexcept
{
    return d->P.RoundFactor;
}

TGradientType TGradientSettings::Style() const noexcept
{
    return d->P.Style;
}

int TGradientSettings::Angle() const noexcept
{
    return d->P.Angle;
}

bool TGradientSettings::PaletteLock() const noexcept
{
    return d->P.PaletteLock;
}

bool TGradientSettings::FillBackground() const noexcept
{
    return d->P.FillBackground;
}

TSettingsChange TGradientSettings::SetShape(TGrdShapeType Value)
{
    if (Value > LastShape)
        return TSettingsChange::Ignored;
    return Store(d, &TGradientProps::Shape, Value, TSettingsChange::Rebuild);
}

TSettingsChange TGradientSettings::SetColor1(TColor Value)
{
    return Store(d, &TGradientProps::Color1, Value, TSettingsChange::Rebuild);
}

TSettingsChange TGradientSettings::SetColor2(TColor Value)
{
    return Store(d, &TGradientProps::Color2, Value, TSettingsChange::Rebuild);
}

TSettingsChange TGradientSettings::SetBorder1(int Value)
{
    return Store(d, &TGradientProps::Border1, std::max(Value, 0), TSettingsChange::Rebuild);
}

TSettingsChange TGradientSettings::SetBorder2(int Value)
{
    return Store(d, &TGradientProps::Border2, std::max(Value, 0), TSettingsChange::Rebuild);
}

TSettingsChange TGradientSettings::SetPortionFactor(int Value)
{
    return Store(d, &TGradientProps::PortionFactor, ClampToByte(Value), TSettingsChange::Rebuild);
}

TSettingsChange TGradientSettings::SetRoundFactor(int Value)
{
    // The band colours do not depend on the corners.
    return Store(d, &TGradientProps::RoundFactor, ClampToByte(Value), TSettingsChange::Repaint);
}

TSettingsChange TGradientSettings::SetStyle(TGradientType Value)
{
    if (Value > LastStyle)
        return TSettingsChange::Ignored;
    return Store(d, &TGradientProps::Style, Value, StyleChange(d.constData()->P));
}

TSettingsChange TGradientSettings::SetAngle(int Value)
{
    if (Value < 0 || Value > MaxAngle)
        return TSettingsChange::Ignored;
    return Store(d, &TGradientProps::Angle, static_cast<TGradientAngle>(Value),
                 AngleChange(d.constData()->P));
}

TSettingsChange TGradientSettings::SetPaletteLock(bool Value)
{
    return Store(d, &TGradientProps::PaletteLock, Value, TSettingsChange::Rebuild);
}

TSettingsChange TGradientSettings::SetFillBackground(bool Value)
{
    return Store(d, &TGradientProps::FillBackground, Value, TSettingsChange::Repaint);
}

TGradientProps Orvel::Internal::PropsOf(const TGradientSettings &Settings)
{
    TGradientProps P;
    P.Shape = Settings.Shape();
    P.Color1 = Settings.Color1();
    P.Color2 = Settings.Color2();
    P.Border1 = Settings.Border1();
    P.Border2 = Settings.Border2();
    P.PortionFactor = static_cast<std::uint8_t>(Settings.PortionFactor());
    P.RoundFactor = static_cast<std::uint8_t>(Settings.RoundFactor());
    P.Style = Settings.Style();
    P.Angle = static_cast<TGradientAngle>(Settings.Angle());
    P.PaletteLock = Settings.PaletteLock();
    P.FillBackground = Settings.FillBackground();
    return P;
}

TGradientProps Orvel::Internal::PropsOf(const TGradient &Control)
{
    return PropsOf(Control.Settings());
}
