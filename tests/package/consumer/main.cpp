// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Builds the form, paints it, and reports what the control holds: exit 0 when it matches the form.
// Built as C++17, the oldest standard the installed headers support; uic's code names the
// system colour as Designer saved it, Orvel::clHighlight.
#include "ui_ConsumerForm.h"
#include <orvel/Gradient.h>

#include <QApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QWidget Form;
    Ui::ConsumerForm Ui;
    Ui.setupUi(&Form);
    const QImage Picture = Form.grab().toImage();
    const bool Painted = Picture.pixelColor(70, 40) != Picture.pixelColor(1, 1);
    std::printf("Shape %d Color1 %06x Angle %d painted %d\n", int(Ui.Gradient1->Shape()),
                unsigned(Ui.Gradient1->Color1()), Ui.Gradient1->Angle(), int(Painted));
    const bool AsDesigned = Ui.Gradient1->Shape() == gsCircle &&
                            Ui.Gradient1->Color1() == 0x00FF00 && Ui.Gradient1->Angle() == 0 &&
                            Ui.Gradient1->Color2() == clHighlight && Painted;
    // The settings as one value, changed and written back as an application keeps them.
    TGradientSettings Settings = Ui.Gradient1->Settings();
    const bool Clamped = Settings.SetPortionFactor(300) == TSettingsChange::Rebuild;
    Ui.Gradient1->SetSettings(Settings);
    const bool Written =
        Clamped && Ui.Gradient1->PortionFactor() == 255 && Ui.Gradient1->Settings() == Settings;
    std::printf("PortionFactor %d written %d\n", Ui.Gradient1->PortionFactor(), int(Written));
    return AsDesigned && Written ? 0 : 1;
}
