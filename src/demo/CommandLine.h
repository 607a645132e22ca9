#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do.
struct TCommandLine {
    enum TAction { caWindow, caScreenshot, caVersion, caHelp, caError };
    TAction Action = caWindow;
    QString ScreenshotFile; // for caScreenshot
    QString Error;          // for caError: what was wrong
};

// Reads the arguments after the program name. Options: --screenshot FILE (or
// --screenshot=FILE), at most once, --version, --help (or -h). The first option that ends the
// run decides; anything else is an error.
[[nodiscard]] TCommandLine ParseCommandLine(const QStringList &Arguments);

// The usage text, ending in a newline.
[[nodiscard]] QString Usage(const QString &Program);
