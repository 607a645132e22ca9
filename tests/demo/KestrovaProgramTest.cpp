// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "KestrovaResources.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

struct TRun {
    int ExitCode = -1;
    QString Out, Err;
};

// Runs the program as on a machine without any display.
TRun RunKestrova(const QStringList &Arguments)
{
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char *Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        Env.remove(Name);
    QProcess Program;
    Program.setProcessEnvironment(Env);
    Program.start(KESTROVA_PROGRAM, Arguments);
    TRun Result;
    if (!Program.waitForFinished(-1) || Program.exitStatus() != QProcess::NormalExit)
        return Result;
    Result.ExitCode = Program.exitCode();
    Result.Out = QString::fromLocal8Bit(Program.readAllStandardOutput());
    Result.Err = QString::fromLocal8Bit(Program.readAllStandardError());
    return Result;
}

struct TCliCase {
    const char *Title;
    QStringList Arguments;
    int ExitCode;
    const char *InOut; // expected in standard output ("" when it must be empty)
    const char *InErr; // expected in standard error ("" when it must be empty)
};

void PrintTo(const TCliCase &Case, std::ostream *Out)
{
    *Out << Case.Title;
}

class CommandLineTest : public ::testing::TestWithParam<TCliCase> {};

TEST_P(CommandLineTest, AnswersWithTheRightTextAndExitCode)
{
    const TCliCase &Case = GetParam();
    const TRun Run = RunKestrova(Case.Arguments);
    EXPECT_EQ(Run.ExitCode, Case.ExitCode);
    if (*Case.InOut == '\0')
        EXPECT_EQ(Run.Out, "");
    else
        EXPECT_TRUE(Run.Out.contains(Case.InOut)) << Run.Out.toStdString();
    if (*Case.InErr == '\0')
        EXPECT_EQ(Run.Err, "");
    else
        EXPECT_TRUE(Run.Err.contains(Case.InErr)) << Run.Err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kestrova, CommandLineTest,
    ::testing::Values(
        TCliCase{"Version", {"--version"}, 0, "Orvel Gradient Control Demonstration 1.0\n", ""},
        TCliCase{"Help", {"--help"}, 0, "--screenshot FILE.png", ""},
        TCliCase{"UnknownOption", {"--colour"}, 2, "", "Usage:"},
        TCliCase{"ScreenshotWithoutFile", {"--screenshot"}, 2, "", "needs a file name"},
        TCliCase{"UnwritablePath",
                 {"--screenshot", "/nonexistent-dir/k.png"},
                 1,
                 "",
                 "cannot write the screenshot to '/nonexistent-dir/k.png'"},
        TCliCase{"WindowWithoutDisplay", {}, 1, "", "--screenshot FILE.png"},
        TCliCase{"HelpNamesPdf", {"-h"}, 0, "--pdf FILE.pdf", ""},
        TCliCase{"PdfWithoutFile", {"--pdf"}, 2, "", "--pdf needs a file name"},
        TCliCase{
            "PdfTwice", {"--pdf", "a.pdf", "--pdf=b.pdf"}, 2, "", "--pdf given more than once"},
        TCliCase{"PdfAndScreenshot",
                 {"--screenshot", "a.png", "--pdf", "b.pdf"},
                 2,
                 "",
                 "cannot be given together"},
        TCliCase{"ScaledPdf", {"--pdf", "a.pdf", "--scale", "2"}, 2, "", "--scale does not apply"},
        TCliCase{"UnwritablePdf",
                 {"--pdf", "/nonexistent-dir/k.pdf"},
                 1,
                 "",
                 "cannot write the PDF to '/nonexistent-dir/k.pdf'"}),
    [](const auto &Info) { return std::string(Info.param.Title); });

// The picture the program's own screenshot option gives, taken once for all probes.
class ScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QTemporaryDir Dir;
        const QString File = Dir.filePath("kestrova.png");
        Run = RunKestrova({"--screenshot", File});
        Shot = QImage(File).convertToFormat(QImage::Format_RGB32);
    }
    static void TearDownTestSuite() { Shot = QImage(); }

    static QColor At(int X, int Y) { return QColor(Shot.pixel(X, Y)); }
    static bool Near(const QColor &C, int R, int G, int B, int Tolerance)
    {
        return std::abs(C.red() - R) <= Tolerance && std::abs(C.green() - G) <= Tolerance &&
               std::abs(C.blue() - B) <= Tolerance;
    }

    static inline TRun Run;
    static inline QImage Shot;
};

TEST_F(ScreenshotTest, IsTheClientAreaSavedWithoutADisplay)
{
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
    EXPECT_TRUE(Run.Out.contains("kestrova.png"));
    EXPECT_EQ(Shot.size(), QSize(535, 374));
}

// The window as a PDF: written without a display, one page of the client area's size in whole
// points (535 x 374 pixels at 96 to the inch), whose gradients are shapes and no images; drawn
// again at 96 dots per inch it is the screenshot, but for the letters.
TEST(KestrovaPdfTest, IsTheClientAreaAsOneVectorPage)
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath("kestrova.pdf");
    const TRun Run = RunKestrova({"--pdf", File});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
    EXPECT_TRUE(Run.Out.contains("PDF saved to")) << Run.Out.toStdString();
    QFile Pdf(File);
    ASSERT_TRUE(Pdf.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Pdf.readAll();
    EXPECT_TRUE(Bytes.startsWith("%PDF-"));
    EXPECT_EQ(Bytes.count("/Type /Page\n"), 1);
    EXPECT_TRUE(Bytes.contains("/MediaBox [0 0 402"));
    EXPECT_FALSE(QString::fromLatin1(Bytes).contains(
        QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))));

    const QString Poppler = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (Poppler.isEmpty())
        GTEST_SKIP() << "pdftoppm not found (Debian package poppler-utils)";
    QProcess Render;
    Render.start(Poppler, {"-r", "96", "-png", "-singlefile", File, Dir.filePath("page")});
    ASSERT_TRUE(Render.waitForFinished(60000));
    ASSERT_EQ(Render.exitCode(), 0);
    const QImage Page = QImage(Dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    const TRun Shot = RunKestrova({"--screenshot", Dir.filePath("shot.png")});
    const QImage Screen = QImage(Dir.filePath("shot.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Page.size(), QSize(536, 375));
    // Smoothed edges between bands that differ by a few levels, and letters set by another
    // engine, differ; the rest is the screenshot.
    long Same = 0;
    for (int Y = 0; Y < Screen.height(); ++Y)
        for (int X = 0; X < Screen.width(); ++X) {
            const QRgb A = Page.pixel(X, Y), B = Screen.pixel(X, Y);
            Same += std::abs(qRed(A) - qRed(B)) <= 8 && std::abs(qGreen(A) - qGreen(B)) <= 8 &&
                    std::abs(qBlue(A) - qBlue(B)) <= 8;
        }
    const double Share = static_cast<double>(Same) / (Screen.width() * Screen.height());
    std::printf("[ figures  ] the PDF at 96 dpi against the screenshot: %.2f %% alike\n",
                100 * Share);
    EXPECT_GE(Share, 0.9);
}

struct TScaleCase {
    const char *Scale;
    QSize Size;
};

class ScaledScreenshotTest : public ::testing::TestWithParam<TScaleCase> {};

// At a device pixel ratio above 1 the window is painted at the device's resolution: an image
// that many times the size, not the picture of ratio 1 with each pixel repeated.
TEST_P(ScaledScreenshotTest, IsPaintedAtTheDeviceResolution)
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath("scaled.png");
    const TRun Scaled = RunKestrova({"--screenshot", File, "--scale", GetParam().Scale});
    ASSERT_EQ(Scaled.ExitCode, 0) << Scaled.Err.toStdString();
    const QImage Shot = QImage(File).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Shot.size(), GetParam().Size);
    if (GetParam().Size != QSize(1070, 748))
        return;
    int Sharp = 0;
    for (int Y = 0; Y + 1 < Shot.height(); Y += 2)
        for (int X = 0; X + 1 < Shot.width(); X += 2)
            Sharp += Shot.pixel(X, Y) != Shot.pixel(X + 1, Y + 1);
    EXPECT_GT(Sharp, 1000);
}

INSTANTIATE_TEST_SUITE_P(Kestrova, ScaledScreenshotTest,
                         ::testing::Values(TScaleCase{"2", {1070, 748}},
                                           TScaleCase{"1.5", {803, 561}}),
                         [](const auto &Info) { return Info.index == 0 ? "Two" : "OneAndAHalf"; });

TEST_F(ScreenshotTest, HeaderRunsFromBlueToBlackLeftToRight)
{
    ASSERT_FALSE(Shot.isNull());
    EXPECT_TRUE(Near(At(0, 46), 0, 0, 255, 8));
    EXPECT_TRUE(Near(At(534, 46), 0, 0, 0, 8));
    for (int X = 1; X < 535; ++X) {
        ASSERT_LE(At(X, 46).blue(), At(X - 1, 46).blue()) << "x " << X;
        ASSERT_EQ(At(X, 46).red() + At(X, 46).green(), 0) << "x " << X;
    }
}

TEST_F(ScreenshotTest, BackgroundRunsFromAquaToSilverAt135Degrees)
{
    ASSERT_FALSE(Shot.isNull());
    // From the top-left corner to the bottom-right one. The other two corners lie in between,
    // the top-right one further along because the area is wider than high.
    EXPECT_TRUE(Near(At(0, 53), 0, 255, 255, 8));
    EXPECT_TRUE(Near(At(534, 329), 192, 192, 192, 8));
    EXPECT_GT(At(0, 329).red(), 16);
    EXPECT_GT(At(534, 53).red(), At(0, 329).red());
    EXPECT_LT(At(534, 53).red(), 176);
    // Down the left margin and along the top row the colour only moves towards silver.
    for (int Y = 54; Y < 330; ++Y)
        ASSERT_GE(At(5, Y).red(), At(5, Y - 1).red()) << "y " << Y;
    for (int X = 1; X < 535; ++X)
        ASSERT_GE(At(X, 55).red(), At(X - 1, 55).red()) << "x " << X;
}

TEST_F(ScreenshotTest, SamplesLieAboveTheBackground)
{
    ASSERT_FALSE(Shot.isNull());
    // Black and yellow have no blue; the background never has less than silver's.
    const QPoint Centres[] = {{112, 107}, {187, 107}, {262, 107}, {337, 107},
                              {412, 107}, {487, 107}, {112, 200}, {187, 200},
                              {262, 200}, {372, 200}, {474, 200}, {112, 293},
                              {187, 293}, {262, 293}, {372, 293}, {474, 293}};
    for (const QPoint &P : Centres)
        EXPECT_LT(At(P.x(), P.y()).blue(), 16) << P.x() << "," << P.y();
    // Radial samples are yellow in the middle.
    EXPECT_TRUE(Near(At(112, 107), 255, 255, 0, 40));
}

TEST_F(ScreenshotTest, FillBackgroundPaintsTheCornersInColor1)
{
    ASSERT_FALSE(Shot.isNull());
    for (const QPoint &P : {QPoint(428, 173), QPoint(519, 173), QPoint(428, 227), QPoint(519, 227)})
        EXPECT_EQ(At(P.x(), P.y()), QColor(Qt::black)) << P.x() << "," << P.y();
    for (const QPoint &P : {QPoint(327, 173), QPoint(417, 173), QPoint(327, 227), QPoint(417, 227)})
        EXPECT_GE(At(P.x(), P.y()).blue(), 180) << P.x() << "," << P.y();
}

TEST_F(ScreenshotTest, LabelsDrawOnlyTheirLetters)
{
    ASSERT_FALSE(Shot.isNull());
    // The header changes colour only from left to right, so wherever the title has no letter
    // its row shows the same colour as a row above the label.
    int Letters = 0;
    for (int X = 15; X < 430; ++X) {
        EXPECT_EQ(At(X, 10), At(X, 5)) << "x " << X;
        for (int Y = 10; Y < 41; ++Y)
            Letters += At(X, Y).red() > 200 ? 1 : 0;
    }
    EXPECT_GT(Letters, 500);
    // A caption over the background: dark letters and the background around them, no fill
    // (the button face would be lighter in red than silver ever is).
    int Dark = 0;
    for (int X = 80; X < 145; ++X)
        for (int Y = 60; Y < 76; ++Y) {
            ASSERT_LE(At(X, Y).red(), 196) << X << "," << Y;
            Dark += At(X, Y).value() < 80 ? 1 : 0;
        }
    EXPECT_GT(Dark, 30);
}

TEST_F(ScreenshotTest, BevelsDrawEtchedLinesAcrossTheWindow)
{
    ASSERT_FALSE(Shot.isNull());
    for (int Y : {51, 52, 330, 331}) {
        EXPECT_EQ(At(0, Y), At(534, Y)) << "y " << Y;
        EXPECT_EQ(At(0, Y).red(), At(0, Y).blue()) << "y " << Y; // grey, not a gradient colour
    }
    EXPECT_LT(At(0, 51).value(), At(0, 52).value()); // shadow above highlight
}

TEST(ProductIconTest, IsA32By32SixteenColourImageWithAClearSurround)
{
    InitKestrovaResources();
    const QImage Icon = QImage(":/orvel/MAINICON").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(Icon.size(), QSize(32, 32));
    std::set<QRgb> Colours;
    for (int Y = 0; Y < 32; ++Y)
        for (int X = 0; X < 32; ++X)
            Colours.insert(Icon.pixel(X, Y));
    EXPECT_LE(Colours.size(), 16u);
    EXPECT_EQ(qAlpha(Icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(Icon.pixel(16, 16)), 255);
}

} // namespace
