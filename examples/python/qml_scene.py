#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""A QML scene with the Orvel module's TGradient, loaded by PyQt6's QQmlApplicationEngine.

    /usr/bin/python3 qml_scene.py [--screenshot FILE.png]

The installed QML module is found in Qt's QML folder; under another prefix, or from a build
folder, name its qml folder in QML_IMPORT_PATH.
"""

import pathlib
import sys

from PyQt6.QtCore import QTimer, QUrl
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtQml import QQmlApplicationEngine
from PyQt6.QtQuick import QQuickWindow, QSGRendererInterface


def main():
    if "--screenshot" in sys.argv:  # a picture also off screen, without a GPU
        QQuickWindow.setGraphicsApi(QSGRendererInterface.GraphicsApi.Software)
    app = QGuiApplication(sys.argv)
    engine = QQmlApplicationEngine()
    engine.load(QUrl.fromLocalFile(str(pathlib.Path(__file__).resolve().parent / "scene.qml")))
    if not engine.rootObjects():
        return 1
    window = engine.rootObjects()[0]

    if "--screenshot" in sys.argv:
        path = sys.argv[sys.argv.index("--screenshot") + 1]
        QTimer.singleShot(100, lambda: (window.grabWindow().save(path), app.quit()))
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
