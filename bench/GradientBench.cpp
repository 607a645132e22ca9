// Paint times of TGradient and of Qt's own fills, printed as ratios to one solid fill of the
// same area measured in the same run. Every paint goes into an image of the backing store's
// format, made before the timing starts.

#include "Gradient.h"
#include "QtCanvas.h"
#include "RatioTable.h"
#include "SampleWindow.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The demonstration window, a full-HD and a 4K screen.
const std::vector<QSize> Sizes = {{535, 374}, {1920, 1080}, {3840, 2160}};

// Every figure of the table is divided by this case's time at the same size.
const std::string SolidFill = "solid-fill";

// Color1 against either of these gives 256 bands with PortionFactor 255, and toggling between
// them changes the colour of every band but the first.
constexpr TColor BandColor1 = clWhite;
constexpr TColor BandColor2[] = {clBlack, clBlue};

struct TLook {
    const char *Name;
    TGrdShapeType Shape;
    TGradientType Style;
    int Angle;
};

const TLook Looks[] = {
    {"stripes-0", gsRectangle, gtLinear, 0},    {"stripes-90", gsRectangle, gtLinear, 90},
    {"bilinear-0", gsRectangle, gtBiLinear, 0}, {"bilinear-30", gsRectangle, gtBiLinear, 30},
    {"slanted-30", gsRectangle, gtLinear, 30},  {"slanted-135", gsRectangle, gtLinear, 135},
    {"rectangle", gsRectangle, gtRadial, 0},    {"square", gsSquare, gtRadial, 0},
    {"roundrect", gsRoundRect, gtRadial, 0},    {"circle", gsCircle, gtRadial, 0},
    {"ellipse", gsEllipse, gtRadial, 0},
};

// A cold paint follows a change that rebuilds the palette and paints the gradient; a warm one
// follows nothing and is the repaint of the control, which draws the picture it keeps.
enum class TPaint { Cold, Warm };

// Filled once, so that no timed paint pays for the first touch of the image's memory.
QImage BackingImage(QSize Size)
{
    QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::gray);
    return Image;
}

// The paint event of an unchanged control, as a window repaint sends it.
void RepaintGradient(benchmark::State &State, TGradient &Control, QImage &Image)
{
    const auto Repaint = [&] {
        Control.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
    };
    Repaint();
    if (!Control.HasCachedImage()) {
        State.SkipWithError("the control keeps no picture");
        return;
    }
    for (auto _ : State)
        Repaint();
}

void SetLook(TGradient &Control, const TLook &Look, bool Lock, QSize Size)
{
    Control.SetShape(Look.Shape);
    Control.SetStyle(Look.Style);
    Control.SetAngle(Look.Angle);
    Control.SetColor1(BandColor1);
    Control.SetColor2(BandColor2[0]);
    Control.SetPortionFactor(255);
    Control.SetPaletteLock(Lock);
    Control.SetBounds(0, 0, Size.width(), Size.height());
}

void PaintGradient(benchmark::State &State, QSize Size, const TLook &Look, TPaint Paint, bool Lock)
{
    TGradient Control;
    SetLook(Control, Look, Lock, Size);
    QImage Image = BackingImage(Size);
    if (Paint == TPaint::Warm) {
        RepaintGradient(State, Control, Image);
        return;
    }
    QPainter Painter(&Image);
    // A canvas for each paint, as the paint event makes one: the canvas puts down what it holds
    // back when it goes.
    const auto PaintOnce = [&] {
        TQtCanvas Canvas(Painter, Image.rect());
        Control.PaintTo(Canvas);
    };
    PaintOnce();
    int Flip = 0;
    for (auto _ : State) {
        Control.SetColor2(BandColor2[Flip ^= 1]);
        PaintOnce();
    }
}

void FillArea(benchmark::State &State, QSize Size, const QBrush &Brush)
{
    QImage Image = BackingImage(Size);
    QPainter Painter(&Image);
    for (auto _ : State)
        Painter.fillRect(Image.rect(), Brush);
}

// The 45 degree line through the far corner ends the gradient.
QBrush LinearBrush(QSize Size)
{
    const qreal End = (Size.width() + Size.height()) / 2.0;
    QLinearGradient Gradient(0, 0, End, End);
    Gradient.setColorAt(0, Qt::white);
    Gradient.setColorAt(1, Qt::black);
    return Gradient;
}

QBrush RadialBrush(QSize Size)
{
    QRadialGradient Gradient(QRectF(QPointF(), Size).center(),
                             std::min(Size.width(), Size.height()) / 2.0);
    Gradient.setColorAt(0, Qt::black);
    Gradient.setColorAt(1, Qt::white);
    return Gradient;
}

void RepaintWindow(benchmark::State &State, QSize)
{
    const std::unique_ptr<QWidget> Window = MakeSampleWindow();
    QImage Image = BackingImage(Window->size());
    for (auto _ : State)
        Window->render(&Image);
}

// Never shown, so the invalidation costs no paint. The size makes no difference here.
void ChangeProperty(benchmark::State &State, QSize Size)
{
    TGradient Control;
    SetLook(Control, Looks[0], false, Size);
    int Flip = 0;
    for (auto _ : State)
        Control.SetColor2(BandColor2[Flip ^= 1]);
}

void CreateControl(benchmark::State &State, QSize Size)
{
    QWidget Owner;
    for (auto _ : State) {
        TGradient Control(&Owner);
        Control.SetBounds(0, 0, Size.width(), Size.height());
    }
}

using TBody = std::function<void(benchmark::State &, QSize)>;

struct TCase {
    std::string Name;
    TBody Body;
    bool EverySize = true; // otherwise the first size only
};

std::vector<TCase> Cases()
{
    std::vector<TCase> List = {
        {SolidFill, [](auto &State, QSize Size) { FillArea(State, Size, QColor(Qt::black)); }},
        {"qt-linear-45", [](auto &State, QSize Size) { FillArea(State, Size, LinearBrush(Size)); }},
        {"qt-radial", [](auto &State, QSize Size) { FillArea(State, Size, RadialBrush(Size)); }},
    };
    for (const TLook &Look : Looks)
        for (const TPaint Paint : {TPaint::Cold, TPaint::Warm})
            for (const bool Lock : {false, true})
                List.push_back({std::string(Look.Name) +
                                    (Paint == TPaint::Cold ? "/cold" : "/warm") +
                                    (Lock ? "/lock-on" : "/lock-off"),
                                [&Look, Paint, Lock](benchmark::State &State, QSize Size) {
                                    PaintGradient(State, Size, Look, Paint, Lock);
                                }});
    List.push_back({"window-repaint", RepaintWindow, false});
    List.push_back({"property-change", ChangeProperty, false});
    List.push_back({"create-destroy", CreateControl, false});
    return List;
}

std::string SizeName(QSize Size)
{
    return std::to_string(Size.width()) + "x" + std::to_string(Size.height());
}

// A filtered run still measures the solid fill, which every figure is divided by.
void KeepBaseInFilter()
{
    const std::string Filter = benchmark::GetBenchmarkFilter();
    if (!Filter.empty() && Filter != "all" && Filter.front() != '-')
        benchmark::SetBenchmarkFilter("(" + Filter + ")|^" + SolidFill + "/");
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    QApplication App(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepBaseInFilter();

    const std::vector<TCase> List = Cases();
    std::vector<std::string> Rows;
    std::vector<std::string> Columns;
    for (const QSize Size : Sizes)
        Columns.push_back(SizeName(Size));
    for (const TCase &Case : List) {
        if (Case.Name != SolidFill)
            Rows.push_back(Case.Name);
        for (const QSize Size : Sizes) {
            if (!Case.EverySize && Size != Sizes.front())
                continue;
            benchmark::RegisterBenchmark(
                (Case.Name + "/" + SizeName(Size)).c_str(),
                [Body = Case.Body, Size](benchmark::State &State) { Body(State, Size); })
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
    }

    TRatioTable Table(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&Table);
    benchmark::Shutdown();
    Table.Print(Rows, Columns, SolidFill);
    return 0;
}
