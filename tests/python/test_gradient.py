# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""TGradient from Python: construction, properties and their range rules, signals, enumerations,
colours, settings."""

import pytest
from PyQt6.QtCore import QMetaEnum, Qt
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QWidget

import orvel
from orvel import TGradient, TGradientSettings, TGradientType, TGrdShapeType, TSettingsChange
from orvel import TSystemColorName


def test_constructor_takes_a_parent_and_the_parent_keeps_the_widget(app):
    parent = QWidget()
    TGradient(parent)  # no Python reference kept: the parent owns it
    (child,) = parent.findChildren(TGradient)
    assert child.size().width() == child.size().height() == TGradient.DefaultSize == 65
    assert orvel.Gradient.TGradient is TGradient


def test_defaults(app):
    grad = TGradient()
    assert grad.Shape() is TGrdShapeType.gsRectangle
    assert grad.Style() is TGradientType.gtLinear
    assert (grad.Color1(), grad.Color2()) == (orvel.clBlue, orvel.clBlack)
    assert (grad.Border1(), grad.Border2(), grad.PortionFactor(), grad.RoundFactor()) == (0, 0, 50, 70)
    assert (grad.Angle(), grad.PaletteLock(), grad.FillBackground()) == (0, False, False)


def test_bounds_are_clamped(app):
    grad = TGradient()
    grad.SetBounds(-20000000, 5, 30000000, -4)
    assert (grad.x(), grad.y(), grad.Width(), grad.Height()) == (-16777215, 5, 16777215, 0)
    grad.SetWidth(40)
    grad.SetHeight(30)
    assert grad.size().width() == 40 and grad.size().height() == 30


# name, values written in turn, what each leaves stored (out of range: ignored or clamped)
RANGE_CASES = [
    ("Angle", [30, 180, -1, 179], [30, 30, 30, 179]),
    ("PortionFactor", [300, -5, 7], [255, 0, 7]),
    ("RoundFactor", [256, -1, 200], [255, 0, 200]),
    ("Border1", [-3, 12], [0, 12]),
    ("Border2", [-3, 5], [0, 5]),
    ("PaletteLock", [True, False], [True, False]),
    ("FillBackground", [True], [True]),
    ("Shape", [TGrdShapeType.gsEllipse, TGrdShapeType.gsSquare], [TGrdShapeType.gsEllipse, TGrdShapeType.gsSquare]),
    ("Style", [TGradientType.gtBiLinear], [TGradientType.gtBiLinear]),
]


@pytest.mark.parametrize("name, values, stored", RANGE_CASES, ids=[c[0] for c in RANGE_CASES])
@pytest.mark.parametrize("writer", ["Set", "set"])
def test_writers_keep_the_range_rules_and_signal_each_change_once(app, name, values, stored, writer):
    grad = TGradient()
    signal = getattr(grad, name[0].lower() + name[1:] + "Changed")
    seen = []
    signal.connect(seen.append)
    expected = []
    before = getattr(grad, name)()
    for value, keeps in zip(values, stored):
        getattr(grad, writer + name)(value)
        getattr(grad, writer + name)(value)  # the same value again: no signal
        assert getattr(grad, name)() == keeps
        if name != "Style":  # style() is QWidget's
            assert getattr(grad, name[0].lower() + name[1:])() == keeps
        if keeps != before:
            expected.append(keeps)
        before = keeps
    assert seen == expected
    assert all(type(v) is type(stored[0]) for v in seen)  # enumerations arrive as members


def test_enumerations_match_the_meta_enumerations_of_the_properties(app):
    meta = TGradient.staticMetaObject
    for prop, enum in [("Shape", TGrdShapeType), ("Style", TGradientType), ("Color1System", TSystemColorName)]:
        meta_enum = meta.property(meta.indexOfProperty(prop)).enumerator()
        assert isinstance(meta_enum, QMetaEnum)
        assert [(meta_enum.key(i), meta_enum.value(i)) for i in range(meta_enum.keyCount())] == [
            (m.name, m.value) for m in enum
        ]
    assert orvel.Orvel.gsCircle is TGrdShapeType.gsCircle
    assert orvel.Orvel.clBtnFace is TSystemColorName.clBtnFace


def test_enumerated_properties_take_only_members(app):
    grad = TGradient()
    with pytest.raises(TypeError):
        grad.setShape(4)
    with pytest.raises(TypeError):
        grad.setColor1System(15)


def test_qt_properties_by_name(app):
    grad = TGradient(Shape=TGrdShapeType.gsCircle, Angle=20)
    assert (grad.shape(), grad.angle()) == (TGrdShapeType.gsCircle, 20)
    assert grad.setProperty("Angle", 45) and grad.property("Angle") == 45
    assert grad.setProperty("Shape", "gsEllipse") and grad.property("Shape") is TGrdShapeType.gsEllipse
    assert grad.property("Color1") == orvel.clBlue


# the enumeration members PyQt6 would otherwise hand to Qt as Python objects
@pytest.mark.parametrize("name, member", [
    ("Shape", TGrdShapeType.gsCircle),
    ("Style", orvel.TGradientType.gtRadial),
    ("Color1System", orvel.TSystemColorName.clBtnFace),
])
def test_set_property_takes_enumeration_members(app, name, member):
    grad = TGradient()
    assert grad.setProperty(name, member) and grad.property(name) is member
    assert not grad.setProperty(name, object()) and grad.property(name) is member
    assert not grad.setProperty("NotAProperty", member)  # a dynamic property, as in Qt
    assert grad.property("NotAProperty") is member


# what is written, the TColor stored
COLOR_CASES = [
    (0x0000FF, orvel.clRed),  # the classic order, 0x00BBGGRR
    (QColor(0, 0, 255), orvel.clBlue),
    (QColor("#102030"), orvel.TColor.FromRgb(0x10, 0x20, 0x30)),
    (Qt.GlobalColor.red, orvel.clRed),  # Qt's colour, not the int 7
    (orvel.clBtnFace, orvel.SystemColor(15)),
    (0x8000000F, orvel.clBtnFace),  # a system colour's bits
    (-0x80000000 + 15, orvel.clBtnFace),  # its signed value
]


@pytest.mark.parametrize("value, stored", COLOR_CASES)
def test_colours_from_int_qcolor_and_qt_colours(app, value, stored):
    grad = TGradient()
    seen = []
    grad.color2Changed.connect(seen.append)
    grad.setColor2(value)
    assert grad.Color2() == stored
    assert seen == [stored]
    assert orvel.TColor(value) == stored


def test_colours_refuse_what_is_no_colour(app):
    grad = TGradient()
    with pytest.raises(OverflowError):
        grad.SetColor1(1 << 32)
    with pytest.raises(TypeError):
        grad.SetColor1("red")
    with pytest.raises(ValueError):
        orvel.TColor.FromRgb(256, 0, 0)
    with pytest.raises(ValueError):
        orvel.SystemColor(orvel.SystemColorCount)
    assert grad.Color1() == orvel.clBlue


def test_system_colours_by_name(app):
    grad = TGradient()
    grad.setColor1(orvel.clHighlight)
    assert grad.Color1System() is TSystemColorName.clHighlight
    grad.setColor2System(TSystemColorName.clInfoBk)
    assert grad.Color2() == orvel.clInfoBk and grad.Color2().IsSystem()
    grad.setColor2System(TSystemColorName.clNone)  # the current RGB value of clInfoBk
    assert grad.Color2() == orvel.ColorToRGB(orvel.clInfoBk)
    assert orvel.ToQColor(grad.Color2()) == app.palette().toolTipBase().color()
    assert [orvel.SystemColorName(i) for i in (0, 15, 24, 25)] == ["clScrollBar", "clBtnFace", "clInfoBk", None]
    assert repr(orvel.clBtnFace) == "orvel.clBtnFace" and repr(orvel.clRed) == "orvel.TColor(0x0000ff)"


def test_settings_keep_the_rules_and_tell_what_changed(app):
    settings = TGradientSettings()
    assert settings.SetAngle(200) is TSettingsChange.Ignored
    assert settings.SetAngle(0) is TSettingsChange.None_
    assert settings.SetPortionFactor(999) is TSettingsChange.Rebuild and settings.PortionFactor() == 255
    assert settings.SetRoundFactor(10) is TSettingsChange.Repaint
    assert settings.SetShape(TGrdShapeType.gsCircle) is TSettingsChange.Rebuild
    assert settings.SetAngle(30) is TSettingsChange.Stored  # a circle ignores the angle
    assert orvel.IsChanged(TSettingsChange.Stored) and not orvel.IsChanged(TSettingsChange.None_)

    grad = TGradient()
    seen = []
    grad.portionFactorChanged.connect(seen.append)
    grad.angleChanged.connect(seen.append)
    grad.SetSettings(settings)
    assert grad.Settings() == settings and seen == [255, 30]  # in the order of the properties
    assert TGradientSettings.Difference(TGradientSettings(), settings) is TSettingsChange.Rebuild
