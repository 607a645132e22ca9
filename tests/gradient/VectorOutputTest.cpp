// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Gradients on vector devices: a form of four gradients written as a PDF and as an SVG holds
// shapes and no pictures, and drawn again at a fine resolution shows the control's own bands at
// that device pixel ratio, with no seam between them.
#include "GradientFixtures.h"
#include "GradientPainter.h"
#include "ImageDifference.h"
#include "Pixels.h"
#include "QtCanvas.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#ifdef ORVEL_TEST_SVG
#include <QSvgGenerator>
#include <QSvgRenderer>
#endif

namespace {

constexpr int FormWidth = 360, FormHeight = 128;
// What lies beneath the gradients: the page of a PDF, the image an SVG is drawn into. The form
// paints no background of its own, which Qt would split into rectangles around the gradients,
// with seams of their own between them.
constexpr QRgb Page = qRgb(255, 255, 255);
constexpr QWidget::RenderFlags Children = QWidget::DrawChildren;

// One gradient of the form, and where it lies.
struct TFormPart {
    const char *Name;
    TGradientProps Props;
    QRect Place;
};

TGradientProps Part(TGrdShapeType Shape, TGradientType Style, int Angle)
{
    TGradientProps P = Plain(Shape, Style, Angle, 60);
    // No channel at full strength: light from beneath a seam shows as a channel too high.
    P.Color1 = TColor::FromQColor(QColor(200, 30, 0));
    P.Color2 = TColor::FromQColor(QColor(0, 40, 160));
    return P;
}

const TFormPart FormParts[] = {
    {"Slanted30", Part(gsRectangle, gtLinear, 30), QRect(8, 8, 122, 70)},
    {"Circle", Part(gsCircle, gtRadial, 0), QRect(140, 8, 71, 71)},
    {"RoundRect", Part(gsRoundRect, gtRadial, 0), QRect(220, 8, 131, 70)},
    {"Stripes", Part(gsRectangle, gtLinear, 90), QRect(8, 88, 343, 33)},
};

class VectorOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form.resize(FormWidth, FormHeight);
        for (const TFormPart &P : FormParts) {
            auto *Grad = new TGradient;
            Grad->setParent(&Form);
            Configure(*Grad, P.Props, P.Place.width(), P.Place.height());
            Grad->SetBounds(P.Place.x(), P.Place.y(), P.Place.width(), P.Place.height());
        }
        Form.show();
        // The screen's own paint first, so that the gradients hold kept pictures, which the
        // vector devices must not be given.
        RenderAtRatio(Form, 1);
        RenderAtRatio(Form, 1);
    }

    // The form as a window of this ratio shows it.
    QImage Control(qreal Ratio) { return RenderAtRatio(Form, Ratio, Page); }

    // A one-page PDF of the form at 96 dots per inch, so that one form pixel is 1/96 inch.
    QByteArray Pdf()
    {
        QByteArray Bytes;
        QBuffer Out(&Bytes);
        Out.open(QIODevice::WriteOnly);
        QPdfWriter Writer(&Out);
        Writer.setResolution(96);
        Writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(FormWidth * 0.75, FormHeight * 0.75), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        QPainter Painter(&Writer);
        Form.render(&Painter, QPoint(), QRegion(), Children);
        Painter.end();
        return Bytes;
    }

    QWidget Form;
};

// How far each pixel lies from the nearest edge of the picture: 0 on both sides of a change of
// colour, and growing by one each pixel away from it (in either direction or diagonally).
std::vector<int> EdgeDistances(const QImage &Image)
{
    const int W = Image.width(), H = Image.height();
    std::vector<int> Distance(static_cast<std::size_t>(W) * H, 1 << 20);
    std::vector<int> Queue;
    const auto At = [&](int X, int Y) { return static_cast<std::size_t>(Y) * W + X; };
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            const QRgb P = Image.pixel(X, Y);
            const bool Edge = (X > 0 && Image.pixel(X - 1, Y) != P) ||
                              (X + 1 < W && Image.pixel(X + 1, Y) != P) ||
                              (Y > 0 && Image.pixel(X, Y - 1) != P) ||
                              (Y + 1 < H && Image.pixel(X, Y + 1) != P);
            if (Edge) {
                Distance[At(X, Y)] = 0;
                Queue.push_back(static_cast<int>(At(X, Y)));
            }
        }
    for (std::size_t Head = 0; Head < Queue.size(); ++Head) {
        const int X0 = Queue[Head] % W, Y0 = Queue[Head] / W;
        const int Next = Distance[At(X0, Y0)] + 1;
        for (int Dy = -1; Dy <= 1; ++Dy)
            for (int Dx = -1; Dx <= 1; ++Dx) {
                const int X = X0 + Dx, Y = Y0 + Dy;
                if (X < 0 || Y < 0 || X >= W || Y >= H || Distance[At(X, Y)] <= Next)
                    continue;
                Distance[At(X, Y)] = Next;
                Queue.push_back(static_cast<int>(At(X, Y)));
            }
    }
    return Distance;
}

// What a picture of the form shows of one gradient against the control's own picture.
struct TMatch {
    double OwnShare = 0; // of the pixels 2 or more away from an edge: the control's colour
    int WidestBlur = 0;  // the farthest from an edge a colour not of the control lies, plus 1
    int Seams = 0;       // near-edge pixels brighter than the control has it around them
};

TMatch Compare(const QImage &Control, const QImage &Drawn, const std::vector<int> &Distance,
               const QRect &Device)
{
    TMatch M;
    std::vector<QRgb> Colours;
    for (int Y = Device.top(); Y <= Device.bottom(); ++Y)
        for (int X = Device.left(); X <= Device.right(); ++X)
            Colours.push_back(Control.pixel(X, Y));
    std::sort(Colours.begin(), Colours.end());
    Colours.erase(std::unique(Colours.begin(), Colours.end()), Colours.end());
    const auto OwnColour = [&](QRgb P) {
        return std::binary_search(Colours.begin(), Colours.end(), P | 0xFF000000u);
    };
    long Far = 0, Same = 0;
    for (int Y = Device.top(); Y <= Device.bottom(); ++Y)
        for (int X = Device.left(); X <= Device.right(); ++X) {
            const int D = Distance[static_cast<std::size_t>(Y) * Control.width() + X];
            const QRgb P = Drawn.pixel(X, Y);
            if (!OwnColour(P))
                M.WidestBlur = std::max(M.WidestBlur, D + 1);
            if (D >= 2) {
                ++Far;
                Same += P == Control.pixel(X, Y);
                continue;
            }
            // Near an edge no channel is brighter than the control has it around there: the
            // page showing through between two bands would be. (Darker is allowed: at the
            // outer edge of a gradient the bands beneath the top one blend into its smoothed
            // edge, as they reach the same outline.)
            std::array<int, 3> High{0, 0, 0};
            for (int Ny = std::max(Y - 2, 0); Ny <= std::min(Y + 2, Control.height() - 1); ++Ny)
                for (int Nx = std::max(X - 2, 0); Nx <= std::min(X + 2, Control.width() - 1);
                     ++Nx) {
                    const QRgb C = Control.pixel(Nx, Ny);
                    const std::array<int, 3> Channels{qRed(C), qGreen(C), qBlue(C)};
                    for (int I = 0; I < 3; ++I)
                        High[I] = std::max(High[I], Channels[I]);
                }
            const std::array<int, 3> Channels{qRed(P), qGreen(P), qBlue(P)};
            for (int I = 0; I < 3; ++I)
                if (Channels[I] > High[I] + 2) {
                    ++M.Seams;
                    break;
                }
        }
    M.OwnShare = Far > 0 ? static_cast<double>(Same) / Far : 0;
    return M;
}

// Each gradient of the drawing against the control at Ratio: the control's own colour on at
// least 98 % of the pixels away from band edges, blending no wider than those 2 pixels either
// side of an edge, and no seam.
void ExpectBandsOfTheControl(const QImage &Control, QImage Drawn, qreal Ratio, const char *What)
{
    Drawn = Drawn.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Drawn.size(), Control.size()) << What;
    const std::vector<int> Distance = EdgeDistances(Control);
    for (const TFormPart &P : FormParts) {
        const QRect Device(
            QPoint(qFloor(P.Place.left() * Ratio + 0.5), qFloor(P.Place.top() * Ratio + 0.5)),
            QPoint(qFloor((P.Place.right() + 1) * Ratio + 0.5) - 1,
                   qFloor((P.Place.bottom() + 1) * Ratio + 0.5) - 1));
        const TMatch M = Compare(Control, Drawn, Distance, Device);
        std::printf("[ figures  ] %s at %g, %s: own colour %.2f %%, widest blur %d px, "
                    "%d seam pixels\n",
                    What, Ratio, P.Name, 100 * M.OwnShare, M.WidestBlur, M.Seams);
        EXPECT_GE(M.OwnShare, 0.98) << What << " " << P.Name;
        EXPECT_LE(M.WidestBlur, 2) << What << " " << P.Name;
        EXPECT_EQ(M.Seams, 0) << What << " " << P.Name;
    }
}

// Where to keep what the tests wrote, to look at: ORVEL_VECTOR_OUTPUT names a folder.
void KeepForLooking(const QString &Name, const QByteArray &Bytes)
{
    const QString Folder = qEnvironmentVariable("ORVEL_VECTOR_OUTPUT");
    if (Folder.isEmpty())
        return;
    QDir().mkpath(Folder);
    QFile Out(Folder + QLatin1Char('/') + Name);
    if (Out.open(QIODevice::WriteOnly))
        Out.write(Bytes);
}

void KeepForLooking(const QString &Name, const QImage &Image)
{
    if (qEnvironmentVariable("ORVEL_VECTOR_OUTPUT").isEmpty())
        return;
    QByteArray Png;
    QBuffer Out(&Png);
    Out.open(QIODevice::WriteOnly);
    Image.save(&Out, "PNG");
    KeepForLooking(Name, Png);
}

TEST_F(VectorOutputTest, PdfHoldsShapesAndNoImage)
{
    const QByteArray Bytes = Pdf();
    KeepForLooking(QStringLiteral("form.pdf"), Bytes);
    // Every object's dictionary: the text from "N G obj" up to its stream or its end.
    static const QRegularExpression Object(QStringLiteral("(\\d+) (\\d+) obj"));
    const QString Text = QString::fromLatin1(Bytes);
    int Objects = 0;
    for (auto It = Object.globalMatch(Text); It.hasNext();) {
        const QRegularExpressionMatch Found = It.next();
        const qsizetype From = Found.capturedEnd();
        qsizetype To = Text.indexOf(QLatin1String("endobj"), From);
        const qsizetype Stream = Text.indexOf(QLatin1String("stream"), From);
        if (Stream >= 0 && (To < 0 || Stream < To))
            To = Stream;
        const QString Dictionary = Text.mid(From, To < 0 ? -1 : To - From);
        EXPECT_FALSE(Dictionary.contains(QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))))
            << "object " << Found.captured(1).toStdString() << ": "
            << Dictionary.left(200).toStdString();
        ++Objects;
    }
    EXPECT_GT(Objects, 4);
}

// Poppler draws the page in a process of its own: a suite of its own, which a run under
// qemu-user leaves out with the other tests that start programs.
class PopplerPageTest : public VectorOutputTest {};

TEST_F(PopplerPageTest, PdfAt600DpiShowsTheControlsBands)
{
    const QString Poppler = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (Poppler.isEmpty())
        GTEST_SKIP() << "pdftoppm not found (Debian package poppler-utils)";
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString File = Folder.filePath(QStringLiteral("form.pdf"));
    {
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write(Pdf());
    }
    QProcess Render;
    Render.start(Poppler,
                 {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), File, Folder.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(Render.waitForFinished(60000));
    ASSERT_EQ(Render.exitCode(), 0) << Render.readAllStandardError().toStdString();
    const QImage Drawn(Folder.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(Drawn.isNull());
    const qreal Ratio = 600.0 / 96;
    const QImage Control = this->Control(Ratio);
    KeepForLooking(QStringLiteral("pdf-600dpi.png"), Drawn);
    KeepForLooking(QStringLiteral("control-6.25.png"), Control);
    ExpectBandsOfTheControl(Control, Drawn, Ratio, "PDF");
}

#ifdef ORVEL_TEST_SVG

QByteArray Svg(QWidget &Form)
{
    QByteArray Bytes;
    QBuffer Out(&Bytes);
    Out.open(QIODevice::WriteOnly);
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Out);
    Generator.setSize(Form.size());
    Generator.setViewBox(QRect(QPoint(), Form.size()));
    Generator.setResolution(96);
    QPainter Painter(&Generator);
    Form.render(&Painter, QPoint(), QRegion(), Children);
    Painter.end();
    return Bytes;
}

TEST_F(VectorOutputTest, SvgHoldsShapesAndNoImage)
{
    const QByteArray Bytes = Svg(Form);
    KeepForLooking(QStringLiteral("form.svg"), Bytes);
    QXmlStreamReader Reader(Bytes);
    int Shapes = 0;
    // The stroke of each open element, as it inherits it: every shape is filled, none outlined.
    std::vector<QString> Strokes{QStringLiteral("none")};
    while (!Reader.atEnd()) {
        const QXmlStreamReader::TokenType Token = Reader.readNext();
        if (Token == QXmlStreamReader::EndElement)
            Strokes.pop_back();
        if (Token != QXmlStreamReader::StartElement)
            continue;
        const QStringView Stroke = Reader.attributes().value(QLatin1String("stroke"));
        Strokes.push_back(Stroke.isEmpty() ? Strokes.back() : Stroke.toString());
        EXPECT_NE(Reader.name(), QLatin1String("image")) << "line " << Reader.lineNumber();
        if (Reader.name() == QLatin1String("path") || Reader.name() == QLatin1String("rect")) {
            ++Shapes;
            EXPECT_EQ(Strokes.back(), QLatin1String("none")) << "line " << Reader.lineNumber();
        }
    }
    EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
    EXPECT_GT(Shapes, 4);
}

TEST_F(VectorOutputTest, SvgDrawnByQtShowsTheControlsBands)
{
    const QByteArray Bytes = Svg(Form);
    for (const qreal Ratio : {2.0, 600.0 / 96}) {
        QSvgRenderer Renderer(Bytes);
        ASSERT_TRUE(Renderer.isValid());
        QImage Drawn(qRound(FormWidth * Ratio), qRound(FormHeight * Ratio), QImage::Format_RGB32);
        Drawn.fill(Page);
        QPainter Painter(&Drawn);
        Renderer.render(&Painter, QRectF(QPointF(), QSizeF(Drawn.size())));
        Painter.end();
        KeepForLooking(QStringLiteral("svg-%1.png").arg(Ratio), Drawn);
        ExpectBandsOfTheControl(Control(Ratio), Drawn, Ratio, "SVG");
    }
}

#else

TEST_F(VectorOutputTest, SvgHoldsShapesAndNoImage)
{
    GTEST_SKIP() << "built without Qt SVG (Debian package qt6-svg-dev)";
}

TEST_F(VectorOutputTest, SvgDrawnByQtShowsTheControlsBands)
{
    GTEST_SKIP() << "built without Qt SVG (Debian package qt6-svg-dev)";
}

#endif

// A canvas that paints pixels but says it keeps outlines, so that the gradient lays its bands
// one under the next as for a vector device.
class TLayeringCanvas : public TQtCanvas {
public:
    TLayeringCanvas(QPainter &Painter, const QRect &Clip) : TQtCanvas(Painter, Clip)
    {
        SetKeepsOutlines(true);
    }
};

struct TLayerCase {
    const char *Name;
    TGradientProps Props;
    int Width, Height;
};

void PrintTo(const TLayerCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

TGradientProps WithBorders(TGradientProps P, int Border1, int Border2, bool Background = false)
{
    P.Border1 = Border1;
    P.Border2 = Border2;
    P.FillBackground = Background;
    return P;
}

class LayeredBandsTest : public ::testing::TestWithParam<TLayerCase> {};

// Laid one under the next, the bands show exactly what they paint side by side: each one
// reaches only under what the later bands and the closing fill cover.
TEST_P(LayeredBandsTest, ShowWhatTheBandsPaintSideBySide)
{
    const TLayerCase &Case = GetParam();
    const QPalette Colours;
    const QImage Side = PaintImage(Case.Width, Case.Height, [&](TCanvas &C) {
        PaintGradient(C, Case.Props, Case.Width, Case.Height, Colours, nullptr);
    });
    QImage Layered(Case.Width, Case.Height, QImage::Format_RGB32);
    Layered.fill(qRgb(1, 2, 3));
    {
        QPainter Painter(&Layered);
        TLayeringCanvas Canvas(Painter, Layered.rect());
        PaintGradient(Canvas, Case.Props, Case.Width, Case.Height, Colours, nullptr);
    }
    EXPECT_EQ(ImageDifference(Layered, Side), "");
}

INSTANTIATE_TEST_SUITE_P(
    Gradients, LayeredBandsTest,
    ::testing::Values(
        TLayerCase{"Horizontal", Plain(gsRectangle, gtLinear, 0, 40), 37, 53},
        TLayerCase{"Vertical", Plain(gsRectangle, gtLinear, 90, 40), 61, 23},
        TLayerCase{"BiLinearRows", Plain(gsRectangle, gtBiLinear, 0, 40), 30, 51},
        TLayerCase{"BiLinearColumns", Plain(gsRectangle, gtBiLinear, 90, 255), 77, 20},
        TLayerCase{"BiLinearBorders", WithBorders(Plain(gsRectangle, gtBiLinear, 0, 20), 7, 5), 24,
                   41},
        TLayerCase{"Slanted30", Plain(gsRectangle, gtLinear, 30, 60), 90, 41},
        TLayerCase{"Slanted135BiLinear", Plain(gsSquare, gtBiLinear, 135, 60), 61, 61},
        TLayerCase{"Slanted60Borders", WithBorders(Plain(gsRectangle, gtBiLinear, 60, 30), 4, 9),
                   70, 45},
        TLayerCase{"Slanted2", Plain(gsRectangle, gtLinear, 2, 255), 80, 30},
        TLayerCase{"Frames", WithBorders(Plain(gsRectangle, gtRadial, 0, 40), 3, 2), 70, 51},
        TLayerCase{"ThinFrames", Plain(gsRectangle, gtRadial, 0, 255), 40, 13},
        TLayerCase{"Circle", Plain(gsCircle, gtRadial, 0, 40), 75, 75},
        TLayerCase{"RoundRectBackground",
                   WithBorders(Plain(gsRoundRect, gtRadial, 0, 40), 5, 0, true), 88, 60},
        TLayerCase{"LinearBackground",
                   WithBorders(Plain(gsRectangle, gtLinear, 90, 40), 0, 6, true), 50, 30}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
