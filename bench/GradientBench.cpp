// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Paint times of TGradient and of Qt's own fills, printed as ratios to one solid fill of the
// same device area measured in the same run. Every paint goes into an image made before the
// timing starts.

#include "Gradient.h"
#include "GraphicControl_p.h"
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

using namespace Orvel::Internal;

namespace {

// An image to paint into: its logical size and its device pixel ratio.
struct TTarget {
    QSize Size;
    int Ratio = 1;
};

// The canvas cases: the demonstration window, a full-HD and a 4K screen.
const std::vector<TTarget> CanvasTargets = {{{535, 374}}, {{1920, 1080}}, {{3840, 2160}}};
// The widget cases: a full-HD screen, and the same screen at 200 %.
const std::vector<TTarget> WidgetTargets = {{{1920, 1080}, 1}, {{1920, 1080}, 2}};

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
// follows nothing and is the repaint of the control. Through the widget, the kinds that keep a
// picture paint the first time after a change straight onto the screen and keep the picture at
// the next repaint: what that one costs is the keep case.
enum class TPaint { Cold, Keep, Warm };

const char *PaintName(TPaint Paint)
{
    return Paint == TPaint::Cold ? "/cold" : Paint == TPaint::Keep ? "/keep" : "/warm";
}

// Filled once, so that no timed paint pays for the first touch of the image's memory.
QImage BackingImage(QSize Size, QImage::Format Format = QImage::Format_ARGB32_Premultiplied)
{
    QImage Image(Size, Format);
    Image.fill(Qt::gray);
    return Image;
}

// A window's backing store on a screen with the target's ratio: device pixels, opaque.
QImage ScreenImage(TTarget Target)
{
    QImage Image = BackingImage(Target.Size * Target.Ratio, QImage::Format_RGB32);
    Image.setDevicePixelRatio(Target.Ratio);
    return Image;
}

// The paint event of an unchanged control, as a window repaint sends it: a copy of the picture
// the control keeps, or a fresh paint of the kinds that are cheaper to paint again.
void RepaintGradient(benchmark::State &State, TGradient &Control, QImage &Image)
{
    const auto Repaint = [&] {
        Control.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
    };
    // The second paint keeps the picture.
    Repaint();
    Repaint();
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
        Orvel::Internal::PaintTo(Control, Canvas);
    };
    PaintOnce();
    int Flip = 0;
    for (auto _ : State) {
        Control.SetColor2(BandColor2[Flip ^= 1]);
        PaintOnce();
    }
}

// The repaints of one case: two before the clock starts, where the memory of the picture is
// taken, once; then each round a repaint after a change of colour (cold), the same with the
// first repaint after it left out of the time (keep), or a repaint with nothing changed (warm).
template <class TRender>
void TimeRepaints(benchmark::State &State, TGradient &Control, TPaint Paint, const TRender &Render)
{
    Render();
    Render();
    int Flip = 0;
    for (auto _ : State) {
        if (Paint == TPaint::Warm) {
            Render();
            continue;
        }
        Control.SetColor2(BandColor2[Flip ^= 1]);
        if (Paint == TPaint::Keep) {
            State.PauseTiming();
            Render();
            State.ResumeTiming();
        }
        Render();
    }
}

// The repaint of a control on a form, as a user waits for it: after a property write (cold), the
// first repaint after that with nothing changed (keep), or any later one (warm); the control is
// rendered into the screen's image.
void RenderGradient(benchmark::State &State, TTarget Target, const TLook &Look, TPaint Paint)
{
    TGradient Control;
    SetLook(Control, Look, true, Target.Size);
    QImage Image = ScreenImage(Target);
    const auto Render = [&] { Control.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren); };
    TimeRepaints(State, Control, Paint, Render);
}

// A small repaint of a huge control: a 24 x 24 region of a control of 4000 x 4000 device
// pixels, rendered into its 300 x 300 window's image (a scroll area's view, a window over part
// of it). The first repaint after a change, the second (where a picture used to be kept) or any
// later one, each measured against the cold repaint of the whole of a 300 x 300 control of the
// same settings; and, for what such a repaint costs where the control is small, the same
// region's repaint of the 300 x 300 control.
constexpr int HugeSide = 4000;
constexpr QSize SmallSize(300, 300);
const QRect HugeRegion(900, 1050, 24, 24);
const QRect SmallRegion(100, 120, 24, 24);

// Region of a control of Size rendered into the small window's image.
void RepaintPart(benchmark::State &State, const TLook &Look, QSize Size, const QRect &Region,
                 int Ratio, TPaint Paint)
{
    TGradient Control;
    SetLook(Control, Look, true, Size);
    QImage Image = ScreenImage({SmallSize, Ratio});
    const auto Render = [&] {
        Control.render(&Image, QPoint(100, 100), QRegion(Region), QWidget::DrawChildren);
    };
    TimeRepaints(State, Control, Paint, Render);
}

void FillArea(benchmark::State &State, QSize Size, const QBrush &Brush)
{
    QImage Image = BackingImage(Size);
    QPainter Painter(&Image);
    for (auto _ : State)
        Painter.fillRect(Image.rect(), Brush);
}

void FillScreen(benchmark::State &State, TTarget Target)
{
    QImage Image = ScreenImage(Target);
    QPainter Painter(&Image);
    const QRect Area(QPoint(), Target.Size);
    for (auto _ : State)
        Painter.fillRect(Area, Qt::black);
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

using TBody = std::function<void(benchmark::State &, TTarget)>;

struct TCase {
    std::string Name;
    TBody Body;
    bool EverySize = true; // otherwise the first target only
};

// A body that takes the logical size alone.
TBody BySize(std::function<void(benchmark::State &, QSize)> Body)
{
    return [Body = std::move(Body)](benchmark::State &State, TTarget Target) {
        Body(State, Target.Size);
    };
}

std::vector<TCase> CanvasCases()
{
    std::vector<TCase> List = {
        {SolidFill,
         BySize([](auto &State, QSize Size) { FillArea(State, Size, QColor(Qt::black)); })},
        {"qt-linear-45",
         BySize([](auto &State, QSize Size) { FillArea(State, Size, LinearBrush(Size)); })},
        {"qt-radial",
         BySize([](auto &State, QSize Size) { FillArea(State, Size, RadialBrush(Size)); })},
    };
    for (const TLook &Look : Looks)
        for (const TPaint Paint : {TPaint::Cold, TPaint::Warm})
            for (const bool Lock : {false, true})
                List.push_back(
                    {std::string(Look.Name) + PaintName(Paint) + (Lock ? "/lock-on" : "/lock-off"),
                     BySize([&Look, Paint, Lock](benchmark::State &State, QSize Size) {
                         PaintGradient(State, Size, Look, Paint, Lock);
                     })});
    List.push_back({"window-repaint", BySize(RepaintWindow), false});
    List.push_back({"property-change", BySize(ChangeProperty), false});
    List.push_back({"create-destroy", BySize(CreateControl), false});
    return List;
}

const TLook WidgetLooks[] = {
    {"stripes-0", gsRectangle, gtLinear, 0},   {"bilinear-90", gsRectangle, gtBiLinear, 90},
    {"slanted-30", gsRectangle, gtLinear, 30}, {"slanted-135", gsRectangle, gtLinear, 135},
    {"rectangle", gsRectangle, gtRadial, 0},   {"square", gsSquare, gtRadial, 0},
    {"roundrect", gsRoundRect, gtRadial, 0},   {"roundsquare", gsRoundSquare, gtRadial, 0},
    {"circle", gsCircle, gtRadial, 0},         {"ellipse", gsEllipse, gtRadial, 0},
};

// Widget cases are named "widget/look/cold" and measured at every widget target; their solid
// fill is measured on the same targets.
std::vector<TCase> WidgetCases()
{
    std::vector<TCase> List = {{SolidFill, FillScreen}};
    for (const TLook &Look : WidgetLooks)
        for (const TPaint Paint : {TPaint::Cold, TPaint::Keep, TPaint::Warm})
            List.push_back({std::string("widget/") + Look.Name + PaintName(Paint),
                            [&Look, Paint](benchmark::State &State, TTarget Target) {
                                RenderGradient(State, Target, Look, Paint);
                            }});
    return List;
}

// The huge control's cases are named "huge-24x24/cold" and measured for each look at ratio 1
// and 2; their base is the whole small control's cold repaint, "whole-300x300".
const std::string WholeSmall = "whole-300x300";
const TLook HugeLooks[] = {
    {"stripes-90", gsRectangle, gtLinear, 90},
    {"slanted-30", gsRectangle, gtLinear, 30},
    {"circle", gsCircle, gtRadial, 0},
};
const std::vector<int> HugeRatios = {1, 2};

std::string HugeColumn(const TLook &Look, int Ratio)
{
    return std::string(Look.Name) + "@" + std::to_string(Ratio) + "x";
}

std::vector<std::string> RegisterHuge()
{
    std::vector<std::string> Rows;
    for (const TPaint Paint : {TPaint::Cold, TPaint::Keep, TPaint::Warm})
        Rows.push_back(std::string("huge-24x24") + PaintName(Paint));
    Rows.push_back("small-24x24/cold");
    for (const TLook &Look : HugeLooks)
        for (const int Ratio : HugeRatios) {
            const auto Add = [&](const std::string &Row, auto Body) {
                benchmark::RegisterBenchmark((Row + "/" + HugeColumn(Look, Ratio)).c_str(), Body)
                    ->Unit(benchmark::kMicrosecond)
                    ->UseRealTime();
            };
            Add(WholeSmall, [&Look, Ratio](benchmark::State &State) {
                RenderGradient(State, {SmallSize, Ratio}, Look, TPaint::Cold);
            });
            for (const TPaint Paint : {TPaint::Cold, TPaint::Keep, TPaint::Warm})
                Add(std::string("huge-24x24") + PaintName(Paint),
                    [&Look, Ratio, Paint](benchmark::State &State) {
                        RepaintPart(State, Look, QSize(HugeSide, HugeSide) / Ratio, HugeRegion,
                                    Ratio, Paint);
                    });
            Add("small-24x24/cold", [&Look, Ratio](benchmark::State &State) {
                RepaintPart(State, Look, SmallSize, SmallRegion, Ratio, TPaint::Cold);
            });
        }
    return Rows;
}

std::vector<std::string> HugeColumns()
{
    std::vector<std::string> Names;
    for (const TLook &Look : HugeLooks)
        for (const int Ratio : HugeRatios)
            Names.push_back(HugeColumn(Look, Ratio));
    return Names;
}

std::string SizeName(QSize Size)
{
    return std::to_string(Size.width()) + "x" + std::to_string(Size.height());
}

// Widget targets carry their ratio in the name, and so stay apart from the canvas targets of
// the same size, which paint into an image of another format.
std::string CanvasColumn(TTarget Target)
{
    return SizeName(Target.Size);
}

std::string WidgetColumn(TTarget Target)
{
    return SizeName(Target.Size) + "@" + std::to_string(Target.Ratio) + "x";
}

// Registers every case at its targets and returns the names of the rows of its table.
std::vector<std::string> Register(const std::vector<TCase> &List,
                                  const std::vector<TTarget> &Targets,
                                  const std::function<std::string(TTarget)> &Column)
{
    std::vector<std::string> Rows;
    for (const TCase &Case : List) {
        if (Case.Name != SolidFill)
            Rows.push_back(Case.Name);
        for (const TTarget Target : Targets) {
            if (!Case.EverySize && Target.Size != Targets.front().Size)
                continue;
            benchmark::RegisterBenchmark(
                (Case.Name + "/" + Column(Target)).c_str(),
                [Body = Case.Body, Target](benchmark::State &State) { Body(State, Target); })
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
    }
    return Rows;
}

std::vector<std::string> Columns(const std::vector<TTarget> &Targets,
                                 const std::function<std::string(TTarget)> &Column)
{
    std::vector<std::string> Names;
    for (const TTarget Target : Targets)
        Names.push_back(Column(Target));
    return Names;
}

// A filtered run still measures the solid fill and the whole small repaint, which every figure
// is divided by.
void KeepBaseInFilter()
{
    const std::string Filter = benchmark::GetBenchmarkFilter();
    if (!Filter.empty() && Filter != "all" && Filter.front() != '-')
        benchmark::SetBenchmarkFilter("(" + Filter + ")|^" + SolidFill + "/|^" + WholeSmall + "/");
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

    const std::vector<TCase> Canvas = CanvasCases();
    const std::vector<TCase> Widget = WidgetCases();
    const std::vector<std::string> CanvasRows = Register(Canvas, CanvasTargets, CanvasColumn);
    const std::vector<std::string> WidgetRows = Register(Widget, WidgetTargets, WidgetColumn);
    const std::vector<std::string> HugeRows = RegisterHuge();

    TRatioTable Table(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&Table);
    benchmark::Shutdown();
    Table.Print(CanvasRows, Columns(CanvasTargets, CanvasColumn), SolidFill);
    Table.Print(WidgetRows, Columns(WidgetTargets, WidgetColumn), SolidFill);
    Table.Print(HugeRows, HugeColumns(), WholeSmall,
                "the whole cold repaint of a 300 x 300 control of the same settings");
    return 0;
}
