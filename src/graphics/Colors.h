#pragma once

#include "OrvelExport.h"

#include <QColor>
#include <QMetaType>
#include <QRgb>
#include <QVariant>
#include <cstdint>
#include <iosfwd>

class QPalette;

// The framework's 32-bit colour. A value of 0 or more is a plain RGB value with red in the
// lowest byte, green in the next and blue in the third (the top byte carries flags such as the
// palette-relative one). A negative value names a system colour by the index in its lowest
// byte; ColorToRGB resolves it to the current colour.
//
// Every packing and unpacking of a colour goes through this type: Red(), Green() and Blue()
// read the channels, FromRgb() and FromQRgb() build a value, ToQRgb() and ToQColor() below are
// the only ways out to Qt.
class TColor {
public:
    constexpr TColor() noexcept = default;
    // Implicit, so that the classic spelling SetColor1(0x0000FF) and old integer form values keep
    // working.
    constexpr TColor(std::int32_t Value) noexcept : FValue(Value) {}

    [[nodiscard]] static constexpr TColor FromRgb(std::uint8_t Red, std::uint8_t Green,
                                                  std::uint8_t Blue) noexcept
    {
        return TColor(
            static_cast<std::int32_t>(Red | Green << 8 | static_cast<std::uint32_t>(Blue) << 16));
    }
    // 0xAARRGGBB, Qt's order; the alpha channel is dropped.
    [[nodiscard]] static constexpr TColor FromQRgb(QRgb Rgb) noexcept
    {
        return FromRgb(static_cast<std::uint8_t>(Rgb >> 16), static_cast<std::uint8_t>(Rgb >> 8),
                       static_cast<std::uint8_t>(Rgb));
    }
    // The colour's red, green and blue; alpha and the colour model are dropped.
    [[nodiscard]] static TColor FromQColor(const QColor &Color) noexcept
    {
        return FromQRgb(Color.rgb());
    }

    // The raw 32-bit value, system colours and flags included.
    [[nodiscard]] constexpr std::int32_t Value() const noexcept { return FValue; }
    explicit constexpr operator std::int32_t() const noexcept { return FValue; }
    explicit constexpr operator std::uint32_t() const noexcept
    {
        return static_cast<std::uint32_t>(FValue);
    }
    // Wraps the colour in a QVariant of its own meta-type, as QColor does.
    operator QVariant() const { return QVariant::fromValue(*this); }

    // Channels of the stored value; a system colour must be resolved first to give its colour.
    [[nodiscard]] constexpr std::uint8_t Red() const noexcept { return Byte(0); }
    [[nodiscard]] constexpr std::uint8_t Green() const noexcept { return Byte(1); }
    [[nodiscard]] constexpr std::uint8_t Blue() const noexcept { return Byte(2); }

    [[nodiscard]] constexpr bool IsSystem() const noexcept { return FValue < 0; }
    // The system colour's index: the lowest byte, whatever the bytes above it hold.
    [[nodiscard]] constexpr std::uint8_t SystemIndex() const noexcept { return Byte(0); }

    friend constexpr bool operator==(TColor, TColor) noexcept = default;

private:
    [[nodiscard]] constexpr std::uint8_t Byte(int Index) const noexcept
    {
        return static_cast<std::uint8_t>(static_cast<std::uint32_t>(FValue) >> (8 * Index));
    }

    std::int32_t FValue = 0;
};
static_assert(sizeof(TColor) == 4);

// Writes the value in hexadecimal, and the system colour's index for a system colour, so that
// test failures read as colours.
ORVEL_EXPORT std::ostream &operator<<(std::ostream &Out, TColor Color);

Q_DECLARE_METATYPE(TColor)

namespace Orvel {

inline constexpr std::uint32_t SystemColorFlag = 0x80000000u;

[[nodiscard]] constexpr TColor SystemColor(std::uint8_t Index) noexcept
{
    return TColor(static_cast<std::int32_t>(SystemColorFlag | Index));
}

[[nodiscard]] constexpr bool IsSystemColor(TColor Color) noexcept
{
    return Color.IsSystem();
}

} // namespace Orvel

// Plain colours.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// System colours, by the index of the display setting they follow.
inline constexpr TColor clScrollBar = Orvel::SystemColor(0);
inline constexpr TColor clBackground = Orvel::SystemColor(1);
inline constexpr TColor clActiveCaption = Orvel::SystemColor(2);
inline constexpr TColor clInactiveCaption = Orvel::SystemColor(3);
inline constexpr TColor clMenu = Orvel::SystemColor(4);
inline constexpr TColor clWindow = Orvel::SystemColor(5);
inline constexpr TColor clWindowFrame = Orvel::SystemColor(6);
inline constexpr TColor clMenuText = Orvel::SystemColor(7);
inline constexpr TColor clWindowText = Orvel::SystemColor(8);
inline constexpr TColor clCaptionText = Orvel::SystemColor(9);
inline constexpr TColor clActiveBorder = Orvel::SystemColor(10);
inline constexpr TColor clInactiveBorder = Orvel::SystemColor(11);
inline constexpr TColor clAppWorkSpace = Orvel::SystemColor(12);
inline constexpr TColor clHighlight = Orvel::SystemColor(13);
inline constexpr TColor clHighlightText = Orvel::SystemColor(14);
inline constexpr TColor clBtnFace = Orvel::SystemColor(15);
inline constexpr TColor clBtnShadow = Orvel::SystemColor(16);
inline constexpr TColor clGrayText = Orvel::SystemColor(17);
inline constexpr TColor clBtnText = Orvel::SystemColor(18);
inline constexpr TColor clInactiveCaptionText = Orvel::SystemColor(19);
inline constexpr TColor clBtnHighlight = Orvel::SystemColor(20);
inline constexpr TColor cl3DDkShadow = Orvel::SystemColor(21);
inline constexpr TColor cl3DLight = Orvel::SystemColor(22);
inline constexpr TColor clInfoText = Orvel::SystemColor(23);
inline constexpr TColor clInfoBk = Orvel::SystemColor(24);

// Number of known system colours: indices 0 to SystemColorCount - 1.
inline constexpr int SystemColorCount = 25;

namespace Orvel {

// The classic name of a system colour index ("clBtnFace"), or nullptr for an unknown index.
[[nodiscard]] ORVEL_EXPORT const char *SystemColorName(int Index) noexcept;

// Resolves a system colour to the current colour of the matching role of the application's
// palette (a fixed classic set when no application object exists); any other value is
// returned unchanged. The index is the lowest byte; one that names no system colour resolves
// to black.
[[nodiscard]] ORVEL_EXPORT TColor ColorToRGB(TColor Color);
// The same against the given palette, such as a widget's own palette(), which inherits its
// parent's and the application's unless something sets it.
[[nodiscard]] ORVEL_EXPORT TColor ColorToRGB(TColor Color, const QPalette &Palette);

// The colour as Qt draws it: resolved, opaque, 0xFFRRGGBB.
[[nodiscard]] ORVEL_EXPORT QRgb ToQRgb(TColor Color);
[[nodiscard]] ORVEL_EXPORT QColor ToQColor(TColor Color);

// Registers TColor's meta-type converters: from QColor, from int (the integer form of older
// form files), from text and from a whole double (as style sheets give numbers), and to
// QColor and int. Idempotent; the control calls it before any property
// is written.
ORVEL_EXPORT void RegisterColorMetaType();

} // namespace Orvel
