// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

/// \file Colors.h
/// The framework's colours: TColor, the plain and system colour constants, and the functions
/// that resolve a colour and hand it to Qt.

#include "OrvelExport.h"

#include <QColor>
#include <QMetaType>
#include <QRgb>
#include <QVariant>
#include <cstdint>
#include <iosfwd>

class QPalette;

/// The framework's 32-bit colour. A value of 0 or more is a plain RGB value with red in the
/// lowest byte, green in the next and blue in the third (the top byte carries flags such as the
/// palette-relative one). A negative value names a system colour by the index in its lowest
/// byte; Orvel::ColorToRGB resolves it to the current colour.
///
/// Every packing and unpacking of a colour goes through this type: Red(), Green() and Blue()
/// read the channels, FromRgb() and FromQRgb() build a value, Orvel::ToQRgb() and
/// Orvel::ToQColor() are the only ways out to Qt.
///
/// The type is registered with Qt's meta-type system (Orvel::RegisterColorMetaType), so a
/// colour property such as TGradient::Color1 also takes a QColor, an integer or text through
/// QObject::setProperty, and QPropertyAnimation interpolates it channel by channel.
class TColor {
public:
    /// Black: the value 0.
    constexpr TColor() noexcept = default;
    /// The colour of the raw value, 0x00BBGGRR for a plain colour. Implicit, so that the classic
    /// spelling SetColor1(0x0000FF) and old integer form values keep working.
    constexpr TColor(std::int32_t Value) noexcept : FValue(Value) {}

    /// The plain colour of the three channels, each 0..255.
    [[nodiscard]] static constexpr TColor FromRgb(std::uint8_t Red, std::uint8_t Green,
                                                  std::uint8_t Blue) noexcept
    {
        return TColor(
            static_cast<std::int32_t>(Red | Green << 8 | static_cast<std::uint32_t>(Blue) << 16));
    }
    /// The plain colour of a QRgb, 0xAARRGGBB in Qt's order; the alpha channel is dropped.
    [[nodiscard]] static constexpr TColor FromQRgb(QRgb Rgb) noexcept
    {
        return FromRgb(static_cast<std::uint8_t>(Rgb >> 16), static_cast<std::uint8_t>(Rgb >> 8),
                       static_cast<std::uint8_t>(Rgb));
    }
    /// The plain colour of the QColor's red, green and blue; alpha and the colour model are
    /// dropped.
    [[nodiscard]] static TColor FromQColor(const QColor &Color) noexcept
    {
        return FromQRgb(Color.rgb());
    }

    /// The raw 32-bit value, system colours and flags included.
    [[nodiscard]] constexpr std::int32_t Value() const noexcept { return FValue; }
    /// The raw value, as Value() gives it.
    explicit constexpr operator std::int32_t() const noexcept { return FValue; }
    /// The raw value's bits, unsigned: a system colour is 0x800000nn.
    explicit constexpr operator std::uint32_t() const noexcept
    {
        return static_cast<std::uint32_t>(FValue);
    }
    /// Wraps the colour in a QVariant of its own meta-type, as QColor does.
    operator QVariant() const { return QVariant::fromValue(*this); }

    /// The red channel of the stored value, 0..255; a system colour must be resolved first
    /// (Orvel::ColorToRGB) to give its colour's channels.
    [[nodiscard]] constexpr std::uint8_t Red() const noexcept { return Byte(0); }
    /// The green channel of the stored value, 0..255; see Red().
    [[nodiscard]] constexpr std::uint8_t Green() const noexcept { return Byte(1); }
    /// The blue channel of the stored value, 0..255; see Red().
    [[nodiscard]] constexpr std::uint8_t Blue() const noexcept { return Byte(2); }

    /// Whether the value names a system colour (it is negative) rather than holding an RGB value.
    [[nodiscard]] constexpr bool IsSystem() const noexcept { return FValue < 0; }
    /// The system colour's index: the lowest byte, whatever the bytes above it hold.
    [[nodiscard]] constexpr std::uint8_t SystemIndex() const noexcept { return Byte(0); }

    /// Equal when the raw values are: a system colour is never equal to its current RGB value.
    friend constexpr bool operator==(TColor A, TColor B) noexcept { return A.FValue == B.FValue; }
    /// Not equal when the raw values differ.
    friend constexpr bool operator!=(TColor A, TColor B) noexcept { return !(A == B); }

private:
    [[nodiscard]] constexpr std::uint8_t Byte(int Index) const noexcept
    {
        return static_cast<std::uint8_t>(static_cast<std::uint32_t>(FValue) >> (8 * Index));
    }

    std::int32_t FValue = 0;

    // Doxygen 1.9.8 gives the namespace members that follow a class in its header the access of
    // the class's last section, and leaves them out of the reference as private: the marker
    // below ends the class on a public section for it.
    /// \publicsection
};
static_assert(sizeof(TColor) == 4);

/// Writes the value in hexadecimal, and the system colour's index for a system colour, so that
/// test failures read as colours.
ORVEL_EXPORT std::ostream &operator<<(std::ostream &Out, TColor Color);

Q_DECLARE_METATYPE(TColor)

/// The control's enumerations, the colour and palette functions and the palette records and
/// handles. The classes (TGradient, TColor, TCanvas) and the colour constants (clBlue) are
/// outside it.
namespace Orvel {

/// The top bit of a TColor that marks a system colour; the index is in the lowest byte.
inline constexpr std::uint32_t SystemColorFlag = 0x80000000u;

/// The system colour of the given index, 0..SystemColorCount - 1 for a known one (an unknown
/// index resolves to black).
[[nodiscard]] constexpr TColor SystemColor(std::uint8_t Index) noexcept
{
    return TColor(static_cast<std::int32_t>(SystemColorFlag | Index));
}

} // namespace Orvel

/// \name Plain colours
/// The sixteen classic colours, 0x00BBGGRR.
/// @{

/// Black
inline constexpr TColor clBlack = 0x000000;
/// Maroon, dark red
inline constexpr TColor clMaroon = 0x000080;
/// Green, half intensity
inline constexpr TColor clGreen = 0x008000;
/// Olive
inline constexpr TColor clOlive = 0x008080;
/// Navy, dark blue
inline constexpr TColor clNavy = 0x800000;
/// Purple
inline constexpr TColor clPurple = 0x800080;
/// Teal
inline constexpr TColor clTeal = 0x808000;
/// Grey, half intensity
inline constexpr TColor clGray = 0x808080;
/// Silver, light grey
inline constexpr TColor clSilver = 0xC0C0C0;
/// Red
inline constexpr TColor clRed = 0x0000FF;
/// Lime, full green
inline constexpr TColor clLime = 0x00FF00;
/// Yellow
inline constexpr TColor clYellow = 0x00FFFF;
/// Blue
inline constexpr TColor clBlue = 0xFF0000;
/// Fuchsia, magenta
inline constexpr TColor clFuchsia = 0xFF00FF;
/// Aqua, cyan
inline constexpr TColor clAqua = 0xFFFF00;
/// White
inline constexpr TColor clWhite = 0xFFFFFF;

/// @}

/// \name System colours
/// Colours by the index of the display setting they follow; Orvel::ColorToRGB resolves them
/// against a palette, the control's own when it paints.
/// @{

/// The colour of the scroll bar track.
inline constexpr TColor clScrollBar = Orvel::SystemColor(0);
/// The colour of the desktop.
inline constexpr TColor clBackground = Orvel::SystemColor(1);
/// The colour of the active window's title bar.
inline constexpr TColor clActiveCaption = Orvel::SystemColor(2);
/// The colour of an inactive window's title bar.
inline constexpr TColor clInactiveCaption = Orvel::SystemColor(3);
/// The colour of a menu's background.
inline constexpr TColor clMenu = Orvel::SystemColor(4);
/// The colour of a window's background (the base of text fields).
inline constexpr TColor clWindow = Orvel::SystemColor(5);
/// The colour of a window's frame.
inline constexpr TColor clWindowFrame = Orvel::SystemColor(6);
/// The colour of a menu's text.
inline constexpr TColor clMenuText = Orvel::SystemColor(7);
/// The colour of text in a window.
inline constexpr TColor clWindowText = Orvel::SystemColor(8);
/// The colour of the text of the active title bar.
inline constexpr TColor clCaptionText = Orvel::SystemColor(9);
/// The colour of the active window's border.
inline constexpr TColor clActiveBorder = Orvel::SystemColor(10);
/// The colour of an inactive window's border.
inline constexpr TColor clInactiveBorder = Orvel::SystemColor(11);
/// The colour of the work space behind documents.
inline constexpr TColor clAppWorkSpace = Orvel::SystemColor(12);
/// The colour of selected items.
inline constexpr TColor clHighlight = Orvel::SystemColor(13);
/// The colour of the text of selected items.
inline constexpr TColor clHighlightText = Orvel::SystemColor(14);
/// The colour of the face of buttons and dialogs.
inline constexpr TColor clBtnFace = Orvel::SystemColor(15);
/// The colour of the shadow edge of buttons.
inline constexpr TColor clBtnShadow = Orvel::SystemColor(16);
/// The colour of disabled text.
inline constexpr TColor clGrayText = Orvel::SystemColor(17);
/// The colour of the text of buttons.
inline constexpr TColor clBtnText = Orvel::SystemColor(18);
/// The colour of the text of an inactive title bar.
inline constexpr TColor clInactiveCaptionText = Orvel::SystemColor(19);
/// The colour of the lit edge of buttons.
inline constexpr TColor clBtnHighlight = Orvel::SystemColor(20);
/// The colour of the dark shadow of three-dimensional elements.
inline constexpr TColor cl3DDkShadow = Orvel::SystemColor(21);
/// The colour of the light edge of three-dimensional elements.
inline constexpr TColor cl3DLight = Orvel::SystemColor(22);
/// The colour of the text of tool tips.
inline constexpr TColor clInfoText = Orvel::SystemColor(23);
/// The colour of the background of tool tips.
inline constexpr TColor clInfoBk = Orvel::SystemColor(24);

/// @}

/// Number of known system colours: indices 0 to SystemColorCount - 1.
inline constexpr int SystemColorCount = 25;

namespace Orvel {

/// The classic name of a system colour index ("clBtnFace"), or nullptr for an unknown index.
[[nodiscard]] ORVEL_EXPORT const char *SystemColorName(int Index) noexcept;

/// Resolves a system colour to the current colour of the matching role of the application's
/// palette (a fixed classic set when no application object exists); any other value is
/// returned unchanged. The index is the lowest byte; one that names no system colour resolves
/// to black.
[[nodiscard]] ORVEL_EXPORT TColor ColorToRGB(TColor Color);
/// The same against the given palette, such as a widget's own palette(), which inherits its
/// parent's and the application's unless something sets it.
[[nodiscard]] ORVEL_EXPORT TColor ColorToRGB(TColor Color, const QPalette &Palette);

/// The colour as Qt draws it: resolved against the application's palette, opaque, 0xFFRRGGBB.
[[nodiscard]] ORVEL_EXPORT QRgb ToQRgb(TColor Color);
/// The same colour as a QColor: resolved, opaque.
[[nodiscard]] ORVEL_EXPORT QColor ToQColor(TColor Color);

/// Registers TColor's meta-type converters: from QColor, from int (the integer form of older
/// form files), from text and from a whole double (as style sheets give numbers), and to
/// QColor and int, and the interpolator QPropertyAnimation uses for colour properties.
/// Idempotent; the control calls it before any property is written.
ORVEL_EXPORT void RegisterColorMetaType();

} // namespace Orvel
