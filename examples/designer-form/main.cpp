// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// A form made in Qt Designer with the Tarvik plug-in, compiled by uic: the form's gradients are
// typed members of Ui::GradientForm, and uic's code sets their properties with typed calls
// (setColor1(QColor(...)), setShape(Orvel::gsCircle)). The slider turns the sky's stripes.
#include "../shared/Screenshot.h"
#include "ui_GradientForm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QWidget Window;
    Ui::GradientForm Form;
    Form.setupUi(&Window);

    QObject::connect(Form.AngleSlider, &QSlider::valueChanged, Form.Sky, &TGradient::setAngle);
    Form.Sky->setAngle(Form.AngleSlider->value());
    return Examples::ShowAndRun(App, Window);
}
