// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Loaded by Qt's qml tool from the installed module: exits with 0 when the type is there with
// its defaults.
import QtQuick
import QtQuick.Window
import Orvel

Window {
    width: 100
    height: 100
    visible: true

    TGradient {
        id: gradient
        shape: TGradient.Circle
    }

    Component.onCompleted: Qt.exit(gradient.width === 65 && gradient.shape === TGradient.Circle
                                   && gradient.color1 === Qt.rgba(0, 0, 1, 1) ? 0 : 1)
}
