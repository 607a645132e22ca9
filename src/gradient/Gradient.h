#pragma once

#include "GradientTypes.h"
#include "GraphicControl.h"
#include "OrvelExport.h"

#include <memory>

struct TGradientPrivate;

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
    Q_CLASSINFO("IncludeFile", "orvel/Gradient.h")
    Q_PROPERTY(Orvel::TGrdShapeType Shape READ Shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(TColor Color1 READ Color1 WRITE setColor1 NOTIFY color1Changed)
    Q_PROPERTY(Orvel::TSystemColorName Color1System READ Color1System WRITE setColor1System NOTIFY
                   color1Changed)
    Q_PROPERTY(TColor Color2 READ Color2 WRITE setColor2 NOTIFY color2Changed)
    Q_PROPERTY(Orvel::TSystemColorName Color2System READ Color2System WRITE setColor2System NOTIFY
                   color2Changed)
    Q_PROPERTY(int Border1 READ Border1 WRITE setBorder1 NOTIFY border1Changed)
    Q_PROPERTY(int Border2 READ Border2 WRITE setBorder2 NOTIFY border2Changed)
    Q_PROPERTY(
        int PortionFactor READ PortionFactor WRITE setPortionFactor NOTIFY portionFactorChanged)
    Q_PROPERTY(int RoundFactor READ RoundFactor WRITE setRoundFactor NOTIFY roundFactorChanged)
    Q_PROPERTY(Orvel::TGradientType Style READ Style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(int Angle READ Angle WRITE setAngle NOTIFY angleChanged)
    Q_PROPERTY(bool PaletteLock READ PaletteLock WRITE setPaletteLock NOTIFY paletteLockChanged)
    Q_PROPERTY(bool FillBackground READ FillBackground WRITE setFillBackground NOTIFY
                   fillBackgroundChanged)

public:
    static constexpr int DefaultSize = 65;

    explicit TGradient(QWidget *AOwner = nullptr);
    ~TGradient() override;

    [[nodiscard]] const TGradientProps &Props() const noexcept;

    [[nodiscard]] TGrdShapeType Shape() const noexcept;
    [[nodiscard]] TColor Color1() const noexcept;
    [[nodiscard]] TColor Color2() const noexcept;
    [[nodiscard]] int Border1() const noexcept;
    [[nodiscard]] int Border2() const noexcept;
    [[nodiscard]] int PortionFactor() const noexcept;
    [[nodiscard]] int RoundFactor() const noexcept;
    [[nodiscard]] TGradientType Style() const noexcept;
    [[nodiscard]] int Angle() const noexcept;
    [[nodiscard]] bool PaletteLock() const noexcept;
    [[nodiscard]] bool FillBackground() const noexcept;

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

    // The colours' system colour by name: clNone unless the colour is a system colour with a
    // known index. Writing a name sets the colour to that system colour; writing clNone turns a
    // system colour into its current RGB value and leaves any other colour alone.
    [[nodiscard]] TSystemColorName Color1System() const noexcept;
    [[nodiscard]] TSystemColorName Color2System() const noexcept;
    void SetColor1System(TSystemColorName Value);
    void SetColor2System(TSystemColorName Value);

    // Qt's spelling of the writers, for Qt's tools (Designer, uic, QDataWidgetMapper); each does
    // exactly what the writer above it does.
    void setShape(TGrdShapeType Value) { SetShape(Value); }
    void setColor1(TColor Value) { SetColor1(Value); }
    void setColor1(const QColor &Value) { SetColor1(TColor::FromQColor(Value)); }
    void setColor1System(TSystemColorName Value) { SetColor1System(Value); }
    void setColor2(TColor Value) { SetColor2(Value); }
    void setColor2(const QColor &Value) { SetColor2(TColor::FromQColor(Value)); }
    void setColor2System(TSystemColorName Value) { SetColor2System(Value); }
    void setBorder1(int Value) { SetBorder1(Value); }
    void setBorder2(int Value) { SetBorder2(Value); }
    void setPortionFactor(int Value) { SetPortionFactor(Value); }
    void setRoundFactor(int Value) { SetRoundFactor(Value); }
    void setStyle(TGradientType Value) { SetStyle(Value); }
    void setAngle(int Value) { SetAngle(Value); }
    void setPaletteLock(bool Value) { SetPaletteLock(Value); }
    void setFillBackground(bool Value) { SetFillBackground(Value); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    [[nodiscard]] Orvel::HPALETTE GetPalette() const override;

    // A layout gives the control its default size when it can, never less than the minimum,
    // small but still a visible gradient. The size policy is Expanding both ways, as for
    // Qt's views: a gradient fills the room a form gives it, and a fixed-height neighbour in
    // a row (a button) does not cap the row at its own height.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    // Each is emitted once for every change of its property's stored value, never for a write
    // that leaves the value as it was.
    void shapeChanged(Orvel::TGrdShapeType Value);
    void color1Changed(TColor Value);
    void color2Changed(TColor Value);
    void border1Changed(int Value);
    void border2Changed(int Value);
    void portionFactorChanged(int Value);
    void roundFactorChanged(int Value);
    void styleChanged(Orvel::TGradientType Value);
    void angleChanged(int Value);
    void paletteLockChanged(bool Value);
    void fillBackgroundChanged(bool Value);

protected:
    void Paint() override;
    // System colours resolve against palette(), which follows the parents' and the
    // application's palettes; a change of it rebuilds the logical palette and repaints.
    void changeEvent(QEvent *Event) override;
    // Straight stripes and rectangular rings are a few plain fills, cheaper to paint again than
    // a picture is to copy; slanted stripes and round outlines are worth keeping.
    [[nodiscard]] bool PictureWorthKeeping() const override;

private:
    void CheckOpaque();
    void UpdateGradient();
    void RebuildPalette();
    void SetColorProp(TColor &Field, TColor Value, void (TGradient::*Changed)(TColor));
    void SetBorderProp(std::int32_t &Field, int Value, void (TGradient::*Changed)(int));
    void SetByteProp(std::uint8_t &Field, int Value, bool Rebuild, void (TGradient::*Changed)(int));

    std::unique_ptr<TGradientPrivate> const d;
};
