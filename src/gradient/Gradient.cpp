#include "Gradient.h"

#include "BandColors.h"
#include "FillPrimitives.h"
#include "GradientPlan.h"

#include <algorithm>

using Orvel::CreatePalette;
using Orvel::HDC;
using Orvel::HPALETTE;
using Orvel::LOGPALETTE;
using Orvel::PaletteVersion;
using Orvel::RealizePalette;
using Orvel::RegisterColorMetaType;
using Orvel::SelectPalette;
using namespace Orvel::Internal;

namespace {

// Selects and realises a palette for the length of a paint and puts the previous one back,
// without realising it, however the paint ends.
class TPaletteSelection {
public:
    TPaletteSelection(HDC Dc, HPALETTE Palette) : FDc(Dc)
    {
        if (Palette == nullptr)
            return;
        FOldPalette = SelectPalette(FDc, Palette, true);
        RealizePalette(FDc);
        FSelected = true;
    }
    ~TPaletteSelection()
    {
        if (FSelected)
            SelectPalette(FDc, FOldPalette, false);
    }
    TPaletteSelection(const TPaletteSelection &) = delete;
    TPaletteSelection &operator=(const TPaletteSelection &) = delete;

private:
    HDC FDc;
    HPALETTE FOldPalette = nullptr;
    bool FSelected = false;
};

TBandChannels ChannelsOf(const TGradientPlan &P)
{
    return {P.Red1, P.Red2, P.Green1, P.Green2, P.Blue1, P.Blue2};
}

// Draws the bands of one plan. Offsets count from the Color1 side (the outline, or the start
// of the sweep); every band of a bi-linear gradient is drawn again, mirrored, right after.
class TBandPainter {
public:
    TBandPainter(TCanvas &Canvas, const TGradientPlan &Plan, const TGradientProps &Props)
        : C(Canvas), P(Plan), G(Props), L(Plan.Area.Left), T(Plan.Area.Top), R(Plan.Area.Right),
          B(Plan.Area.Bottom), Mirrored(Props.Style == gtBiLinear)
    {
    }

    // Band 0 with Border1 in front of it: from the Color1 side to Offset.
    void FirstBand(std::int32_t Offset, TColor Colour)
    {
        switch (P.Kind) {
        case pkConcentric:
            DrawRing(C, G.Shape, L, T, R, B, Offset, G.RoundFactor, Colour);
            break;
        case pkVertical:
            Rect(L, B - Offset, R, B, Colour);
            if (Mirrored)
                Rect(L, T, R, T + Offset, Colour);
            break;
        case pkHorizontal:
            Rect(L, T, L + Offset, B, Colour);
            if (Mirrored)
                Rect(R - Offset, T, R, B, Colour);
            break;
        case pkSlanted:
            Slant(1, Offset + P.StartTip, Colour);
            if (Mirrored)
                Slant(P.LastPos - Offset - P.EndTip + 1, P.LastPos, Colour);
            break;
        }
    }

    // An inner band from O to N.
    void Band(std::int32_t O, std::int32_t N, TColor Colour)
    {
        switch (P.Kind) {
        case pkConcentric:
            DrawRing(C, G.Shape, L + O, T + O, R - O, B - O, N - O, G.RoundFactor, Colour);
            break;
        case pkVertical:
            Rect(L, B - N, R, B - O, Colour);
            if (Mirrored)
                Rect(L, T + O, R, T + N, Colour);
            break;
        case pkHorizontal:
            Rect(L + O, T, L + N, B, Colour);
            if (Mirrored)
                Rect(R - N, T, R - O, B, Colour);
            break;
        case pkSlanted:
            Slant(O + P.StartTip + 1, N + P.StartTip, Colour);
            if (Mirrored)
                Slant(P.LastPos - N - P.EndTip + 1, P.LastPos - O - P.EndTip, Colour);
            break;
        }
    }

    // Color2 from O to the far side, or to the mirror of O.
    void ClosingFill(std::int32_t O, TColor Colour)
    {
        const bool Linear = G.Style == gtLinear;
        switch (P.Kind) {
        case pkConcentric:
            FillShape(C, G.Shape, L + O, T + O, R - O, B - O, G.RoundFactor, Colour);
            break;
        case pkVertical:
            Rect(L, Linear ? T : T + O, R, B - O, Colour);
            break;
        case pkHorizontal:
            Rect(L + O, T, Linear ? R : R - O, B, Colour);
            break;
        case pkSlanted:
            Slant(O + P.StartTip + 1, Linear ? P.LastPos : P.LastPos - O - P.EndTip, Colour);
            break;
        }
    }

private:
    void Rect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
              TColor Colour)
    {
        FillShape(C, gsRectangle, Left, Top, Right, Bottom, 0, Colour);
    }

    void Slant(std::int32_t FromPos, std::int32_t ToPos, TColor Colour)
    {
        // An EndTip of -1 can carry a bi-linear closing fill one position past the end of the
        // sweep; there is nothing there to paint, and an edge beyond it lies outside the area.
        FillSlantedBand(C, L, T, R, B, P.CornerSpan, P.MiddleSpan, FromPos,
                        std::min(ToPos, P.LastPos), P.Tangent, Colour, P.HorzSweep, G.Angle);
    }

    TCanvas &C;
    const TGradientPlan &P;
    const TGradientProps &G;
    const std::int32_t L, T, R, B;
    const bool Mirrored;
};

} // namespace

void Orvel::Internal::CalcGradientPlan(const TGradient &Control, TGradientPlan &Plan)
{
    CalcGradientPlan(Control.Props(), Control.Width(), Control.Height(), Plan);
}

TGradient::TGradient(QWidget *AOwner) : TGraphicControl(AOwner)
{
    // Forms write colours as QColor or as the older integers; both must reach SetColor1.
    RegisterColorMetaType();
    SetControlStyle(ControlStyle() | csReplicatable);
    // Every change of the picture goes through Invalidate, so repaints can come from an image.
    SetImageCache(true);
    SetWidth(DefaultSize);
    SetHeight(DefaultSize);
    CheckOpaque();
    RebuildPalette();
}

TGradient::~TGradient()
{
    ReleasePalette(FPalette);
}

void TGradient::CheckOpaque()
{
    // Only then does the control cover every pixel of its bounds.
    const bool Opaque = F.Shape == gsRectangle || F.FillBackground;
    SetControlStyle(Opaque ? ControlStyle() | csOpaque : ControlStyle() & ~csOpaque);
}

void TGradient::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Qt keeps a widget's edges as int; sides above its largest, or places further than that
    // from the parent's origin, would overflow them.
    const auto Place = [](int Value) {
        return std::clamp(Value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    };
    const auto Side = [](int Value) { return std::clamp(Value, 0, QWIDGETSIZE_MAX); };
    TGraphicControl::SetBounds(Place(ALeft), Place(ATop), Side(AWidth), Side(AHeight));
    UpdateGradient();
}

void TGradient::UpdateGradient()
{
    RebuildPalette();
    Invalidate();
}

void TGradient::RebuildPalette()
{
    ReleasePalette(FPalette);
    if (Width() <= 0 || Height() <= 0 || F.PaletteLock)
        return;
    TGradientPlan Plan;
    CalcGradientPlan(*this, Plan);

    std::uint16_t Count = Plan.GradSize > 0 ? Plan.Steps + 1 : 0;
    if (Plan.Border1Size > 0 && Count < 1)
        ++Count;
    if (Plan.Border2Size > 0 && Count < 2)
        ++Count;
    if (Count == 0)
        return;

    // The record has room for the largest palette, so it lives on the stack.
    LOGPALETTE Record;
    Record.palVersion = PaletteVersion;
    Record.palNumEntries = Count;
    SetPaletteEntry(Record.palPalEntry[0], Plan.Red1, Plan.Green1, Plan.Blue1);
    if (Count >= 2)
        SetPaletteEntry(Record.palPalEntry[1], Plan.Red2, Plan.Green2, Plan.Blue2);
    // Entries 2 to Steps hold the inner bands from the Color2 end backwards.
    for (int J = 1; J < Plan.Steps; ++J) {
        const auto I = static_cast<std::uint8_t>(J);
        SetPaletteEntry(Record.palPalEntry[J + 1],
                        BlendChannel(Plan.Red1, Plan.Red2, Plan.Steps, I),
                        BlendChannel(Plan.Green1, Plan.Green2, Plan.Steps, I),
                        BlendChannel(Plan.Blue1, Plan.Blue2, Plan.Steps, I));
    }
    FPalette = CreatePalette(&Record);
}

void TGradient::Paint()
{
    if (Width() <= 0 || Height() <= 0)
        return;
    TGradientPlan Plan;
    CalcGradientPlan(*this, Plan);
    TCanvas &C = Canvas();
    const TPaletteSelection Selection(C.Handle(), FPalette);

    C.SetBrushBitmap(nullptr);
    C.SetPenMode(pmCopy);
    if (Plan.Kind == pkSlanted) {
        C.SetPenWidth(1);
        C.SetPenStyle(psClear);
        C.SetBrushStyle(bsSolid);
    } else {
        // Every primitive that uses the pen sets its width and colour first.
        C.SetPenStyle(psInsideFrame);
    }

    const TBandChannels Channels = ChannelsOf(Plan);
    const bool Plain = F.PaletteLock;
    TBandPainter Bands(C, Plan, F);

    std::int32_t Share = BandShare(Plan.GradSize, Plan.Steps);
    Plan.GradSize -= Share;
    std::int32_t Offset = Share + Plan.Border1Size;
    TColor Colour = BandColor(Channels, 0, 0, Plain);
    if (F.FillBackground)
        FillShape(C, gsRectangle, 0, 0, Width(), Height(), 0, Colour);
    else
        Bands.FirstBand(Offset, Colour);

    for (int I = Plan.Steps - 1; I >= 1; --I) {
        const auto Remaining = static_cast<std::uint8_t>(I);
        Share = BandShare(Plan.GradSize, Remaining);
        Plan.GradSize -= Share;
        Colour = BandColor(Channels, Plan.Steps, Remaining, Plain);
        Bands.Band(Offset, Offset + Share, Colour);
        Offset += Share;
    }

    Bands.ClosingFill(Offset, BandColor(Channels, 1, 0, Plain));
}

bool TGradient::PictureWorthKeeping() const
{
    if (!IsStraightShape(F.Shape))
        return true;
    return F.Style != gtRadial && F.Angle != 0 && F.Angle != 90;
}

void TGradient::SetColorProp(TColor &Field, TColor Value, void (TGradient::*Changed)(TColor))
{
    if (Value == Field)
        return;
    Field = Value;
    UpdateGradient();
    emit(this->*Changed)(Field);
}

void TGradient::SetBorderProp(std::int32_t &Field, int Value, void (TGradient::*Changed)(int))
{
    Value = std::max(Value, 0);
    if (Value == Field)
        return;
    Field = Value;
    UpdateGradient();
    emit(this->*Changed)(Field);
}

void TGradient::SetByteProp(std::uint8_t &Field, int Value, bool Rebuild,
                            void (TGradient::*Changed)(int))
{
    const auto Byte = static_cast<std::uint8_t>(std::clamp(Value, 0, 255));
    if (Byte == Field)
        return;
    Field = Byte;
    if (Rebuild)
        UpdateGradient();
    else
        Invalidate();
    emit(this->*Changed)(Field);
}

void TGradient::SetShape(TGrdShapeType Value)
{
    if (Value > LastShape || Value == F.Shape)
        return;
    F.Shape = Value;
    CheckOpaque();
    UpdateGradient();
    emit shapeChanged(Value);
}

void TGradient::SetColor1(TColor Value)
{
    SetColorProp(F.Color1, Value, &TGradient::color1Changed);
}

void TGradient::SetColor2(TColor Value)
{
    SetColorProp(F.Color2, Value, &TGradient::color2Changed);
}

namespace {

TSystemColorName SystemNameOf(TColor Color)
{
    if (!Color.IsSystem() || Color.SystemIndex() >= SystemColorCount)
        return Orvel::clNone;
    return static_cast<TSystemColorName>(Color.SystemIndex());
}

// The colour that a write of Name to the companion of a colour property stores; Current when
// the name is unknown.
TColor ColorOfSystemName(TColor Current, TSystemColorName Name)
{
    if (Name == Orvel::clNone)
        return Current.IsSystem() ? Orvel::ColorToRGB(Current) : Current;
    if (Name < Orvel::clNone || Name >= SystemColorCount)
        return Current;
    return Orvel::SystemColor(static_cast<std::uint8_t>(Name));
}

} // namespace

TSystemColorName TGradient::Color1System() const noexcept
{
    return SystemNameOf(F.Color1);
}

TSystemColorName TGradient::Color2System() const noexcept
{
    return SystemNameOf(F.Color2);
}

void TGradient::SetColor1System(TSystemColorName Value)
{
    SetColor1(ColorOfSystemName(F.Color1, Value));
}

void TGradient::SetColor2System(TSystemColorName Value)
{
    SetColor2(ColorOfSystemName(F.Color2, Value));
}

void TGradient::SetBorder1(int Value)
{
    SetBorderProp(F.Border1, Value, &TGradient::border1Changed);
}

void TGradient::SetBorder2(int Value)
{
    SetBorderProp(F.Border2, Value, &TGradient::border2Changed);
}

void TGradient::SetPortionFactor(int Value)
{
    SetByteProp(F.PortionFactor, Value, true, &TGradient::portionFactorChanged);
}

void TGradient::SetRoundFactor(int Value)
{
    // The palette does not depend on the corners.
    SetByteProp(F.RoundFactor, Value, false, &TGradient::roundFactorChanged);
}

void TGradient::SetStyle(TGradientType Value)
{
    if (Value > LastStyle || Value == F.Style)
        return;
    F.Style = Value;
    if (IsStraightShape(F.Shape))
        UpdateGradient();
    emit styleChanged(Value);
}

void TGradient::SetAngle(int Value)
{
    if (Value < 0 || Value > MaxAngle || Value == F.Angle)
        return;
    F.Angle = static_cast<TGradientAngle>(Value);
    if (IsStraightShape(F.Shape) && F.Style != gtRadial)
        UpdateGradient();
    emit angleChanged(Value);
}

void TGradient::SetPaletteLock(bool Value)
{
    if (Value == F.PaletteLock)
        return;
    F.PaletteLock = Value;
    UpdateGradient();
    emit paletteLockChanged(Value);
}

void TGradient::SetFillBackground(bool Value)
{
    if (Value == F.FillBackground)
        return;
    F.FillBackground = Value;
    CheckOpaque();
    Invalidate();
    emit fillBackgroundChanged(Value);
}
