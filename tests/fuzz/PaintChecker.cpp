// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "PaintChecker.h"

#include "BandTiling.h"
#include "GraphicControl_p.h"
#include "QtCanvas.h"
#include "Repaints.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

using namespace Orvel::Internal;

using Orvel::GetPaletteEntries;
using Orvel::HPALETTE;
using Orvel::MaxPaletteEntries;
using Orvel::PALETTEENTRY;
using Orvel::PaletteRelativeFlag;
using Orvel::RGB;
using Orvel::ToQColor;

namespace {

template <typename... TParts> std::string Text(const TParts &...Parts)
{
    std::ostringstream Out;
    (Out << ... << Parts);
    return Out.str();
}

// The colour that fills a figure: the pen's for a frame drawn with a clear brush.
TColor FillColour(const TCanvasCall &Call)
{
    // A frame drawn with a clear brush shows just its outline, so the brush colour would say
    // nothing about what appears.
    return Call.Op == TCanvasOp::Rectangle && Call.Brush.Style == bsClear ? Call.Pen.Color
                                                                          : Call.Brush.Color;
}

bool IsBox(TCanvasOp Op)
{
    return Op == TCanvasOp::FillRect || Op == TCanvasOp::Rectangle || Op == TCanvasOp::Ellipse ||
           Op == TCanvasOp::RoundRect;
}

// Shared edges count as inside. The test does not look for empty rectangles, so callers that care
// check IsEmpty() themselves.
bool Within(const TRect &Inner, const TRect &Outer)
{
    return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right &&
           Inner.Bottom <= Outer.Bottom;
}

bool Between(int Value, int A, int B)
{
    return Value >= std::min(A, B) && Value <= std::max(A, B);
}

std::string Show(const TRect &R)
{
    return Text("(", R.Left, ", ", R.Top, ", ", R.Right, ", ", R.Bottom, ")");
}

} // namespace

TPaintChecker::TPaintChecker(TGradient &Control)
    : FControl(Control), FProps(Orvel::Internal::PropsOf(Control)), FWidth(Control.Width()),
      FHeight(Control.Height())
{
    TRecordingCanvas Canvas;
    Orvel::Internal::PaintTo(Control, Canvas);
    FCalls = std::move(Canvas.Calls);
    for (const TCanvasCall &Call : FCalls)
        if (Call.IsDrawing())
            FDrawn.push_back(Call);
    if (FWidth > 0 && FHeight > 0)
        CalcGradientPlan(Control, FPlan);
}

std::string TPaintChecker::Check(std::span<const std::int32_t> ExtraRows) const
{
    std::string Fault = CheckCallCount();
    if (Fault.empty())
        Fault = CheckPalette();
    // An empty control still has to pass the call count and palette checks above, but has no area,
    // bands or rows to examine.
    if (FWidth <= 0 || FHeight <= 0)
        return Fault;
    // CheckPlan runs first because the later checks measure the calls against the plan. The first
    // fault makes the loop skip the rest.
    for (auto Next :
         {&TPaintChecker::CheckPlan, &TPaintChecker::CheckBandShares, &TPaintChecker::CheckBounds,
          &TPaintChecker::CheckColours, &TPaintChecker::CheckNesting})
        if (Fault.empty())
            Fault = (this->*Next)();
    if (Fault.empty())
        Fault = CheckTiling(ExtraRows);
    return Fault;
}

std::string TPaintChecker::CheckCallCount() const
{
    if (FWidth <= 0 || FHeight <= 0)
        return FCalls.empty() ? std::string() : "an empty control touched the canvas";
    // A bi-linear band 0 is drawn twice even without steps, hence the max.
    const std::size_t Limit = 2 * std::max<std::size_t>(FPlan.Steps, 1) + 1;
    // With 10 steps up to 21 calls pass, and with none up to 3.
    if (FDrawn.size() > Limit)
        return Text(FDrawn.size(), " drawing calls for ", int{FPlan.Steps}, " steps");
    return {};
}

// The number of pixels that both borders and the gradient must share out between them, worked out
// from the area and kind of the plan for comparison with its three lengths.
std::int64_t TPaintChecker::UsableLength() const
{
    const TRect &A = FPlan.Area;
    std::int64_t Length = 0;
    switch (FPlan.Kind) {
    case pkConcentric:
        // Concentric outlines close in from both sides, so half the shorter side is available.
        // Returning here keeps the bi-linear halving below from being applied on top.
        return HalfUp(std::min(FWidth, FHeight));
    case pkVertical:
        Length = std::int64_t{A.Bottom} - A.Top;
        break;
    case pkHorizontal:
        Length = std::int64_t{A.Right} - A.Left;
        break;
    case pkSlanted:
        Length = std::int64_t{FPlan.LastPos} - FPlan.StartTip - FPlan.EndTip;
        break;
    }
    // A bi-linear gradient runs to the middle and back, so one half counts, rounded up: 101 pixels
    // leave 51, with the middle one shared by both halves.
    return FProps.Style == gtBiLinear ? (Length + 1) / 2 : Length;
}

std::string TPaintChecker::CheckPlan() const
{
    const TGradientPlan &P = FPlan;
    const TRect &A = P.Area;
    if (A.IsEmpty() || !Within(A, {0, 0, FWidth, FHeight}))
        return "area " + Show(A) + " not inside the control";
    const std::int32_t Side = std::min(FWidth, FHeight);
    if (IsSquareShape(FProps.Shape) && (A.Right - A.Left != Side || A.Bottom - A.Top != Side))
        return "area " + Show(A) + " is not the largest square";

    // Derives the expected kind from the properties alone: a curved shape or the radial style is
    // concentric, and otherwise angle 0 is vertical, 90 horizontal and the rest slanted.
    TPlanKind Kind = pkConcentric;
    if (IsStraightShape(FProps.Shape) && FProps.Style != gtRadial)
        Kind = FProps.Angle == 0 ? pkVertical : FProps.Angle == 90 ? pkHorizontal : pkSlanted;
    if (P.Kind != Kind)
        return Text("drawing kind ", int{P.Kind}, " instead of ", int{Kind});
    // Positions count from 0, hence the minus 1: two corner sections of 10 and a middle of 5 make
    // 25 positions, the last being 24.
    if (Kind == pkSlanted &&
        std::int64_t{P.LastPos} != 2 * std::int64_t{P.CornerSpan} + P.MiddleSpan - 1)
        return Text("sweep of ", P.LastPos, " positions does not match its sections");

    // The borders may come out shorter than the properties ask when space is lacking, but not
    // longer.
    if (P.Border1Size < 0 || P.GradSize < 0 || P.Border2Size < 0 ||
        P.Border1Size > FProps.Border1 || P.Border2Size > FProps.Border2)
        return Text("lengths ", P.Border1Size, " + ", P.GradSize, " + ", P.Border2Size,
                    " out of range");
    // The three lengths must use up the space exactly. If the tips of a slanted sweep leave less
    // than nothing, the sum has to be 0.
    const std::int64_t Sum = std::int64_t{P.Border1Size} + P.GradSize + P.Border2Size;
    if (Sum != std::max<std::int64_t>(UsableLength(), 0))
        return Text("lengths add up to ", Sum, ", not the usable length ", UsableLength());

    // The widest difference in one colour channel limits the useful steps. With a PortionFactor of
    // 64, a difference of 10 and a gradient of 6 pixels, at most 5 steps pass, because the bands
    // number one more than the steps.
    const int Largest = std::max(
        {std::abs(P.Red1 - P.Red2), std::abs(P.Green1 - P.Green2), std::abs(P.Blue1 - P.Blue2)});
    if (P.Steps > FProps.PortionFactor || P.Steps > Largest || (P.GradSize <= 0 && P.Steps != 0) ||
        (P.GradSize > 0 && P.Steps > P.GradSize - 1))
        return Text(int{P.Steps}, " steps for a gradient of ", P.GradSize, " pixels");
    return {};
}

std::string TPaintChecker::CheckBandShares() const
{
    // Dealt as painting deals them: every band keeps at least one pixel of the gradient.
    std::int32_t Remaining = FPlan.GradSize;
    if (Remaining <= 0)
        return {};
    // Left is the number of bands still to follow, and each needs a pixel. With 10 pixels and 3
    // steps the first share may be 7 at most, leaving 3 for the other three bands.
    for (int Left = FPlan.Steps; Left >= 1; --Left) {
        const std::int32_t Share = BandShare(Remaining, static_cast<std::uint8_t>(Left));
        if (Share < 1 || Share > Remaining - Left)
            return Text("band ", FPlan.Steps - Left, " gets ", Share, " of ", Remaining,
                        " pixels with ", Left, " bands to follow");
        Remaining -= Share;
    }
    return Remaining >= 1 ? std::string() : "the last band gets no pixel";
}

// Tells whether the first drawing call has to be in Color1. A first band without any width is not
// drawn, and then the first call belongs to a later band.
bool TPaintChecker::FirstBandDrawn() const
{
    if (FProps.FillBackground)
        return true;
    // The width of band 0: Border1 extends the first share of the gradient.
    const std::int64_t Offset =
        std::int64_t{BandShare(FPlan.GradSize, FPlan.Steps)} + FPlan.Border1Size;
    switch (FPlan.Kind) {
    case pkConcentric:
        // The curved outlines are filled right through, whatever the band's width.
        return !IsStraightShape(FProps.Shape) || Offset > 0;
    case pkSlanted:
        // A slanted sweep also covers its starting tip with the first band, so the tip counts
        // towards the width.
        return Offset + FPlan.StartTip >= 1;
    default:
        return Offset > 0;
    }
}

// The drawing calls without the leading background fill. The result is a view into FDrawn and
// stays valid as long as this checker does.
std::span<const TCanvasCall> TPaintChecker::Bands() const
{
    std::span<const TCanvasCall> All(FDrawn);
    return FProps.FillBackground && !All.empty() ? All.subspan(1) : All;
}

std::string TPaintChecker::CheckBounds() const
{
    const TRect Control{0, 0, FWidth, FHeight};
    if (FProps.FillBackground &&
        (FDrawn.empty() || FDrawn[0].Op != TCanvasOp::FillRect || FDrawn[0].Box() != Control))
        return "the background fill does not come first over the whole control";
    const TRect &A = FPlan.Area;
    for (const TCanvasCall &Call : Bands()) {
        // Boxes must hold at least one pixel and stay within the area, not merely within the
        // control.
        if (IsBox(Call.Op) && (Call.Box().IsEmpty() || !Within(Call.Box(), A)))
            return ToString(Call) + " leaves the area " + Show(A) + " or is empty";
        if (Call.Op != TCanvasOp::Polygon)
            continue;
        if (Call.Points.size() < 3)
            return ToString(Call) + " has fewer than three vertices";
        // A vertex may lie on the right or bottom limit itself, since those are the exclusive ends
        // of the area and pixels up to them still belong to it.
        for (const TPoint &V : Call.Points)
            if (V.X < A.Left || V.X > A.Right || V.Y < A.Top || V.Y > A.Bottom)
                return Text(ToString(Call), ": vertex (", V.X, ", ", V.Y, ") outside the area ",
                            Show(A));
    }
    return {};
}

std::string TPaintChecker::CheckColours() const
{
    const TGradientPlan &P = FPlan;
    // The palette-relative flag sits in the top byte of the colour. It must be present without
    // PaletteLock and absent with it.
    const std::uint32_t Flag = FProps.PaletteLock ? 0 : PaletteRelativeFlag;
    for (const TCanvasCall &Call : FDrawn) {
        const auto Colour = static_cast<std::uint32_t>(FillColour(Call));
        const int R = Colour & 0xFF, G = (Colour >> 8) & 0xFF, B = (Colour >> 16) & 0xFF;
        // Each channel is tested on its own and in either direction, because Color1 may be darker
        // or lighter than Color2 per channel.
        if ((Colour & 0xFF000000u) != Flag || !Between(R, P.Red1, P.Red2) ||
            !Between(G, P.Green1, P.Green2) || !Between(B, P.Blue1, P.Blue2))
            return Text(ToString(Call), ": colour ", std::hex, Colour,
                        " is not between the two colours");
        // Curved figures are drawn with pen and brush together, so two different colours would
        // show as a ring around the band.
        const bool Curved = Call.Op == TCanvasOp::Ellipse || Call.Op == TCanvasOp::RoundRect;
        if (Curved && Call.Pen.Color != Call.Brush.Color)
            return ToString(Call) + ": outline and inside differ in colour";
    }
    // With FillBackground the first call is the background fill, which must be in Color1 too.
    if (FirstBandDrawn() && !FDrawn.empty() &&
        static_cast<std::uint32_t>(FillColour(FDrawn[0])) !=
            (Flag | RGB(P.Red1, P.Green1, P.Blue1)))
        return ToString(FDrawn[0]) + ": the first band is not Color1";
    return {};
}

std::string TPaintChecker::CheckPalette() const
{
    const HPALETTE Palette = FControl.GetPalette();
    // Counted over the full sequence, because FDrawn leaves out calls that do not draw.
    const auto Selections = std::count_if(FCalls.begin(), FCalls.end(), [](const TCanvasCall &C) {
        return C.Op == TCanvasOp::SelectPalette || C.Op == TCanvasOp::RealizePalette;
    });
    if (Palette == nullptr)
        return Selections == 0 ? std::string() : "a palette was selected without one";
    // Exactly three palette calls are allowed: select it first with argument 1, realise it second,
    // and as the very last call select null with argument 0. Any drawing therefore happens between
    // them.
    if (Selections != 3 || FCalls.size() < 3 || FCalls[0].Op != TCanvasOp::SelectPalette ||
        FCalls[0].Palette != Palette || FCalls[0].Args[0] != 1 ||
        FCalls[1].Op != TCanvasOp::RealizePalette || FCalls.back().Op != TCanvasOp::SelectPalette ||
        FCalls.back().Palette != nullptr || FCalls.back().Args[0] != 0)
        return "the palette is not selected, realised and put back around the bands";

    PALETTEENTRY Entries[MaxPaletteEntries];
    const unsigned Count = GetPaletteEntries(Palette, 0, MaxPaletteEntries, Entries);
    const TGradientPlan &P = FPlan;
    if (Count == 0 || RGB(Entries[0].peRed, Entries[0].peGreen, Entries[0].peBlue) !=
                          RGB(P.Red1, P.Green1, P.Blue1))
        return Text("palette of ", Count, " entries does not start with Color1");
    // A palette needs at most one entry per band, and up to two are accepted in any case: 5 steps
    // allow 6 entries, 0 steps allow 2.
    if (Count > static_cast<unsigned>(P.Steps) + 1 && Count > 2)
        return Text("palette of ", Count, " entries for ", int{P.Steps}, " steps");
    return {};
}

std::string TPaintChecker::CheckNesting() const
{
    if (FPlan.Kind != pkConcentric)
        return {};
    // Painted from the outside in, each outline inside the one before.
    TRect Outer = FPlan.Area;
    for (const TCanvasCall &Call : Bands()) {
        if (!Within(Call.Box(), Outer))
            return ToString(Call) + " is not inside " + Show(Outer);
        // The limit shrinks with every call, so an outline is compared with its predecessor rather
        // than with the whole area. Equal boxes pass.
        Outer = Call.Box();
    }
    return {};
}

std::string TPaintChecker::CheckTiling(std::span<const std::int32_t> ExtraRows) const
{
    if (FPlan.Kind == pkConcentric || FProps.FillBackground)
        return {};
    const TRect &A = FPlan.Area;
    const std::int32_t Height = A.Bottom - A.Top;
    // The two halves of a bi-linear gradient of odd length with nothing left for the middle
    // share their last row, column or position, both in Color1. In a sweep of two positions
    // (an area one pixel thick) that Border2 takes whole, the mirrored band 0 keeps its tip and
    // the closing fill covers the same pixels again, in Color2 as Border2 asks.
    const bool Overlaps =
        FProps.Style == gtBiLinear && ((FPlan.Steps == 0 && FPlan.Border2Size == 0) ||
                                       (FPlan.Kind == pkSlanted && FPlan.LastPos <= 1 &&
                                        FPlan.Border1Size + FPlan.GradSize == 0));
    TBandTiling Coverage;
    if (A.Right - A.Left <= AllRowsSide && Height <= AllRowsSide) {
        for (std::int32_t Y = A.Top; Y < A.Bottom; ++Y)
            Coverage.Watch(Y);
        const QRect Clip(A.Left, A.Top, A.Right - A.Left, Height);
        for (const TCanvasCall &Call : FDrawn)
            Coverage.Add(Call, Clip);
    } else {
        std::set<std::int32_t> Rows = {A.Top, A.Top + Height / 2, A.Bottom - 1};
        for (std::int32_t Y : ExtraRows)
            if (Y >= A.Top && Y < A.Bottom)
                Rows.insert(Y);
        for (std::int32_t Y : Rows) {
            Coverage.Watch(Y);
            const QRect Clip(A.Left, Y, A.Right - A.Left, 1);
            for (const TCanvasCall &Call : FDrawn)
                Coverage.Add(Call, Clip);
        }
    }
    return Coverage.Fault(A.Left, A.Right, Overlaps ? TBandTiling::AnyCover : 1);
}

std::string TPaintChecker::CheckPixels(QPoint Corner) const
{
    const QRect Window =
        QRect(Corner, QSize(PixelWindowSide, PixelWindowSide)) & QRect(0, 0, FWidth, FHeight);
    if (Window.isEmpty())
        return {};
    QImage Image(Window.size(), QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        Painter.translate(-Window.left(), -Window.top());
        TQtCanvas Canvas(Painter, Window);
        Orvel::Internal::PaintTo(FControl, Canvas);
    }

    std::set<QRgb> Colours;
    for (const TCanvasCall &Call : FDrawn)
        Colours.insert(ToQColor(FillColour(Call)).rgb());
    const TRect &A = FPlan.Area;
    const QRect Area(A.Left, A.Top, A.Right - A.Left, A.Bottom - A.Top);
    // Stripes and rectangular frames cover their whole area, the background fill the control.
    const bool Covered = FPlan.Kind != pkConcentric || IsStraightShape(FProps.Shape);
    const QRect MustCover = FProps.FillBackground ? QRect(0, 0, FWidth, FHeight)
                            : Covered             ? Area
                                                  : QRect();
    for (int Y = Window.top(); Y <= Window.bottom(); ++Y)
        for (int X = Window.left(); X <= Window.right(); ++X) {
            const QRgb Pixel = Image.pixel(X - Window.left(), Y - Window.top());
            const bool Painted = qAlpha(Pixel) != 0;
            if (Painted && Colours.count(Pixel) == 0)
                return Text("pixel (", X, ", ", Y, ") in ", std::hex, Pixel,
                            ", the colour of no band");
            if (!Painted && MustCover.contains(X, Y))
                return Text("pixel (", X, ", ", Y, ") left unpainted");
            if (Painted && !FProps.FillBackground && !Area.contains(X, Y))
                return Text("pixel (", X, ", ", Y, ") painted outside the area");
        }
    return {};
}

std::string TPaintChecker::CheckState(const TGradient &Control)
{
    const TGradientProps P = Orvel::Internal::PropsOf(Control);
    if (P.Shape > LastShape || P.Style > LastStyle || P.Angle > MaxAngle || P.Border1 < 0 ||
        P.Border2 < 0)
        return "a property holds a value outside its range";
    if (Control.Width() < 0 || Control.Height() < 0 || Control.Width() > QWIDGETSIZE_MAX ||
        Control.Height() > QWIDGETSIZE_MAX)
        return "the size is outside what Qt allows";
    const bool Opaque = P.Shape == gsRectangle || P.FillBackground;
    if (((Control.ControlStyle() & csOpaque) != 0) != Opaque ||
        (Control.ControlStyle() & csReplicatable) == 0)
        return "the control style does not follow the shape and FillBackground";
    if (Control.GetPalette() != nullptr &&
        (P.PaletteLock || Control.Width() <= 0 || Control.Height() <= 0))
        return "a palette exists where none may";
    return {};
}

std::string TPaintChecker::Describe(const TGradient &Control)
{
    const TGradientProps P = Orvel::Internal::PropsOf(Control);
    return Text(Control.Width(), " x ", Control.Height(), ", Shape ", int{P.Shape}, ", Style ",
                int{P.Style}, ", Angle ", int{P.Angle}, ", Color1 ", std::hex, P.Color1,
                ", Color2 ", P.Color2, std::dec, ", Border1 ", P.Border1, ", Border2 ", P.Border2,
                ", PortionFactor ", int{P.PortionFactor}, ", RoundFactor ", int{P.RoundFactor},
                ", PaletteLock ", P.PaletteLock, ", FillBackground ", P.FillBackground);
}

std::string TPaintChecker::CheckRepaints(QPoint Corner, qreal Ratio, QPoint Place) const
{
    const QRect Window =
        QRect(Corner, QSize(PixelWindowSide, PixelWindowSide)) & QRect(0, 0, FWidth, FHeight);
    if (Window.isEmpty())
        return {};
    constexpr QRgb Guard = qRgb(0x13, 0x57, 0x9B);
    constexpr int Margin = 3;
    const QPoint Offset = Place + QPoint(Margin, Margin);
    const auto DeviceSide = [Ratio](int Side) { return static_cast<int>(std::ceil(Side * Ratio)); };
    const QSize Device(DeviceSide(Offset.x() + Window.width() + Margin),
                       DeviceSide(Offset.y() + Window.height() + Margin));
    // What the control may paint: the window's region mapped to device pixels as Qt maps it.
    const QRect Allowed = QTransform::fromScale(Ratio, Ratio)
                              .map(QRegion(QRect(Offset, Window.size())))
                              .boundingRect();
    const auto Repaint = [&] {
        QImage Image(Device, QImage::Format_RGB32);
        Image.fill(Guard);
        Image.setDevicePixelRatio(Ratio);
        FControl.render(&Image, Offset, QRegion(Window), QWidget::DrawChildren);
        Image.setDevicePixelRatio(1);
        return Image;
    };
    const auto Where = [&] {
        return Text(" (window ", Window.x(), ", ", Window.y(), " at ", Place.x(), ", ", Place.y(),
                    ", ratio ", Ratio, ")");
    };

    FControl.Invalidate();
    QImage First;
    const std::string Repaints = ThreeRepaintsDiffer(Repaint, First);
    for (int Y = 0; Y < First.height(); ++Y)
        for (int X = 0; X < First.width(); ++X)
            if (!Allowed.contains(X, Y) && First.pixel(X, Y) != Guard)
                return Text("guard pixel (", X, ", ", Y, ") changed", Where());
    if (!Repaints.empty())
        return Repaints + Where();
    return {};
}

std::string TPaintChecker::CheckPartRepaints(QPoint Corner, qreal Ratio, QPoint Place,
                                             QRect Part) const
{
    const QRect Window =
        QRect(Corner, QSize(PixelWindowSide, PixelWindowSide)) & QRect(0, 0, FWidth, FHeight);
    Part = Part.translated(Window.topLeft()) & Window;
    if (Part.isEmpty())
        return {};
    constexpr QRgb Guard = qRgb(0x13, 0x57, 0x9B);
    constexpr int Margin = 3;
    // Where the control's origin lands in the target, in logical pixels.
    const QPoint Origin = Place + QPoint(Margin, Margin) - Window.topLeft();
    const auto DeviceSide = [Ratio](int Side) { return static_cast<int>(std::ceil(Side * Ratio)); };
    const QSize Device(DeviceSide(Place.x() + 2 * Margin + Window.width()),
                       DeviceSide(Place.y() + 2 * Margin + Window.height()));
    const auto Render = [&](const QRegion &Region, QPoint At) {
        QImage Image(Device, QImage::Format_RGB32);
        Image.fill(Guard);
        Image.setDevicePixelRatio(Ratio);
        FControl.render(&Image, At, Region, QWidget::DrawChildren);
        Image.setDevicePixelRatio(1);
        return Image;
    };
    FControl.Invalidate();
    const QImage Whole = Render(QRegion(), Origin);
    // Qt's clip of the part: its region where the target has it, mapped to device pixels.
    const QRect Clip =
        QTransform::fromScale(Ratio, Ratio).map(QRegion(Part.translated(Origin))).boundingRect();
    FControl.Invalidate();
    for (int Repaint = 0; Repaint < 3; ++Repaint) {
        const QImage Image = Render(QRegion(Part), Origin + Part.topLeft());
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X) {
                const QRgb Expected = Clip.contains(X, Y) ? Whole.pixel(X, Y) : Guard;
                if (Image.pixel(X, Y) != Expected)
                    return Text("repaint ", Repaint, " of part ", Part.x(), ", ", Part.y(), " ",
                                Part.width(), "x", Part.height(), " at ", Place.x(), ", ",
                                Place.y(), ", ratio ", Ratio, ": device pixel (", X, ", ", Y,
                                ") differs from the whole repaint");
            }
    }
    return {};
}
