// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "CommandLine.h"

#include <QCoreApplication>

namespace {

// The messages speak the user's language once the program's translator is installed, which
// needs an application object; before that they are the English originals.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

TCommandLine Failure(const QString &Error)
{
    TCommandLine Result;
    Result.Action = TCommandLine::caError;
    Result.Error = Error;
    return Result;
}

// The value of an option given as "--name VALUE" or "--name=VALUE" at Arguments[I], which moves
// on past it; false when Arguments[I] is another option.
bool OptionValue(const QStringList &Arguments, qsizetype &I, QLatin1String Name, QString &Value)
{
    const QString &Arg = Arguments[I];
    if (Arg == Name) {
        // The next argument is taken as it is, even if it starts with a dash. At the end of the
        // list the value is empty, which the callers turn into an error.
        Value = ++I < Arguments.size() ? Arguments[I] : QString();
        return true;
    }
    if (Arg.startsWith(Name + QLatin1Char('='))) {
        // Skips the name and the equals sign: "--scale=2" drops 8 characters and leaves "2".
        Value = Arg.mid(Name.size() + 1);
        return true;
    }
    return false;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList &Arguments)
{
    TCommandLine Result;
    bool Scaled = false;
    for (qsizetype I = 0; I < Arguments.size(); ++I) {
        const QString &Arg = Arguments[I];
        if (Arg == QLatin1String("--help") || Arg == QLatin1String("-h")) {
            Result.Action = TCommandLine::caHelp;
            return Result;
        }
        if (Arg == QLatin1String("--version")) {
            Result.Action = TCommandLine::caVersion;
            return Result;
        }
        QString Value;
        if (OptionValue(Arguments, I, QLatin1String("--scale"), Value)) {
            bool Number = false;
            const double Scale = Value.toDouble(&Number);
            if (!Number || !(Scale >= MinScale && Scale <= MaxScale))
                return Failure(CommandLine::tr("--scale needs a number from %1 to %2")
                                   .arg(MinScale)
                                   .arg(MaxScale));
            if (Scaled)
                return Failure(CommandLine::tr("--scale given more than once"));
            Scaled = true;
            Result.Scale = Scale;
            continue;
        }
        const bool Pdf = OptionValue(Arguments, I, QLatin1String("--pdf"), Value);
        if (!Pdf && !OptionValue(Arguments, I, QLatin1String("--screenshot"), Value)) {
            if (Arg.startsWith(QLatin1Char('-')))
                return Failure(CommandLine::tr("unknown option '%1'").arg(Arg));
            return Failure(CommandLine::tr("unexpected argument '%1'").arg(Arg));
        }
        const QString Option = Pdf ? QStringLiteral("--pdf") : QStringLiteral("--screenshot");
        if (Value.isEmpty())
            return Failure(CommandLine::tr("%1 needs a file name").arg(Option));
        // Only one file is written; a second file name would be silently ignored.
        const TCommandLine::TAction Action = Pdf ? TCommandLine::caPdf : TCommandLine::caScreenshot;
        if (Result.Action == Action)
            return Failure(CommandLine::tr("%1 given more than once").arg(Option));
        if (Result.Action != TCommandLine::caWindow)
            return Failure(CommandLine::tr("--pdf and --screenshot cannot be given together"));
        Result.Action = Action;
        (Pdf ? Result.PdfFile : Result.ScreenshotFile) = Value;
    }
    // A page of shapes has no device pixels to scale.
    if (Scaled && Result.Action == TCommandLine::caPdf)
        return Failure(CommandLine::tr("--scale does not apply to --pdf"));
    return Result;
}

QString Usage(const QString &Program)
{
    return CommandLine::tr(
               "Usage: %1 [--screenshot FILE.png] [--scale D] | --pdf FILE.pdf |\n"
               "       %1 --version | --help\n"
               "Shows the Orvel Gradient Control demonstration window.\n"
               "\n"
               "  --screenshot FILE.png  save the window's client area (535 x 374) as\n"
               "                         a PNG image and exit; needs no display;\n"
               "                         FILE.png may be a pipe or a device\n"
               "                         (/dev/stdout)\n"
               "  --pdf FILE.pdf         save the window's client area as a one-page\n"
               "                         vector PDF, 1/96 inch a pixel, and exit;\n"
               "                         needs no display\n"
               "  --scale D              paint at D device pixels per window pixel,\n"
               "                         D from 1 to 4 (a screenshot D times the size)\n"
               "  --version              print the product name and version\n"
               "  -h, --help             print this help\n")
        .arg(Program);
}
