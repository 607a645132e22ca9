// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Loads the form at run time with QUiLoader and the installed Qt Designer plug-in, as an
// application that reads its forms from .ui files does, and reports what it finds: exit 0 when
// it is what the library's kind promises.
//
// With the shared library the plug-in links the application's own library, so the form's
// gradient is the application's TGradient. A static library puts a copy of the control into the
// plug-in as well as into the application: the form's gradient is then a TGradient of the
// plug-in's own, which draws and keeps its properties but is not the application's class, so
// findChild<TGradient *> and qobject_cast find nothing.
#include <orvel/Gradient.h>

#include <QApplication>
#include <QFile>
#include <QUiLoader>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QUiLoader Loader;
    Loader.clearPluginPaths();
    Loader.addPluginPath(QStringLiteral(PLUGIN_FOLDER));
    QFile File(QStringLiteral(FORM_FILE));
    if (!File.open(QIODevice::ReadOnly)) {
        std::printf("cannot read %s\n", FORM_FILE);
        return 1;
    }
    const std::unique_ptr<QWidget> Form(Loader.load(&File));
    if (Form == nullptr) {
        std::printf("no form: %s\n", qPrintable(Loader.errorString()));
        return 1;
    }
    const QWidget *Made = Form->findChild<QWidget *>(QStringLiteral("Gradient1"));
    const TGradient *Found = Form->findChild<TGradient *>(QStringLiteral("Gradient1"));
    const QImage Picture = Form->grab().toImage();
    const bool Painted = Picture.pixelColor(70, 40) != Picture.pixelColor(1, 1);
    std::printf("made %s, found as TGradient %d, PortionFactor %d, painted %d\n",
                Made != nullptr ? Made->metaObject()->className() : "nothing",
                int(Found != nullptr),
                Made != nullptr ? Made->property("PortionFactor").toInt() : -1, int(Painted));
    if (Made == nullptr || std::strcmp(Made->metaObject()->className(), "TGradient") != 0 ||
        Made->property("PortionFactor").toInt() != 7 || !Painted)
        return 1;
#ifdef ORVEL_STATIC_DEFINE
    return Found == nullptr && qobject_cast<const TGradient *>(Made) == nullptr ? 0 : 1;
#else
    return Found == Made && Found->Shape() == gsCircle &&
                   Found->Color1() == TColor::FromRgb(0, 0xFF, 0) && Found->PortionFactor() == 7
               ? 0
               : 1;
#endif
}
