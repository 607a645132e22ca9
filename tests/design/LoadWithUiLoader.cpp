// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "LoadWithUiLoader.h"

#include <QBuffer>
#include <QUiLoader>

std::unique_ptr<QWidget> LoadWithUiLoader(const QString &Ui, QString *Error)
{
    QByteArray Bytes = Ui.toUtf8();
    QBuffer Buffer(&Bytes);
    QUiLoader Loader;
    Loader.clearPluginPaths();
    Loader.addPluginPath(QStringLiteral(TARVIK_PLUGIN_ROOT "/designer"));
    std::unique_ptr<QWidget> Form(Loader.load(&Buffer));
    if (Form == nullptr && Error != nullptr)
        *Error = Loader.errorString();
    return Form;
}
