#pragma once

#include "GradientTypes.h"
#include "GraphicControl.h"
#include "OrvelExport.h"

// A windowless control that fills its bounds, or an outline inside them, with a two-colour
// gradient drawn as flat-coloured bands.
//
// Every writer does nothing when the value does not change. A change that can alter the picture
// rebuilds the logical palette and repaints; RoundFactor and FillBackground only repaint; Style
// and Angle are stored silently while the shape or style ignores them. Any change of bounds,
// a move included, rebuilds the palette and repaints. Sides are clamped to 0..16777215, Qt's
// largest, and the place to -16777215..16777215.
//
// Values outside a property's range are never stored:
// - Shape above gsEllipse, Style above gtBiLinear, Angle outside 0..179: ignored, the property
//   keeps its value;
// - PortionFactor and RoundFactor: clamped to 0..255;
// - Border1 and Border2: negative values become 0.
class ORVEL_EXPORT TGradient : public TGraphicControl {
    Q_OBJECT
    Q_CLASSINFO("Unit", "Gradient")
    Q_PROPERTY(Orvel::TGrdShapeType Shape READ Shape WRITE SetShape)
    Q_PROPERTY(int Color1 READ Color1Value WRITE SetColor1)
    Q_PROPERTY(int Color2 READ Color2Value WRITE SetColor2)
    Q_PROPERTY(int Border1 READ Border1 WRITE SetBorder1)
    Q_PROPERTY(int Border2 READ Border2 WRITE SetBorder2)
    Q_PROPERTY(int PortionFactor READ PortionFactor WRITE SetPortionFactor)
    Q_PROPERTY(int RoundFactor READ RoundFactor WRITE SetRoundFactor)
    Q_PROPERTY(Orvel::TGradientType Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(bool PaletteLock READ PaletteLock WRITE SetPaletteLock)
    Q_PROPERTY(bool FillBackground READ FillBackground WRITE SetFillBackground)

public:
    static constexpr int DefaultSize = 65;

    explicit TGradient(QWidget *AOwner = nullptr);
    ~TGradient() override;

    [[nodiscard]] const TGradientProps &Props() const noexcept { return F; }

    [[nodiscard]] TGrdShapeType Shape() const noexcept { return F.Shape; }
    [[nodiscard]] TColor Color1() const noexcept { return F.Color1; }
    [[nodiscard]] TColor Color2() const noexcept { return F.Color2; }
    [[nodiscard]] int Border1() const noexcept { return F.Border1; }
    [[nodiscard]] int Border2() const noexcept { return F.Border2; }
    [[nodiscard]] int PortionFactor() const noexcept { return F.PortionFactor; }
    [[nodiscard]] int RoundFactor() const noexcept { return F.RoundFactor; }
    [[nodiscard]] TGradientType Style() const noexcept { return F.Style; }
    [[nodiscard]] int Angle() const noexcept { return F.Angle; }
    [[nodiscard]] bool PaletteLock() const noexcept { return F.PaletteLock; }
    [[nodiscard]] bool FillBackground() const noexcept { return F.FillBackground; }

    void SetShape(TGrdShapeType Value);
    void SetColor1(TColor Value);
    void SetColor2(TColor Value);
    void SetBorder1(int Value);
    void SetBorder2(int Value);
    void SetPortionFactor(int Value);
    void SetRoundFactor(int Value);
    void SetStyle(TGradientType Value);
    void SetAngle(int Value);
    void SetPaletteLock(bool Value);
    void SetFillBackground(bool Value);

    // The colours as the integers Qt Designer edits and saves today.
    [[nodiscard]] int Color1Value() const noexcept { return F.Color1.Value(); }
    [[nodiscard]] int Color2Value() const noexcept { return F.Color2.Value(); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    [[nodiscard]] Orvel::HPALETTE GetPalette() const override { return FPalette; }

protected:
    void Paint() override;
    // Straight stripes and rectangular rings are a few plain fills, cheaper to paint again than
    // a picture is to copy; slanted stripes and round outlines are worth keeping.
    [[nodiscard]] bool PictureWorthKeeping() const override;

private:
    void CheckOpaque();
    void UpdateGradient();
    void RebuildPalette();
    void SetColorProp(TColor &Field, TColor Value);
    void SetBorderProp(std::int32_t &Field, int Value);
    void SetByteProp(std::uint8_t &Field, int Value, bool Rebuild);

    TGradientProps F;
    Orvel::HPALETTE FPalette = nullptr;
};
