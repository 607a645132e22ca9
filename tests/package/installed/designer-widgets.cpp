// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause
//
// Lists the widgets of the Qt Designer plug-ins that QUiLoader finds in Qt's own plug-in
// folders (QT_PLUGIN_PATH is not needed), and makes each name given on the command line: exit 0
// when every one is listed and made as a widget of that class.
#include <QApplication>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QUiLoader Loader;
    const QStringList Available = Loader.availableWidgets();
    std::printf("plug-in folders: %s\n", qPrintable(Loader.pluginPaths().join(QLatin1Char(' '))));
    int Missing = 0;
    for (int Index = 1; Index < argc; ++Index) {
        const QString Name = QString::fromLocal8Bit(argv[Index]);
        const std::unique_ptr<QWidget> Made(
            Available.contains(Name) ? Loader.createWidget(Name, nullptr, Name) : nullptr);
        const bool Ok =
            Made != nullptr && std::strcmp(Made->metaObject()->className(), argv[Index]) == 0;
        std::printf("%s: %s\n", argv[Index], Ok ? "listed and made" : "MISSING");
        Missing += Ok ? 0 : 1;
    }
    return Missing == 0 && argc > 1 ? 0 : 1;
}
