#pragma once

#include "Colors.h"
#include "OrvelExport.h"

#include <QObject>
#include <cstdint>

// The control's enumerations. Their ordinals are compared by order, and they are registered
// with Qt's meta-object system so that forms and Qt Designer use them by name.
namespace Orvel {
Q_NAMESPACE_EXPORT(ORVEL_EXPORT)

enum TGrdShapeType : std::uint8_t {
    gsRectangle,   // the whole control rectangle
    gsSquare,      // the largest square centred in the control
    gsRoundRect,   // the control rectangle with rounded corners
    gsRoundSquare, // the centred square with rounded corners
    gsCircle,      // the circle inscribed in the centred square
    gsEllipse,     // the ellipse inscribed in the control rectangle
};
Q_ENUM_NS(TGrdShapeType)

enum TGradientType : std::uint8_t {
    gtRadial,   // concentric bands from the outline towards the centre
    gtLinear,   // straight bands from one side to the other, in the direction of Angle
    gtBiLinear, // straight bands from both sides towards the middle line
};
Q_ENUM_NS(TGradientType)

// The system colours by their classic names, for picking one by name in a form designer;
// clNone stands for a colour that is not a system colour. The values are the system colour
// indices.
//
// The global clBtnFace is a colour; Orvel::clBtnFace is only its name. The enumeration is scoped
// so that a name converts to neither a TColor nor an integer: SetColor1(Orvel::clBtnFace) does
// not compile, where a plain enumeration would store the index 15 as a dark red.
enum class TSystemColorName : int {
    clNone = -1,
    clScrollBar,
    clBackground,
    clActiveCaption,
    clInactiveCaption,
    clMenu,
    clWindow,
    clWindowFrame,
    clMenuText,
    clWindowText,
    clCaptionText,
    clActiveBorder,
    clInactiveBorder,
    clAppWorkSpace,
    clHighlight,
    clHighlightText,
    clBtnFace,
    clBtnShadow,
    clGrayText,
    clBtnText,
    clInactiveCaptionText,
    clBtnHighlight,
    cl3DDkShadow,
    cl3DLight,
    clInfoText,
    clInfoBk,
};
Q_ENUM_NS(TSystemColorName)
// Qt Designer saves a name as "Orvel::clBtnFace" and uic copies that text into the code it
// generates (setColor2System(Orvel::clBtnFace)), so the names are also visible in the namespace,
// still of the scoped type.
using enum TSystemColorName;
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

inline constexpr TGrdShapeType LastShape = gsEllipse;
inline constexpr TGradientType LastStyle = gtBiLinear;

// Degrees, 0..179: 0 draws horizontal stripes, 90 vertical ones.
using TGradientAngle = std::uint8_t;
inline constexpr int MaxAngle = 179;

// The shapes drawn in the largest square centred in the control.
[[nodiscard]] constexpr bool IsSquareShape(TGrdShapeType Shape) noexcept
{
    return Shape == gsSquare || Shape == gsRoundSquare || Shape == gsCircle;
}

// The shapes that honour the straight styles.
[[nodiscard]] constexpr bool IsStraightShape(TGrdShapeType Shape) noexcept
{
    return Shape == gsRectangle || Shape == gsSquare;
}

// The control's own settings, with their stored defaults.
struct TGradientProps {
    TGrdShapeType Shape = gsRectangle;
    TColor Color1 = clBlue;
    TColor Color2 = clBlack;
    std::int32_t Border1 = 0; // kept at 0 or more
    std::int32_t Border2 = 0; // kept at 0 or more
    std::uint8_t PortionFactor = 50;
    std::uint8_t RoundFactor = 70;
    TGradientType Style = gtLinear;
    TGradientAngle Angle = 0;
    bool PaletteLock = false;
    bool FillBackground = false;

    friend bool operator==(const TGradientProps &, const TGradientProps &) = default;
};
