# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""The control's enumerations, as <orvel/GradientTypes.h> declares them.

Python enumerations with the C++ values: TGradient.setShape(TGrdShapeType.gsCircle). Orvel holds
them and their members by the names of the C++ namespace, which forms saved by Qt Designer use
(Orvel::gsCircle, Orvel::clBtnFace).
"""

import enum

class TGrdShapeType(enum.Enum):
    """The outline TGradient fills with its gradient (TGradient.Shape); gsRectangle by default."""

    gsRectangle = 0  # the whole control rectangle
    gsSquare = 1  # the largest square centred in the control
    gsRoundRect = 2  # the control rectangle with rounded corners
    gsRoundSquare = 3  # the centred square with rounded corners
    gsCircle = 4  # the circle inscribed in the centred square
    gsEllipse = 5  # the ellipse inscribed in the control rectangle


class TGradientType(enum.Enum):
    """How the bands run (TGradient.Style); gtLinear by default. The straight styles apply to
    gsRectangle and gsSquare; the other shapes always draw concentric bands."""

    gtRadial = 0  # concentric bands from the outline towards the centre
    gtLinear = 1  # straight bands in the direction of Angle
    gtBiLinear = 2  # straight bands from both sides towards the middle line


class TSystemColorName(enum.Enum):
    """A system colour by its classic name (TGradient.Color1System); clNone stands for a colour that
    is not a system colour. The values are the system colour indices. orvel.clBtnFace is the
    colour itself, a TColor; TSystemColorName.clBtnFace is only its name."""

    clNone = -1
    clScrollBar = 0
    clBackground = 1
    clActiveCaption = 2
    clInactiveCaption = 3
    clMenu = 4
    clWindow = 5
    clWindowFrame = 6
    clMenuText = 7
    clWindowText = 8
    clCaptionText = 9
    clActiveBorder = 10
    clInactiveBorder = 11
    clAppWorkSpace = 12
    clHighlight = 13
    clHighlightText = 14
    clBtnFace = 15
    clBtnShadow = 16
    clGrayText = 17
    clBtnText = 18
    clInactiveCaptionText = 19
    clBtnHighlight = 20
    cl3DDkShadow = 21
    cl3DLight = 22
    clInfoText = 23
    clInfoBk = 24


class Orvel:
    """The C++ namespace Orvel: the enumerations, and their members by the names forms use
    (Orvel.gsCircle is TGrdShapeType.gsCircle)."""

    TGrdShapeType = TGrdShapeType
    TGradientType = TGradientType
    TSystemColorName = TSystemColorName


for _Enum in (TGrdShapeType, TGradientType, TSystemColorName):
    for _Member in _Enum:
        setattr(Orvel, _Member.name, _Member)
del _Enum, _Member
