// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The same form as designer-form, read at run time with QUiLoader. QUiLoader makes the
// gradients through the Tarvik plug-in (installed in Qt's designer plug-in folder, or found in
// designer/ under a folder of QT_PLUGIN_PATH); the plug-in links the application's own shared
// library, so they are the application's TGradient and findChild reaches them.
#include "../shared/Screenshot.h"
#include <orvel/Gradient.h>

#include <QApplication>
#include <QFile>
#include <QSlider>
#include <QUiLoader>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QUiLoader Loader;
    QFile File(QStringLiteral(":/forms/GradientForm.ui"));
    File.open(QIODevice::ReadOnly);
    const std::unique_ptr<QWidget> Window(Loader.load(&File));
    if (Window == nullptr) {
        std::fprintf(stderr, "the form did not load: %s\n", qPrintable(Loader.errorString()));
        return 1;
    }

    auto *Sky = Window->findChild<TGradient *>(QStringLiteral("Sky"));
    auto *Slider = Window->findChild<QSlider *>(QStringLiteral("AngleSlider"));
    if (Sky == nullptr || Slider == nullptr) {
        std::fprintf(stderr,
                     "no TGradient named Sky: is the Tarvik plug-in on the plug-in path?\n");
        return 1;
    }
    QObject::connect(Slider, &QSlider::valueChanged, Sky, &TGradient::setAngle);
    Sky->setAngle(Slider->value());
    std::printf("%lld gradients in the form\n",
                static_cast<long long>(Window->findChildren<TGradient *>().size()));
    return Examples::ShowAndRun(App, *Window);
}
