#include "CommandLine.h"

namespace {

TCommandLine Failure(const QString &Error)
{
    TCommandLine Result;
    Result.Action = TCommandLine::caError;
    Result.Error = Error;
    return Result;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList &Arguments)
{
    TCommandLine Result;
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
        QString File;
        if (Arg == QLatin1String("--screenshot")) {
            if (++I == Arguments.size())
                return Failure(QStringLiteral("--screenshot needs a file name"));
            File = Arguments[I];
        } else if (Arg.startsWith(QLatin1String("--screenshot="))) {
            File = Arg.mid(qsizetype(sizeof("--screenshot=") - 1));
        } else if (Arg.startsWith(QLatin1Char('-'))) {
            return Failure(QStringLiteral("unknown option '%1'").arg(Arg));
        } else {
            return Failure(QStringLiteral("unexpected argument '%1'").arg(Arg));
        }
        if (File.isEmpty())
            return Failure(QStringLiteral("--screenshot needs a file name"));
        // Only one picture is taken; a second file name would be silently ignored.
        if (Result.Action == TCommandLine::caScreenshot)
            return Failure(QStringLiteral("--screenshot given more than once"));
        Result.Action = TCommandLine::caScreenshot;
        Result.ScreenshotFile = File;
    }
    return Result;
}

QString Usage(const QString &Program)
{
    return QStringLiteral("Usage: %1 [--screenshot FILE.png | --version | --help]\n"
                          "Shows the Orvel Gradient Control demonstration window.\n"
                          "\n"
                          "  --screenshot FILE.png  save the window's client area (535 x 374) as\n"
                          "                         a PNG image and exit; needs no display\n"
                          "  --version              print the product name and version\n"
                          "  -h, --help             print this help\n")
        .arg(Program);
}
