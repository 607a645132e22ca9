# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""The QML type from Python: a QQmlApplicationEngine of PyQt6 loads a scene with import Orvel."""

import pytest
from PyQt6.QtCore import QSize, QUrl
from PyQt6.QtGui import QColor, QImage

qml = pytest.importorskip("PyQt6.QtQml", reason="PyQt6's QtQml (Debian: python3-pyqt6.qtqml)")
quick = pytest.importorskip("PyQt6.QtQuick", reason="PyQt6's QtQuick (Debian: python3-pyqt6.qtquick)")

import orvel
from orvel import TGradientSettings, TGrdShapeType

SCENE = b"""
import QtQuick
import QtQuick.Window
import Orvel

Window {
    width: 60; height: 50; color: "white"; visible: true
    TGradient {
        objectName: "grad"
        anchors.fill: parent
        shape: TGradient.Circle
        color1: "red"
        color2: "yellow"
        fillBackground: true
    }
}
"""


def test_scene_with_import_orvel_shows_the_gradient(app, tmp_path):
    quick.QQuickWindow.setGraphicsApi(quick.QSGRendererInterface.GraphicsApi.Software)
    scene = tmp_path / "scene.qml"
    scene.write_bytes(SCENE)
    engine = qml.QQmlApplicationEngine()
    warnings = []
    engine.warnings.connect(lambda errors: warnings.extend(e.toString() for e in errors))
    engine.load(QUrl.fromLocalFile(str(scene)))
    assert warnings == [] and engine.rootObjects(), "the scene did not load"
    window = engine.rootObjects()[0]
    app.processEvents()
    item = window.findChild(quick.QQuickItem, "grad")
    assert (item.width(), item.property("color1")) == (60, QColor("red"))

    settings = TGradientSettings()
    settings.SetShape(TGrdShapeType.gsCircle)
    settings.SetColor1(orvel.clRed)
    settings.SetColor2(orvel.clYellow)
    settings.SetFillBackground(True)
    expected = orvel.GradientImage(settings, QSize(60, 50), window.devicePixelRatio())
    expected = expected.convertToFormat(QImage.Format.Format_RGB32)
    shown = window.grabWindow().convertToFormat(QImage.Format.Format_RGB32)
    shown.setDevicePixelRatio(expected.devicePixelRatio())
    assert shown == expected
    del engine
