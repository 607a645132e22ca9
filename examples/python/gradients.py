#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""A window of gradients, with a slider on the angle of the striped ones.

    /usr/bin/python3 gradients.py [--screenshot FILE.png]
"""

import sys

from PyQt6.QtCore import Qt, QTimer
from PyQt6.QtWidgets import QApplication, QGridLayout, QLabel, QSlider, QWidget

import orvel
from orvel import TGradient, TGradientType, TGrdShapeType


def main():
    app = QApplication(sys.argv)
    window = QWidget()
    window.setWindowTitle("Gradients from Python")
    grid = QGridLayout(window)

    striped = []
    for column, (shape, style, color1, color2) in enumerate([
        (TGrdShapeType.gsRectangle, TGradientType.gtLinear, orvel.clNavy, orvel.clAqua),
        (TGrdShapeType.gsSquare, TGradientType.gtBiLinear, orvel.clMaroon, orvel.clYellow),
        (TGrdShapeType.gsRoundRect, TGradientType.gtRadial, orvel.clGreen, orvel.clWhite),
        (TGrdShapeType.gsCircle, TGradientType.gtRadial, Qt.GlobalColor.red, orvel.clBtnFace),
    ]):
        grad = TGradient(window)
        grad.setShape(shape)
        grad.setStyle(style)
        grad.setColor1(color1)
        grad.setColor2(color2)
        grad.setMinimumSize(110, 110)
        grid.addWidget(grad, 0, column)
        if style is not TGradientType.gtRadial:
            striped.append(grad)

    slider = QSlider(Qt.Orientation.Horizontal)
    slider.setRange(0, 179)
    label = QLabel()
    for grad in striped:
        slider.valueChanged.connect(grad.setAngle)
    striped[0].angleChanged.connect(lambda angle: label.setText(f"Angle: {angle}\N{DEGREE SIGN}"))
    slider.setValue(30)
    grid.addWidget(slider, 1, 0, 1, 3)
    grid.addWidget(label, 1, 3)
    window.show()

    if "--screenshot" in sys.argv:
        path = sys.argv[sys.argv.index("--screenshot") + 1]
        QTimer.singleShot(0, lambda: (window.grab().save(path), app.quit()))
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
