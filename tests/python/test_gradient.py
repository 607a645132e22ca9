"""TGradient from Python: construction with a parent, properties, signals, a picture."""

import orvel
from orvel.Gradient import TGradient
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QWidget


def test_constructor_takes_a_parent_and_the_widget_survives_python(app):
    parent = QWidget()
    TGradient(parent)  # no Python reference kept: the parent owns it
    (child,) = parent.findChildren(TGradient)
    assert child.size().width() == TGradient.DefaultSize == 65
    assert orvel.TGradient is TGradient


def test_writers_of_both_spellings_and_the_change_signal(app):
    grad = TGradient()
    seen = []
    grad.angleChanged.connect(seen.append)
    grad.setAngle(30)
    grad.SetAngle(30)  # unchanged: no signal
    grad.SetAngle(45)
    grad.setAngle(180)  # out of range: ignored
    assert seen == [30, 45]
    assert grad.Angle() == 45


def test_renders_the_shape(app):
    grad = TGradient()
    grad.setShape(orvel.TGrdShapeType.gsCircle)
    image = grad.grab().toImage()
    assert image.pixelColor(0, 0).alpha() == 0  # outside the circle
    assert image.pixelColor(32, 32) == QColor(0, 0, 0)  # the centre band of blue to black
