#include "CommandLine.h"
#include "KestrovaMain.h"
#include "KestrovaResources.h"
#include "VersionInfo.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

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
    App.setApplicationDisplayName(QString::fromUtf8(KestrovaVersion.ProductName));
    App.setWindowIcon(QIcon(QStringLiteral(":/orvel/MAINICON")));
}

// Writes the bytes beside the file and puts them in the file's place only once they are whole,
// so that a failed write leaves neither a partial file nor the old one spoilt.
bool WriteFile(const QByteArray &Bytes, const QString &File)
{
    QSaveFile Out(File);
    if (!Out.open(QIODevice::WriteOnly))
        return false;
    return Out.write(Bytes) == Bytes.size() && Out.commit();
}

bool WritePng(const QImage &Image, const QString &File)
{
    QByteArray Bytes;
    QBuffer Out(&Bytes);
    Out.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Out, "PNG");
    return Writer.write(Image) && WriteFile(Bytes, File);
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
    if (!WritePng(Image, File)) {
        Print(stderr, QStringLiteral("kestrova: cannot write the screenshot to '%1'\n").arg(File));
        return ExitFailure;
    }
    Print(stdout, QStringLiteral("Screenshot saved to %1\n").arg(File));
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
    if (Bytes.isEmpty() || !WriteFile(Bytes, File)) {
        Print(stderr, QStringLiteral("kestrova: cannot write the PDF to '%1'\n").arg(File));
        return ExitFailure;
    }
    Print(stdout, QStringLiteral("PDF saved to %1\n").arg(File));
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

} // namespace

int main(int Argc, char **Argv)
{
    QStringList Arguments;
    for (int I = 1; I < Argc; ++I)
        Arguments << QString::fromLocal8Bit(Argv[I]);
    const TCommandLine Command = ParseCommandLine(Arguments);
    const QString Program = ProgramName(Argv[0]);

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
                  QStringLiteral("%1: no display available (neither DISPLAY nor WAYLAND_DISPLAY "
                                 "is set).\nTo get a picture of the window instead, run: "
                                 "%1 --screenshot FILE.png\n")
                      .arg(Program));
            return ExitFailure;
        }
        break;
    }
    return Run(Argc, Argv, Command);
}
