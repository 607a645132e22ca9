#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace {

struct TSystemColorRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
    std::uint32_t Classic; // 0xRRGGBB, used when there is no application palette
};

constexpr auto A = QPalette::Active;
constexpr auto D = QPalette::Disabled;
constexpr auto I = QPalette::Inactive;

// Indexed by the system colour index.
constexpr std::array<TSystemColorRole, 25> SystemColorRoles{{
    {A, QPalette::Button, 0xC8C8C8},          // clScrollBar
    {A, QPalette::Dark, 0x008080},            // clBackground (the desktop)
    {A, QPalette::Highlight, 0x000080},       // clActiveCaption
    {I, QPalette::Highlight, 0x808080},       // clInactiveCaption
    {A, QPalette::Window, 0xF0F0F0},          // clMenu
    {A, QPalette::Base, 0xFFFFFF},            // clWindow
    {A, QPalette::Shadow, 0x646464},          // clWindowFrame
    {A, QPalette::WindowText, 0x000000},      // clMenuText
    {A, QPalette::WindowText, 0x000000},      // clWindowText
    {A, QPalette::HighlightedText, 0xFFFFFF}, // clCaptionText
    {A, QPalette::Window, 0xB4B4B4},          // clActiveBorder
    {I, QPalette::Window, 0xF4F7FC},          // clInactiveBorder
    {A, QPalette::Mid, 0xABABAB},             // clAppWorkSpace
    {A, QPalette::Highlight, 0x0078D7},       // clHighlight
    {A, QPalette::HighlightedText, 0xFFFFFF}, // clHighlightText
    {A, QPalette::Button, 0xF0F0F0},          // clBtnFace
    {A, QPalette::Dark, 0xA0A0A0},            // clBtnShadow
    {D, QPalette::Text, 0x6D6D6D},            // clGrayText
    {A, QPalette::ButtonText, 0x000000},      // clBtnText
    {I, QPalette::HighlightedText, 0x000000}, // clInactiveCaptionText
    {A, QPalette::Light, 0xFFFFFF},           // clBtnHighlight
    {A, QPalette::Shadow, 0x696969},          // cl3DDkShadow
    {A, QPalette::Midlight, 0xE3E3E3},        // cl3DLight
    {A, QPalette::ToolTipText, 0x000000},     // clInfoText
    {A, QPalette::ToolTipBase, 0xFFFFE1},     // clInfoBk
}};

TColor FromRgb(std::uint32_t Rgb)
{
    // 0xRRGGBB to the framework's order, red in the lowest byte.
    return static_cast<TColor>(((Rgb >> 16) & 0xFF) | (Rgb & 0xFF00) | ((Rgb & 0xFF) << 16));
}

} // namespace

TColor ColorToRGB(TColor Color)
{
    if (!IsSystemColor(Color))
        return Color;
    const auto Index = static_cast<std::uint8_t>(Color & 0xFF);
    if ((static_cast<std::uint32_t>(Color) & 0x7FFFFF00u) != 0 || Index >= SystemColorRoles.size())
        return clBlack;
    const TSystemColorRole &Entry = SystemColorRoles[Index];
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return FromRgb(Entry.Classic);
    const QColor Resolved = QGuiApplication::palette().color(Entry.Group, Entry.Role);
    return FromRgb(Resolved.rgb() & 0xFFFFFFu);
}
