// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Saves a picture of the Gradient Designer editing a sample gradient, as PNG, without a display:
//   graddesign_picture FILE.png
#include "Colors.h"
#include "GradDesign.h"
#include "Gradient.h"

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>

int main(int Argc, char **Argv)
{
    if (Argc != 2) {
        std::fprintf(stderr, "Usage: %s FILE.png\n", Argv[0]);
        return 2;
    }
    // The same picture whatever the display: always render off screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(Argc, Argv);

    TGradient Sample;
    Sample.SetBounds(0, 0, 200, 120);
    Sample.SetShape(gsCircle);
    Sample.SetStyle(gtRadial);
    Sample.SetColor1(clYellow);
    Sample.SetColor2(clRed);
    Sample.SetPortionFactor(64);

    TDesignForm Form(nullptr);
    Form.SetDesignGradient(&Sample, nullptr);
    QImage Image(Form.size(), QImage::Format_RGB32);
    Image.fill(Qt::black);
    Form.render(&Image);

    const QString File = QString::fromLocal8Bit(Argv[1]);
    QSaveFile Out(File);
    if (!Out.open(QIODevice::WriteOnly) || !QImageWriter(&Out, "PNG").write(Image) ||
        !Out.commit()) {
        std::fprintf(stderr, "graddesign_picture: cannot write '%s'\n", Argv[1]);
        return 1;
    }
    std::printf("Picture of the Gradient Designer saved to %s\n", Argv[1]);
    return 0;
}
