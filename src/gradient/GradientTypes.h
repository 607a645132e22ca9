// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Colors.h"
#include "OrvelExport.h"

#include <QObject>
#include <cstdint>

/// \file GradientTypes.h
/// The control's enumerations. Their ordinals are compared by order, and they are
/// registered with Qt's meta-object system so that forms and Qt Designer use them by name.
namespace Orvel {
Q_NAMESPACE_EXPORT(ORVEL_EXPORT)

/// The outline TGradient fills with its gradient (TGradient::Shape); gsRectangle by default.
/// The values are also visible outside the namespace (gsCircle).
enum TGrdShapeType : std::uint8_t {
    gsRectangle,   ///< the whole control rectangle
    gsSquare,      ///< the largest square centred in the control
    gsRoundRect,   ///< the control rectangle with rounded corners
    gsRoundSquare, ///< the centred square with rounded corners
    gsCircle,      ///< the circle inscribed in the centred square
    gsEllipse,     ///< the ellipse inscribed in the control rectangle
};
Q_ENUM_NS(TGrdShapeType)

/// How the bands run (TGradient::Style); gtLinear by default. The straight styles apply to
/// gsRectangle and gsSquare; the other shapes always draw concentric bands. The values are also
/// visible outside the namespace (gtLinear).
enum TGradientType : std::uint8_t {
    gtRadial,   ///< concentric bands from the outline towards the centre
    gtLinear,   ///< straight bands from one side to the other, in the direction of Angle
    gtBiLinear, ///< straight bands from both sides towards the middle line
};
Q_ENUM_NS(TGradientType)

/// The system colours by their classic names, for picking one by name in a form designer
/// (TGradient::Color1System); clNone stands for a colour that is not a system colour. The
/// values are the system colour indices.
///
/// The global clBtnFace is a colour; Orvel::clBtnFace is only its name. The enumeration is scoped
/// so that a name converts to neither a TColor nor an integer: SetColor1(Orvel::clBtnFace) does
/// not compile, where a plain enumeration would store the index 15 as a dark red.
enum class TSystemColorName : int {
    clNone = -1,           ///< not a system colour: a plain colour of its own
    clScrollBar,           ///< the name of the system colour ::clScrollBar
    clBackground,          ///< the name of the system colour ::clBackground
    clActiveCaption,       ///< the name of the system colour ::clActiveCaption
    clInactiveCaption,     ///< the name of the system colour ::clInactiveCaption
    clMenu,                ///< the name of the system colour ::clMenu
    clWindow,              ///< the name of the system colour ::clWindow
    clWindowFrame,         ///< the name of the system colour ::clWindowFrame
    clMenuText,            ///< the name of the system colour ::clMenuText
    clWindowText,          ///< the name of the system colour ::clWindowText
    clCaptionText,         ///< the name of the system colour ::clCaptionText
    clActiveBorder,        ///< the name of the system colour ::clActiveBorder
    clInactiveBorder,      ///< the name of the system colour ::clInactiveBorder
    clAppWorkSpace,        ///< the name of the system colour ::clAppWorkSpace
    clHighlight,           ///< the name of the system colour ::clHighlight
    clHighlightText,       ///< the name of the system colour ::clHighlightText
    clBtnFace,             ///< the name of the system colour ::clBtnFace
    clBtnShadow,           ///< the name of the system colour ::clBtnShadow
    clGrayText,            ///< the name of the system colour ::clGrayText
    clBtnText,             ///< the name of the system colour ::clBtnText
    clInactiveCaptionText, ///< the name of the system colour ::clInactiveCaptionText
    clBtnHighlight,        ///< the name of the system colour ::clBtnHighlight
    cl3DDkShadow,          ///< the name of the system colour ::cl3DDkShadow
    cl3DLight,             ///< the name of the system colour ::cl3DLight
    clInfoText,            ///< the name of the system colour ::clInfoText
    clInfoBk,              ///< the name of the system colour ::clInfoBk
};
Q_ENUM_NS(TSystemColorName)
// Qt Designer saves a name as "Orvel::clBtnFace" and uic copies that text into the code it
// generates (setColor2System(Orvel::clBtnFace)), so the names are also visible in the namespace,
// still of the scoped type: the enumerators themselves from C++20, constants of the enumeration's
// type before it.
#if __cplusplus >= 202002L
using enum TSystemColorName;
#else
inline constexpr TSystemColorName clNone = TSystemColorName::clNone;
inline constexpr TSystemColorName clScrollBar = TSystemColorName::clScrollBar;
inline constexpr TSystemColorName clBackground = TSystemColorName::clBackground;
inline constexpr TSystemColorName clActiveCaption = TSystemColorName::clActiveCaption;
inline constexpr TSystemColorName clInactiveCaption = TSystemColorName::clInactiveCaption;
inline constexpr TSystemColorName clMenu = TSystemColorName::clMenu;
inline constexpr TSystemColorName clWindow = TSystemColorName::clWindow;
inline constexpr TSystemColorName clWindowFrame = TSystemColorName::clWindowFrame;
inline constexpr TSystemColorName clMenuText = TSystemColorName::clMenuText;
inline constexpr TSystemColorName clWindowText = TSystemColorName::clWindowText;
inline constexpr TSystemColorName clCaptionText = TSystemColorName::clCaptionText;
inline constexpr TSystemColorName clActiveBorder = TSystemColorName::clActiveBorder;
inline constexpr TSystemColorName clInactiveBorder = TSystemColorName::clInactiveBorder;
inline constexpr TSystemColorName clAppWorkSpace = TSystemColorName::clAppWorkSpace;
inline constexpr TSystemColorName clHighlight = TSystemColorName::clHighlight;
inline constexpr TSystemColorName clHighlightText = TSystemColorName::clHighlightText;
inline constexpr TSystemColorName clBtnFace = TSystemColorName::clBtnFace;
inline constexpr TSystemColorName clBtnShadow = TSystemColorName::clBtnShadow;
inline constexpr TSystemColorName clGrayText = TSystemColorName::clGrayText;
inline constexpr TSystemColorName clBtnText = TSystemColorName::clBtnText;
inline constexpr TSystemColorName clInactiveCaptionText = TSystemColorName::clInactiveCaptionText;
inline constexpr TSystemColorName clBtnHighlight = TSystemColorName::clBtnHighlight;
inline constexpr TSystemColorName cl3DDkShadow = TSystemColorName::cl3DDkShadow;
inline constexpr TSystemColorName cl3DLight = TSystemColorName::cl3DLight;
inline constexpr TSystemColorName clInfoText = TSystemColorName::clInfoText;
inline constexpr TSystemColorName clInfoBk = TSystemColorName::clInfoBk;
#endif
static_assert(static_cast<int>(clInfoBk) + 1 == SystemColorCount);

} // namespace Orvel

using Orvel::gsCircle;
using Orvel::gsEllipse;
using Orvel::gsRectangle;
using Orvel::gsRoundRect;
using Orvel::gsRoundSquare;
using Orvel::gsSquare;
using Orvel::gtBiLinear;
using Orvel::gtLinear;
using Orvel::gtRadial;
using Orvel::TGradientType;
using Orvel::TGrdShapeType;
using Orvel::TSystemColorName;
