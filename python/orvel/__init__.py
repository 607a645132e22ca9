# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""The Orvel gradient control for PyQt6.

Everything lives in orvel.Gradient, the module that forms compiled by pyuic6 import
(``from orvel.Gradient import TGradient``), and is here too.

    from PyQt6.QtWidgets import QApplication
    import orvel

    app = QApplication([])
    grad = orvel.TGradient()
    grad.setColor1(orvel.clAqua)        # a TColor, 0x00BBGGRR
    grad.setColor2(orvel.clBtnFace)     # a system colour: follows the palette
    grad.setShape(orvel.TGrdShapeType.gsRoundRect)
"""

from .Gradient import *  # noqa: F401,F403
