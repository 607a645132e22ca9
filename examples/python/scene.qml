// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

import QtQuick
import QtQuick.Window
import Orvel

Window {
    width: 320; height: 200; visible: true
    title: "Orvel from Python and QML"
    Row {
        anchors.fill: parent; anchors.margins: 10; spacing: 10
        TGradient {
            id: sky
            width: 190; height: 180
            color1: "navy"; color2: "lightskyblue"; angle: 30
        }
        TGradient {
            width: 100; height: 100
            shape: TGradient.Circle; style: TGradient.Radial
            color1: "red"; color2: "yellow"
        }
    }
}
