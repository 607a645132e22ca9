# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""Forms saved with the Qt Designer plug-in, from Python: compiled by pyuic6 and loaded at run
time by PyQt6.uic.loadUi, with the uic plug-in that names the scope Orvel."""

import io
import os
import pathlib

import pytest
from PyQt6 import uic
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QWidget

import orvel
from orvel import TGradient, TGradientType, TGrdShapeType, TSystemColorName

FORM = pathlib.Path(__file__).resolve().parents[2] / "examples" / "designer-form" / "GradientForm.ui"


@pytest.fixture(scope="module", autouse=True)
def uic_plugin():
    """The plug-in as it is installed into PyQt6's widget-plugins folder."""
    uic.objcreator.widgetPluginPath.append(os.environ["ORVEL_UIC_PLUGINS"])
    yield
    uic.objcreator.widgetPluginPath.remove(os.environ["ORVEL_UIC_PLUGINS"])


def check_form(form):
    sky, sun = form.findChild(TGradient, "Sky"), form.findChild(TGradient, "Sun")
    assert sky.Color1() == orvel.TColor(QColor(0, 64, 160))
    assert sky.Color2System() is TSystemColorName.clBtnFace
    assert sky.PortionFactor() == 120
    assert sun.Shape() is TGrdShapeType.gsCircle and sun.Style() is TGradientType.gtRadial
    assert (sun.Color1(), sun.Color2()) == (orvel.clRed, orvel.clYellow)


def test_pyuic6_code_runs_as_generated(app):
    code = io.StringIO()
    uic.compileUi(str(FORM), code)
    assert "from orvel.Gradient import TGradient" in code.getvalue()
    namespace = {}
    exec(compile(code.getvalue(), "Ui_GradientForm.py", "exec"), namespace)
    form = QWidget()
    namespace["Ui_GradientForm"]().setupUi(form)
    check_form(form)


def test_load_ui_finds_the_class(app):
    check_form(uic.loadUi(str(FORM)))
