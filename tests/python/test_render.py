# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""The pictures painted from Python: orvel.GradientImage and orvel.PaintGradient equal the widget's
own picture pixel for pixel, at device pixel ratios 1 and 2."""

import pytest
from PyQt6.QtCore import QPoint, QRect, QSize, QSizeF, Qt
from PyQt6.QtGui import QImage, QPainter, QPixmap, QRegion
from PyQt6.QtWidgets import QWidget

import orvel
from orvel import TGradient, TGradientSettings, TGradientType, TGrdShapeType


def make(shape, style=TGradientType.gtLinear, angle=0, border1=0, border2=0, background=False,
         color1=orvel.clBlue, color2=orvel.clBlack):
    settings = TGradientSettings()
    settings.SetShape(shape)
    settings.SetStyle(style)
    settings.SetAngle(angle)
    settings.SetBorder1(border1)
    settings.SetBorder2(border2)
    settings.SetFillBackground(background)
    settings.SetColor1(color1)
    settings.SetColor2(color2)
    return settings


# name, settings, width, height
CASES = [
    ("RectangleLinear", make(TGrdShapeType.gsRectangle), 70, 40),
    ("RectangleSlanted", make(TGrdShapeType.gsRectangle, angle=30, color1=orvel.clYellow), 70, 40),
    ("SquareBiLinear", make(TGrdShapeType.gsSquare, TGradientType.gtBiLinear, 120, 3, 2), 60, 45),
    ("RoundRectRadial", make(TGrdShapeType.gsRoundRect, TGradientType.gtRadial, border1=4), 64, 48),
    ("CircleBackground", make(TGrdShapeType.gsCircle, background=True, color2=orvel.clBtnFace), 50, 50),
    ("Ellipse", make(TGrdShapeType.gsEllipse), 81, 39),
]


def grab(grad, ratio):
    """The widget's own picture at ratio, as grab() makes it at a widget's ratio."""
    if ratio == grad.devicePixelRatioF():
        return grad.grab().toImage().convertToFormat(QImage.Format.Format_ARGB32_Premultiplied)
    pixmap = QPixmap((QSizeF(grad.size()) * ratio).toSize())
    pixmap.setDevicePixelRatio(ratio)
    pixmap.fill(Qt.GlobalColor.transparent)
    grad.render(pixmap, QPoint(), QRegion(grad.rect()), QWidget.RenderFlag.DrawChildren)
    return pixmap.toImage().convertToFormat(QImage.Format.Format_ARGB32_Premultiplied)


def device_pixels(image):
    image = image.convertToFormat(QImage.Format.Format_ARGB32_Premultiplied)
    image.setDevicePixelRatio(1)
    return image


@pytest.mark.parametrize("ratio", [1, 2])
@pytest.mark.parametrize("name, settings, width, height", CASES, ids=[c[0] for c in CASES])
def test_pictures_from_python_equal_the_widgets(app, name, settings, width, height, ratio):
    grad = TGradient()
    grad.SetBounds(0, 0, width, height)
    grad.SetSettings(settings)
    widget = device_pixels(grab(grad, ratio))
    assert widget.size() == QSize(width, height) * ratio

    image = orvel.GradientImage(settings, QSize(width, height), ratio)
    assert image.devicePixelRatio() == ratio
    assert device_pixels(image) == widget

    painted = QImage(widget.size(), QImage.Format.Format_ARGB32_Premultiplied)
    painted.fill(Qt.GlobalColor.transparent)
    painted.setDevicePixelRatio(ratio)
    painter = QPainter(painted)
    orvel.PaintGradient(painter, QRect(0, 0, width, height), settings)
    painter.end()
    assert device_pixels(painted) == widget


def test_bad_pictures_are_null_images(app):
    settings = TGradientSettings()
    assert orvel.GradientImage(settings, QSize(0, 10)).isNull()
    assert orvel.GradientImage(settings, QSize(10, 10), -1).isNull()
    assert orvel.GradientImage(settings, QSize(10, 10), float("nan")).isNull()
