// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The six shapes of the gradient and one that turns, in a plain Qt Quick window. Runs with
// "qml -I <build>/qml Gallery.qml" or the orvel-quick-gallery launcher.
import QtQuick
import QtQuick.Window
import Orvel

Window {
    width: 470
    height: 250
    visible: true
    color: "#f0f0f0"
    title: "Orvel gradients in Qt Quick"

    Grid {
        x: 10
        y: 10
        columns: 3
        spacing: 10

        TGradient {
            width: 100
            height: 110
            color1: "navy"
            color2: "lightskyblue"
            angle: 30
        }
        TGradient {
            width: 100
            height: 110
            shape: TGradient.Square
            style: TGradient.BiLinear
            color1: "darkgreen"
            color2: "palegreen"
        }
        TGradient {
            width: 100
            height: 110
            shape: TGradient.RoundRect
            style: TGradient.Radial
            color1: "maroon"
            color2: "orange"
            border1: 4
        }
        TGradient {
            width: 100
            height: 110
            shape: TGradient.RoundSquare
            color1System: TGradient.Highlight
            color2: "white"
        }
        TGradient {
            width: 100
            height: 110
            shape: TGradient.Circle
            color1: "black"
            color2: "gold"
            portionFactor: 255
        }
        TGradient {
            width: 100
            height: 110
            shape: TGradient.Ellipse
            color1: "indigo"
            color2: "violet"
            border2: 10
        }
    }

    TGradient {
        x: 340
        y: 10
        width: 120
        height: 230
        style: TGradient.BiLinear
        color1: "darkred"
        color2: "gold"
        portionFactor: 64

        NumberAnimation on angle {
            from: 0
            to: 179
            duration: 6000
            loops: Animation.Infinite
        }
    }
}
