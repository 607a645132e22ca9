// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// What the examples share: with --screenshot FILE on the command line, an example saves its
// window as a PNG and quits instead of waiting for the user, which is how they are run without a
// display (QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdio>

namespace Examples {

// The file named after --screenshot, empty when there is none.
inline QString ScreenshotPath()
{
    const QStringList Args = QApplication::arguments();
    const qsizetype At = Args.indexOf(QStringLiteral("--screenshot"));
    return At >= 0 && At + 1 < Args.size() ? Args.at(At + 1) : QString();
}

// Writes the window's client area to Path; the exit code for main().
inline int SaveScreenshot(QWidget &Window, const QString &Path)
{
    if (!Window.grab().toImage().save(Path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
        return 1;
    }
    return 0;
}

// Shows the window and runs the application; with --screenshot, saves the window once it has
// been laid out and painted, and quits.
inline int ShowAndRun(QApplication &App, QWidget &Window)
{
    Window.show();
    const QString Path = ScreenshotPath();
    if (Path.isEmpty())
        return App.exec();
    QApplication::processEvents();
    return SaveScreenshot(Window, Path);
}

} // namespace Examples
