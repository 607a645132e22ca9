// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Gradients in a layout: a row of three that share the width, and a wide one below them beside a
// button. The control asks for 65 x 65 and takes whatever room the layout gives it.
#include "../shared/Screenshot.h"
#include <orvel/Gradient.h>

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Gradients in a layout"));
    auto *Layout = new QGridLayout(&Window);

    auto *Sunrise = new TGradient;
    Sunrise->setColor1(QColor(255, 0, 0)); // QColor or TColor (0x00BBGGRR)
    Sunrise->setColor2(clYellow);
    Sunrise->setAngle(90); // vertical stripes

    auto *Target = new TGradient;
    Target->setShape(gsCircle);
    Target->setStyle(gtRadial);
    Target->setColor1(clNavy);
    Target->setColor2(clAqua);

    auto *Tile = new TGradient;
    Tile->setShape(gsRoundRect);
    Tile->setStyle(gtRadial);
    Tile->setColor1(clGreen);
    Tile->setColor2(clWhite);
    Tile->setBorder1(6);

    auto *Banner = new TGradient;
    Banner->setStyle(gtBiLinear);
    Banner->setColor1(clPurple);
    Banner->setColor2System(Orvel::clBtnFace); // follows the window's palette
    Banner->setPortionFactor(255);

    Layout->addWidget(Sunrise, 0, 0);
    Layout->addWidget(Target, 0, 1);
    Layout->addWidget(Tile, 0, 2);
    Layout->addWidget(Banner, 1, 0, 1, 2);
    auto *Close = new QPushButton(QStringLiteral("Close"));
    Layout->addWidget(Close, 1, 2);
    QObject::connect(Close, &QPushButton::clicked, &Window, &QWidget::close);
    Window.resize(420, 260);
    return Examples::ShowAndRun(App, Window);
}
