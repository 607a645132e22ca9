// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// An animation: the stripes turn from horizontal to vertical while the first colour goes from
// blue to red, and back. QPropertyAnimation drives the properties by name; the label follows the
// control's angleChanged signal.
#include "../shared/Screenshot.h"
#include <orvel/Gradient.h>

#include <QApplication>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("An animated gradient"));
    auto *Layout = new QVBoxLayout(&Window);
    auto *Gradient = new TGradient;
    Gradient->setColor2(clWhite);
    auto *Caption = new QLabel(QStringLiteral("Angle: 0"));
    Layout->addWidget(Gradient);
    Layout->addWidget(Caption);
    QObject::connect(Gradient, &TGradient::angleChanged, Caption, [Caption](int Angle) {
        Caption->setText(QStringLiteral("Angle: %1").arg(Angle));
    });

    QParallelAnimationGroup Animation;
    auto *Turn = new QPropertyAnimation(Gradient, "Angle", &Animation);
    Turn->setEndValue(90); // from the current angle, 0
    auto *Warm = new QPropertyAnimation(Gradient, "Color1", &Animation);
    Warm->setStartValue(QColor(0, 0, 255));
    Warm->setEndValue(QColor(255, 0, 0));
    for (QPropertyAnimation *Each : {Turn, Warm}) {
        Each->setDuration(1500);
        Each->setEasingCurve(QEasingCurve::InOutSine);
    }
    Window.resize(300, 220);

    // Forwards, then backwards, for ever; with --screenshot, once forwards and then the
    // picture, vertical stripes from red to white.
    const QString Path = Examples::ScreenshotPath();
    QObject::connect(&Animation, &QAbstractAnimation::finished, &Window, [&] {
        if (!Path.isEmpty()) {
            App.exit(Examples::SaveScreenshot(Window, Path));
            return;
        }
        Animation.setDirection(Animation.direction() == QAbstractAnimation::Forward
                                   ? QAbstractAnimation::Backward
                                   : QAbstractAnimation::Forward);
        Animation.start();
    });
    Window.show();
    Animation.start();
    return App.exec();
}
