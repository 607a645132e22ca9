// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do.
struct TCommandLine {
    enum TAction { caWindow, caScreenshot, caPdf, caVersion, caHelp, caError };
    TAction Action = caWindow;
    QString ScreenshotFile; // for caScreenshot
    QString PdfFile;        // for caPdf
    double Scale = 1;       // device pixels per window pixel (--scale)
    QString Error;          // for caError: what was wrong
};

// The device pixel ratios --scale takes.
inline constexpr double MinScale = 1;
inline constexpr double MaxScale = 4;

// Reads the arguments after the program name. Options: --screenshot FILE (or
// --screenshot=FILE) or --pdf FILE (or --pdf=FILE), and --scale D (or --scale=D, D from
// MinScale to MaxScale, not with --pdf, whose page has no pixels), each at most once,
// --version, --help (or -h). The first option that ends the run decides; anything else is
// an error.
[[nodiscard]] TCommandLine ParseCommandLine(const QStringList &Arguments);

// The usage text, ending in a newline.
[[nodiscard]] QString Usage(const QString &Program);
