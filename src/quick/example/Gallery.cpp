// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Shows Gallery.qml. With --grab FILE it saves what the window shows after its first frames
// and quits, which is how the pictures in docs/ are made.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

// The module's types, from the library this program links (Qt generates the function).
void qml_register_types_Orvel();

int main(int argc, char **argv)
{
    QGuiApplication App(argc, argv);
    qml_register_types_Orvel();
    QCommandLineParser Options;
    Options.addHelpOption();
    const QCommandLineOption Grab("grab", "Save the window's picture to FILE and quit.", "FILE");
    Options.addOption(Grab);
    Options.process(App);

    QQmlApplicationEngine Engine;
    Engine.load(QUrl(QStringLiteral("qrc:/Gallery.qml")));
    if (Engine.rootObjects().isEmpty())
        return 1;
    if (Options.isSet(Grab)) {
        auto *Window = qobject_cast<QQuickWindow *>(Engine.rootObjects().first());
        QTimer::singleShot(700, &App, [&] {
            const QString File = Options.value(Grab);
            if (!Window->grabWindow().save(File)) {
                std::fprintf(stderr, "orvel-quick-gallery: cannot write %s\n", qPrintable(File));
                App.exit(1);
                return;
            }
            App.quit();
        });
    }
    return App.exec();
}
