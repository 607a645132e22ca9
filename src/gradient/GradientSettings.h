// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

/// \file GradientSettings.h
/// TGradientSettings, every setting of the gradient control in one value, and the rules that
/// check each one. Applications include it as `<orvel/GradientSettings.h>` (Gradient.h does).

#include "Colors.h"
#include "GradientTypes.h"
#include "OrvelExport.h"

#include <QSharedDataPointer>
#include <cstdint>

class TGradientSettingsPrivate;

/// What one write of a setting did, in increasing order of the work it leaves to a control
/// that shows the settings. A write of several settings did the most any of them did.
enum class TSettingsChange : std::uint8_t {
    /// The value is out of the setting's range and was not stored; the setting kept its value.
    Ignored,
    /// The value, after clamping, is the one already stored: nothing changed.
    None,
    /// Stored, but the picture does not show it (the style of a round shape, the angle of
    /// concentric bands): the change signal is due, a repaint is not.
    Stored,
    /// Stored; the picture changes, the band colours (the logical palette) do not.
    Repaint,
    /// Stored; the band colours and the picture change.
    Rebuild,
};

/// Whether the write stored a new value, so that its property's change signal is due.
[[nodiscard]] constexpr bool IsChanged(TSettingsChange Change) noexcept
{
    return Change >= TSettingsChange::Stored;
}

/// The settings of a TGradient, with the control's defaults: a value type that is cheap to copy
/// (the copies share their data until one of them is written, as QPen's and QFont's do).
///
/// Each setting has a getter and a setter named as the control's property (Shape, SetShape), and
/// the setter holds the property's rules, the same for every control that shows the settings:
/// - Shape above gsEllipse, Style above gtBiLinear, Angle outside 0..179: ignored, the setting
///   keeps its value;
/// - PortionFactor and RoundFactor: clamped to 0..255;
/// - Border1 and Border2: negative values become 0.
///
/// A setter answers what the write did (TSettingsChange): nothing, a change the picture does
/// not show, a repaint, or new band colours and a repaint. Color1System and Color2System are
/// views of Color1 and Color2, which hold the system colour itself.
///
/// \code
/// TGradientSettings Settings = Grad->Settings();
/// Settings.SetShape(gsCircle);
/// Settings.SetBorder1(4);
/// Grad->SetSettings(Settings); // one rebuild and repaint
/// \endcode
class ORVEL_EXPORT TGradientSettings {
public:
    /// The defaults: gsRectangle, clBlue to clBlack, no borders, PortionFactor 50, RoundFactor
    /// 70, gtLinear at 0 degrees, no palette lock, no background.
    TGradientSettings();
    /// A copy of Other, sharing its data until either is written.
    TGradientSettings(const TGradientSettings &Other);
    /// Takes Other's data; Other is left only to be assigned to or destroyed.
    TGradientSettings(TGradientSettings &&Other) noexcept;
    /// Makes these settings a copy of Other's, sharing its data until either is written.
    TGradientSettings &operator=(const TGradientSettings &Other);
    /// Takes Other's data, as the move constructor does.
    TGradientSettings &operator=(TGradientSettings &&Other) noexcept;
    /// Releases the settings' share of their data.
    ~TGradientSettings();
    /// Exchanges the settings with Other's.
    void swap(TGradientSettings &Other) noexcept { d.swap(Other.d); }

    /// Equal when every setting is.
    [[nodiscard]] bool operator==(const TGradientSettings &Other) const noexcept;
    /// Not equal when a setting differs.
    [[nodiscard]] bool operator!=(const TGradientSettings &Other) const noexcept
    {
        return !(*this == Other);
    }

    /// What writing every setting of To over From does: the most any one write does, in the
    /// order of the properties.
    [[nodiscard]] static TSettingsChange Difference(const TGradientSettings &From,
                                                    const TGradientSettings &To);

    [[nodiscard]] TGrdShapeType Shape() const noexcept; ///< TGradient::Shape
    /// TGradient::Color1, as stored: a system colour stays a system colour.
    [[nodiscard]] TColor Color1() const noexcept;
    [[nodiscard]] TColor Color2() const noexcept;       ///< TGradient::Color2, as stored
    [[nodiscard]] int Border1() const noexcept;         ///< TGradient::Border1
    [[nodiscard]] int Border2() const noexcept;         ///< TGradient::Border2
    [[nodiscard]] int PortionFactor() const noexcept;   ///< TGradient::PortionFactor
    [[nodiscard]] int RoundFactor() const noexcept;     ///< TGradient::RoundFactor
    [[nodiscard]] TGradientType Style() const noexcept; ///< TGradient::Style
    [[nodiscard]] int Angle() const noexcept;           ///< TGradient::Angle
    [[nodiscard]] bool PaletteLock() const noexcept;    ///< TGradient::PaletteLock
    [[nodiscard]] bool FillBackground() const noexcept; ///< TGradient::FillBackground

    /// Sets Shape; a value above gsEllipse is ignored. A new shape rebuilds.
    TSettingsChange SetShape(TGrdShapeType Value);
    /// Sets Color1, a plain or a system colour; an integer is a TColor, 0x00BBGGRR. Rebuilds.
    TSettingsChange SetColor1(TColor Value);
    /// Sets Color2, as SetColor1 sets Color1. Rebuilds.
    TSettingsChange SetColor2(TColor Value);
    /// Sets Color1 to Qt's colour of that name: SetColor1(Qt::red) is red, not the TColor 7.
    TSettingsChange SetColor1(Qt::GlobalColor Value)
    {
        return SetColor1(TColor::FromQColor(Value));
    }
    /// Sets Color2 to Qt's colour of that name, as SetColor1 does.
    TSettingsChange SetColor2(Qt::GlobalColor Value)
    {
        return SetColor2(TColor::FromQColor(Value));
    }
    /// Sets Border1; a negative value becomes 0. Rebuilds.
    TSettingsChange SetBorder1(int Value);
    /// Sets Border2; a negative value becomes 0. Rebuilds.
    TSettingsChange SetBorder2(int Value);
    /// Sets PortionFactor, clamped to 0..255. Rebuilds.
    TSettingsChange SetPortionFactor(int Value);
    /// Sets RoundFactor, clamped to 0..255. Repaints: the band colours do not depend on it.
    TSettingsChange SetRoundFactor(int Value);
    /// Sets Style; a value above gtBiLinear is ignored. Rebuilds for gsRectangle and gsSquare;
    /// the other shapes draw concentric bands whatever it says, and only store it.
    TSettingsChange SetStyle(TGradientType Value);
    /// Sets Angle; a value outside 0..179 is ignored. Rebuilds for straight bands (gsRectangle
    /// and gsSquare, not gtRadial), and only stores it otherwise.
    TSettingsChange SetAngle(int Value);
    /// Sets PaletteLock. Rebuilds.
    TSettingsChange SetPaletteLock(bool Value);
    /// Sets FillBackground. Repaints.
    TSettingsChange SetFillBackground(bool Value);

private:
    QSharedDataPointer<TGradientSettingsPrivate> d;
};
