# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""examples/python run off screen: each saves its window with --screenshot, and the picture
shows its gradients."""

import os
import pathlib
import subprocess
import sys

import pytest
from PyQt6.QtGui import QColor, QImage

EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "examples" / "python"


def run(tmp_path, script, *python_code):
    picture = tmp_path / "shot.png"
    env = dict(os.environ)
    # form.py compiles the form as pyuic6 does, with the uic plug-in of the sources.
    code = [f"import PyQt6.uic.objcreator as o; o.widgetPluginPath.append({env['ORVEL_UIC_PLUGINS']!r})",
            "import runpy, sys", f"sys.argv = [{str(script)!r}, '--screenshot', {str(picture)!r}]",
            f"runpy.run_path({str(script)!r}, run_name='__main__')"]
    done = subprocess.run([sys.executable, "-c", "\n".join(code)], env=env, check=True, timeout=60,
                          stderr=subprocess.PIPE, text=True)
    # Qt's warnings about objects (a child made on another thread than its parent's) mean a fault.
    assert "QObject" not in done.stderr, done.stderr
    image = QImage(str(picture))
    assert not image.isNull()
    return image


def test_gradients_window(app, tmp_path):
    image = run(tmp_path, EXAMPLES / "gradients.py")
    assert image.width() > 4 * 110 and image.height() > 110
    row = [image.pixelColor(x, 60) for x in range(image.width() * 3 // 4, image.width())]
    assert any(c.red() > c.green() + 150 and c.red() > c.blue() + 150 for c in row)  # the red circle


def test_pyuic6_form(app, tmp_path):
    image = run(tmp_path, EXAMPLES / "form.py")
    assert (image.width(), image.height()) == (360, 220)


@pytest.mark.skipif("QML_IMPORT_PATH" not in os.environ, reason="the QML module is not built")
def test_qml_scene(app, tmp_path):
    image = run(tmp_path, EXAMPLES / "qml_scene.py")
    assert (image.width(), image.height()) == (320, 200)
    assert image.pixelColor(260, 60) == QColor("yellow")  # the circle's centre
    corner = image.pixelColor(12, 188)  # the sky's navy end
    assert corner.blue() > corner.red() + 60 and corner.blue() > corner.green() + 60
