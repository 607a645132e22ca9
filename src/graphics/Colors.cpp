// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QVariantAnimation>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <mutex>
#include <ostream>

namespace {

struct TSystemColorRole {
    const char *Name;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
    QRgb Classic; // used when there is no application palette
};

constexpr auto A = QPalette::Active;
constexpr auto D = QPalette::Disabled;
constexpr auto I = QPalette::Inactive;

// Indexed by the system colour index.
constexpr std::array<TSystemColorRole, SystemColorCount> SystemColorRoles{{
    {"clScrollBar", A, QPalette::Button, 0xC8C8C8},
    {"clBackground", A, QPalette::Dark, 0x008080}, // the desktop
    {"clActiveCaption", A, QPalette::Highlight, 0x000080},
    {"clInactiveCaption", I, QPalette::Highlight, 0x808080},
    {"clMenu", A, QPalette::Window, 0xF0F0F0},
    {"clWindow", A, QPalette::Base, 0xFFFFFF},
    {"clWindowFrame", A, QPalette::Shadow, 0x646464},
    {"clMenuText", A, QPalette::WindowText, 0x000000},
    {"clWindowText", A, QPalette::WindowText, 0x000000},
    {"clCaptionText", A, QPalette::HighlightedText, 0xFFFFFF},
    {"clActiveBorder", A, QPalette::Window, 0xB4B4B4},
    {"clInactiveBorder", I, QPalette::Window, 0xF4F7FC},
    {"clAppWorkSpace", A, QPalette::Mid, 0xABABAB},
    {"clHighlight", A, QPalette::Highlight, 0x0078D7},
    {"clHighlightText", A, QPalette::HighlightedText, 0xFFFFFF},
    {"clBtnFace", A, QPalette::Button, 0xF0F0F0},
    {"clBtnShadow", A, QPalette::Dark, 0xA0A0A0},
    {"clGrayText", D, QPalette::Text, 0x6D6D6D},
    {"clBtnText", A, QPalette::ButtonText, 0x000000},
    {"clInactiveCaptionText", I, QPalette::HighlightedText, 0x000000},
    {"clBtnHighlight", A, QPalette::Light, 0xFFFFFF},
    {"cl3DDkShadow", A, QPalette::Shadow, 0x696969},
    {"cl3DLight", A, QPalette::Midlight, 0xE3E3E3},
    {"clInfoText", A, QPalette::ToolTipText, 0x000000},
    {"clInfoBk", A, QPalette::ToolTipBase, 0xFFFFE1},
}};

} // namespace

// Writes eight upper-case hexadecimal digits, followed by the name in brackets for a system
// colour.
std::ostream &operator<<(std::ostream &Out, TColor Color)
{
    // The base, the letter case and the fill character stay set on a stream, so they are saved and
    // put back for the caller's next output; the width resets by itself.
    const std::ios_base::fmtflags Flags = Out.flags();
    const char Fill = Out.fill();
    Out << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0')
        << static_cast<std::uint32_t>(Color);
    Out.flags(Flags);
    Out.fill(Fill);
    if (Color.IsSystem()) {
        const char *Name = Orvel::SystemColorName(Color.SystemIndex());
        Out << " (" << (Name != nullptr ? Name : "unknown system colour") << ')';
    }
    return Out;
}

namespace Orvel {

// Returns null for an index outside the table, so a caller with an unchecked index must test the
// result. The names are string literals and stay valid for the whole run.
const char *SystemColorName(int Index) noexcept
{
    if (Index < 0 || Index >= SystemColorCount)
        return nullptr;
    return SystemColorRoles[static_cast<std::size_t>(Index)].Name;
}

TColor ColorToRGB(TColor Color)
{
    if (!Color.IsSystem())
        return Color;
    const std::uint8_t Index = Color.SystemIndex();
    if (Index >= SystemColorRoles.size())
        return clBlack;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return TColor::FromQRgb(SystemColorRoles[Index].Classic);
    return ColorToRGB(Color, QGuiApplication::palette());
}

TColor ColorToRGB(TColor Color, const QPalette &Palette)
{
    if (!Color.IsSystem())
        return Color;
    const std::uint8_t Index = Color.SystemIndex();
    if (Index >= SystemColorRoles.size())
        return clBlack;
    const TSystemColorRole &Entry = SystemColorRoles[Index];
    return TColor::FromQColor(Palette.color(Entry.Group, Entry.Role));
}

QRgb ToQRgb(TColor Color)
{
    const TColor Rgb = ColorToRGB(Color);
    // Only the three channels are carried over, and qRgb sets alpha to 255, so the result is
    // opaque.
    return qRgb(Rgb.Red(), Rgb.Green(), Rgb.Blue());
}

QColor ToQColor(TColor Color)
{
    return QColor::fromRgb(ToQRgb(Color));
}

namespace {

// Channel by channel on the resolved colours, for QPropertyAnimation on a colour property.
QVariant InterpolateColor(const TColor &From, const TColor &To, qreal Progress)
{
    // Both ends are resolved first because a system colour holds an index, not channels to blend.
    // The animated value is therefore plain RGB, even at the end of an animation towards a system
    // colour.
    const TColor A = ColorToRGB(From);
    const TColor B = ColorToRGB(To);
    const auto Mix = [Progress](std::uint8_t X, std::uint8_t Y) {
        // The difference is taken as int, so it can be negative when a channel falls: from 200 to
        // 100 at a Progress of 0.25 gives 175.
        return static_cast<std::uint8_t>(qRound(X + (Y - X) * Progress));
    };
    return QVariant::fromValue(
        TColor::FromRgb(Mix(A.Red(), B.Red()), Mix(A.Green(), B.Green()), Mix(A.Blue(), B.Blue())));
}

template <typename From, typename To, typename Function> void RegisterConverter(Function Convert)
{
    // A plug-in that links this library too finds the converters already there.
    if (!QMetaType::hasRegisteredConverterFunction<From, To>())
        QMetaType::registerConverter<From, To>(Convert);
}

// Text in a form or a property write: the integer value (decimal or 0x hexadecimal, as forms
// held it before colours were shown as colours), a system colour's name (clBtnFace), or what
// QColor reads (#rrggbb, an SVG colour name). Any other text is refused.
bool ColorFromText(const QString &Text, TColor &Color)
{
    bool IsNumber = false;
    // Base 0 lets the prefix choose the radix, so a leading 0 means octal: 010 is read as 8.
    // Reading 64 bits leaves room for both the signed and the unsigned spelling of a 32-bit value.
    const qlonglong Number = Text.trimmed().toLongLong(&IsNumber, 0);
    if (IsNumber) {
        if (Number < std::numeric_limits<std::int32_t>::min() ||
            Number > std::numeric_limits<std::uint32_t>::max())
            return false;
        // Going through the unsigned type keeps the low 32 bits, so -16777201 and 4278190095 both
        // give 0xFF00000F.
        Color = TColor(static_cast<std::int32_t>(static_cast<std::uint32_t>(Number)));
        return true;
    }
    // The names must match exactly, including case and surrounding spaces, since only the number
    // was trimmed. clNone is not in the table, so it is not accepted here.
    for (int Index = 0; Index < SystemColorCount; ++Index) {
        if (Text == QLatin1String(SystemColorName(Index))) {
            Color = SystemColor(static_cast<std::uint8_t>(Index));
            return true;
        }
    }
    const QColor Parsed = QColor::fromString(Text);
    // Color is left untouched when the text is refused.
    if (!Parsed.isValid())
        return false;
    Color = TColor::FromQColor(Parsed);
    return true;
}

// A style sheet's number (qproperty-Color1: 255) arrives as a double; only a whole value in
// the range of the integer form is a colour.
bool ColorFromNumber(double Number, TColor &Color)
{
    if (!(Number >= std::numeric_limits<std::int32_t>::min() &&
          Number <= std::numeric_limits<std::uint32_t>::max()) ||
        Number != std::trunc(Number))
        return false;
    const auto Whole = static_cast<std::int64_t>(Number);
    Color = TColor(static_cast<std::int32_t>(static_cast<std::uint32_t>(Whole)));
    return true;
}

} // namespace

void RegisterColorMetaType()
{
    static std::once_flag Once;
    std::call_once(Once, [] {
        RegisterConverter<QColor, TColor>(&TColor::FromQColor);
        RegisterConverter<int, TColor>([](int Value) { return TColor(Value); });
        RegisterConverter<TColor, QColor>(&ToQColor);
        RegisterConverter<TColor, int>(
            [](TColor Color) { return static_cast<int>(Color.Value()); });
        const QMetaType Text = QMetaType::fromType<QString>();
        const QMetaType Color = QMetaType::fromType<TColor>();
        if (!QMetaType::hasRegisteredConverterFunction(Text, Color))
            QMetaType::registerConverterFunction(
                [](const void *From, void *To) {
                    return ColorFromText(*static_cast<const QString *>(From),
                                         *static_cast<TColor *>(To));
                },
                Text, Color);
        const QMetaType Number = QMetaType::fromType<double>();
        if (!QMetaType::hasRegisteredConverterFunction(Number, Color))
            QMetaType::registerConverterFunction(
                [](const void *From, void *To) {
                    return ColorFromNumber(*static_cast<const double *>(From),
                                           *static_cast<TColor *>(To));
                },
                Number, Color);
        qRegisterAnimationInterpolator<TColor>(&InterpolateColor);
    });
}

namespace {

// Form loaders write colour properties of every control through QObject::setProperty, possibly
// before any gradient exists; register as soon as the colours are linked in.
[[maybe_unused]] const bool ColorMetaTypeRegistered = (RegisterColorMetaType(), true);

} // namespace

} // namespace Orvel
