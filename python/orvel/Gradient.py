# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""The control, its settings, its colours and the painter without a widget, as <orvel/Gradient.h>
and the headers it includes declare them. Forms compiled by pyuic6 from a .ui file of Qt Designer
import TGradient from here (``from orvel.Gradient import TGradient``), as C++ forms include
<orvel/Gradient.h>.
"""

from PyQt6 import QtWidgets as _QtWidgets  # noqa: F401  (the modules the bindings import)

from ._orvel import *  # noqa: F401,F403
from ._orvel import SystemColor, TColor
from .GradientTypes import *  # noqa: F401,F403

# The sixteen classic colours, 0x00BBGGRR.
clBlack: TColor = TColor(0x000000)
clMaroon: TColor = TColor(0x000080)
clGreen: TColor = TColor(0x008000)
clOlive: TColor = TColor(0x008080)
clNavy: TColor = TColor(0x800000)
clPurple: TColor = TColor(0x800080)
clTeal: TColor = TColor(0x808000)
clGray: TColor = TColor(0x808080)
clSilver: TColor = TColor(0xC0C0C0)
clRed: TColor = TColor(0x0000FF)
clLime: TColor = TColor(0x00FF00)
clYellow: TColor = TColor(0x00FFFF)
clBlue: TColor = TColor(0xFF0000)
clFuchsia: TColor = TColor(0xFF00FF)
clAqua: TColor = TColor(0xFFFF00)
clWhite: TColor = TColor(0xFFFFFF)

# The system colours by their classic index; orvel.ColorToRGB resolves them against a palette.
clScrollBar: TColor = SystemColor(0)
clBackground: TColor = SystemColor(1)
clActiveCaption: TColor = SystemColor(2)
clInactiveCaption: TColor = SystemColor(3)
clMenu: TColor = SystemColor(4)
clWindow: TColor = SystemColor(5)
clWindowFrame: TColor = SystemColor(6)
clMenuText: TColor = SystemColor(7)
clWindowText: TColor = SystemColor(8)
clCaptionText: TColor = SystemColor(9)
clActiveBorder: TColor = SystemColor(10)
clInactiveBorder: TColor = SystemColor(11)
clAppWorkSpace: TColor = SystemColor(12)
clHighlight: TColor = SystemColor(13)
clHighlightText: TColor = SystemColor(14)
clBtnFace: TColor = SystemColor(15)
clBtnShadow: TColor = SystemColor(16)
clGrayText: TColor = SystemColor(17)
clBtnText: TColor = SystemColor(18)
clInactiveCaptionText: TColor = SystemColor(19)
clBtnHighlight: TColor = SystemColor(20)
cl3DDkShadow: TColor = SystemColor(21)
cl3DLight: TColor = SystemColor(22)
clInfoText: TColor = SystemColor(23)
clInfoBk: TColor = SystemColor(24)
