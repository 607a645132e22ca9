#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""The form of examples/designer-form, made in Qt Designer with the Orvel plug-in, as pyuic6
compiles it (pyuic6 GradientForm.ui -o Ui_GradientForm.py); here compiled when it runs, with
PyQt6.uic.compileUi, which is what pyuic6 does.

    /usr/bin/python3 form.py [--screenshot FILE.png]
"""

import io
import pathlib
import sys

from PyQt6 import uic
from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication, QWidget

FORM = pathlib.Path(__file__).resolve().parent.parent / "designer-form" / "GradientForm.ui"


def main():
    app = QApplication(sys.argv)
    code = io.StringIO()
    uic.compileUi(str(FORM), code)  # needs the Orvel uic plug-in for Orvel::gsCircle
    generated = {}
    exec(code.getvalue(), generated)
    window = QWidget()
    form = generated["Ui_GradientForm"]()
    form.setupUi(window)
    form.AngleSlider.valueChanged.connect(form.Sky.setAngle)
    form.Sky.setAngle(form.AngleSlider.value())
    window.show()

    if "--screenshot" in sys.argv:
        path = sys.argv[sys.argv.index("--screenshot") + 1]
        QTimer.singleShot(0, lambda: (window.grab().save(path), app.quit()))
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
