// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Shows the Gradient Designer, bound to a gradient on a window of its own, and the about box,
// each as a person meets them, for the screen reader test to read; runs until it is ended.
#include "GradAbout.h"
#include "GradDesign.h"
#include "Gradient.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvel-dialogs"));

    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Form"));
    auto *Gradient = new TGradient(&Window);
    Gradient->setObjectName(QStringLiteral("Gradient1"));
    Gradient->setToolTip(QStringLiteral("The gradient under design"));
    Window.resize(120, 120);
    Window.show();

    TDesignForm Dialog(&Window);
    Dialog.SetDesignGradient(Gradient, nullptr);
    Dialog.show();
    TAboutForm About(&Window);
    About.show();
    return QApplication::exec();
}
