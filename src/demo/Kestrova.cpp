// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "CommandLine.h"
#include "KestrovaMain.h"
#include "KestrovaResources.h"
#include "OutputFile.h"
#include "VersionInfo.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The program's messages, in the user's language once an application object has installed the
// program's translator.
class Kestrova {
    Q_DECLARE_TR_FUNCTIONS(Kestrova)
};

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
// A window pixel on a PDF page: the resolution of a screen without scaling.
constexpr int DotsPerInch = 96;

bool EnvironmentSet(const char *Name)
{
    const char *Value = std::getenv(Name);
    return Value != nullptr && *Value != '\0';
}

// A platform was chosen explicitly, or there is a display to open windows on.
bool HasPlatform()
{
    return EnvironmentSet("QT_QPA_PLATFORM") || EnvironmentSet("DISPLAY") ||
           EnvironmentSet("WAYLAND_DISPLAY");
}

void Print(std::FILE *Stream, const QString &Text)
{
    std::fputs(Text.toLocal8Bit().constData(), Stream);
}

QString ProgramName(const char *Argv0)
{
    return QFileInfo(QString::fromLocal8Bit(Argv0)).fileName();
}

void InitApplication(QApplication &App)
{
    InitKestrovaResources();
    App.setApplicationName(QStringLiteral("kestrova"));
    App.setApplicationVersion(QString::fromUtf8(KestrovaVersion.ProductVersion));
    App.setOrganizationName(QString::fromUtf8(KestrovaVersion.CompanyName));
    // The name window titles end in, as the window's own title gives it.
    App.setApplicationDisplayName(Kestrova::tr("Orvel Gradient Control Demonstration"));
    App.setWindowIcon(QIcon(QStringLiteral(":/orvel/MAINICON")));
}

// Renders the form's client area at Scale image pixels per form pixel, whatever the screen's
// scaling, as a screen of that device pixel ratio shows it, and saves it as PNG.
int SaveScreenshot(TMainForm &Form, const QString &File, double Scale)
{
    QImage Image(static_cast<int>(std::floor(Form.width() * Scale + 0.5)),
                 static_cast<int>(std::floor(Form.height() * Scale + 0.5)), QImage::Format_RGB32);
    Image.setDevicePixelRatio(Scale);
    Image.fill(Qt::black);
    Form.render(&Image);
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter(&Buffer, "PNG").write(Image);
    const TWriteResult Result = WriteOutputFile(Png, File);
    if (!Result.Written()) {
        Print(stderr, Kestrova::tr("kestrova: cannot write the screenshot to '%1': %2\n")
                          .arg(File, Result.Error));
        return ExitFailure;
    }
    // Into a pipe or a terminal the note would follow the picture on the same stream.
    if (!Result.Streamed)
        Print(stdout, Kestrova::tr("Screenshot saved to %1\n").arg(File));
    return EXIT_SUCCESS;
}

// Renders the form's client area as a one-page PDF, one form pixel to 1/96 inch, its page the
// size of the form (in whole points): the controls draw their shapes as vectors, which stay sharp
// at any zoom.
int SavePdf(TMainForm &Form, const QString &File)
{
    QByteArray Bytes;
    {
        QBuffer Out(&Bytes);
        Out.open(QIODevice::WriteOnly);
        QPdfWriter Writer(&Out);
        Writer.setCreator(QString::fromUtf8(KestrovaVersion.ProductName));
        Writer.setTitle(Form.windowTitle());
        Writer.setResolution(DotsPerInch);
        // A PDF page measures whole points: the form's size rounded up, so that none of it
        // is cut off.
        const QSize Points(static_cast<int>(std::ceil(Form.width() * 72.0 / DotsPerInch)),
                           static_cast<int>(std::ceil(Form.height() * 72.0 / DotsPerInch)));
        Writer.setPageLayout(QPageLayout(QPageSize(Points, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter Painter(&Writer);
        Form.render(&Painter);
    }
    if (Bytes.isEmpty()) {
        Print(stderr, Kestrova::tr("kestrova: cannot make the PDF\n"));
        return ExitFailure;
    }
    const TWriteResult Result = WriteOutputFile(Bytes, File);
    if (!Result.Written()) {
        Print(stderr,
              Kestrova::tr("kestrova: cannot write the PDF to '%1': %2\n").arg(File, Result.Error));
        return ExitFailure;
    }
    // Into a pipe or a terminal the note would follow the page on the same stream.
    if (!Result.Streamed)
        Print(stdout, Kestrova::tr("PDF saved to %1\n").arg(File));
    return EXIT_SUCCESS;
}

int Run(int Argc, char **Argv, const TCommandLine &Command)
{
    // On screen the window is scaled as a high-DPI screen would scale it.
    if (Command.Action == TCommandLine::caWindow && Command.Scale != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(Command.Scale));
    QApplication App(Argc, Argv);
    InitApplication(App);
    TMainForm MainForm;
    if (Command.Action == TCommandLine::caScreenshot)
        return SaveScreenshot(MainForm, Command.ScreenshotFile, Command.Scale);
    if (Command.Action == TCommandLine::caPdf)
        return SavePdf(MainForm, Command.PdfFile);
    MainForm.show();
    return App.exec();
}

// What the program says before it shows anything: the usage, the version, the errors. Returns
// the exit code, or -1 when the program goes on to its window or its screenshot.
int Answer(const TCommandLine &Command, const QString &Program)
{
    switch (Command.Action) {
    case TCommandLine::caHelp:
        Print(stdout, Usage(Program));
        return EXIT_SUCCESS;
    case TCommandLine::caVersion:
        std::printf("%s %s\n", KestrovaVersion.ProductName, KestrovaVersion.ProductVersion);
        return EXIT_SUCCESS;
    case TCommandLine::caError:
        Print(stderr, QStringLiteral("%1: %2\n").arg(Program, Command.Error) + Usage(Program));
        return ExitUsage;
    case TCommandLine::caScreenshot:
    case TCommandLine::caPdf:
        // A screenshot or a PDF needs no screen: render off screen when there is none.
        if (!HasPlatform())
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        break;
    case TCommandLine::caWindow:
        if (!HasPlatform()) {
            Print(stderr,
                  Kestrova::tr("%1: no display available (neither DISPLAY nor WAYLAND_DISPLAY "
                               "is set).\nTo get a picture of the window instead, run: "
                               "%1 --screenshot FILE.png\n")
                      .arg(Program));
            return ExitFailure;
        }
        break;
    }
    return -1;
}

} // namespace

int main(int Argc, char **Argv)
{
    const QString Program = ProgramName(Argv[0]);
    // The arguments as given: the application object may take out options of its own.
    const std::vector<const char *> Given(Argv, Argv + Argc);
    TCommandLine Command;
    {
        // An application object without a screen, so that the messages come translated; it
        // goes before the window's own is made.
        QCoreApplication Texts(Argc, Argv);
        const TArguments Arguments = DecodeArguments(static_cast<int>(Given.size()), Given.data());
        if (!Arguments.Error.isEmpty()) {
            Print(stderr, QStringLiteral("%1: %2\n").arg(Program, Arguments.Error));
            return ExitUsage;
        }
        Command = ParseCommandLine(Arguments.List);
        if (const int Exit = Answer(Command, Program); Exit >= 0)
            return Exit;
    }
    return Run(Argc, Argv, Command);
}
