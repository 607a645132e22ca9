// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

/// \file Gradient.h
/// TGradient, the gradient control. Applications include it as `<orvel/Gradient.h>`.

#include "GradientSettings.h"
#include "GradientTypes.h"
#include "GraphicControl.h"
#include "OrvelExport.h"
#include "OrvelVersion.h"

#include <memory>

struct TGradientPrivate;

/// A windowless control that fills its bounds, or an outline inside them, with a two-colour
/// gradient drawn as flat-coloured bands.
///
/// Every writer does nothing when the value does not change. A change that can alter the picture
/// rebuilds the logical palette and repaints; RoundFactor and FillBackground only repaint; Style
/// and Angle are stored silently while the shape or style ignores them. Any change of bounds,
/// a move included, rebuilds the palette and repaints. Sides are clamped to 0..16777215, Qt's
/// largest, and the place to -16777215..16777215.
///
/// Values outside a property's range are never stored:
/// - Shape above gsEllipse, Style above gtBiLinear, Angle outside 0..179: ignored, the property
///   keeps its value;
/// - PortionFactor and RoundFactor: clamped to 0..255;
/// - Border1 and Border2: negative values become 0.
///
/// These are the rules of TGradientSettings, which holds the settings (Settings, SetSettings).
///
/// Every property is a Q_PROPERTY with two writers of the same effect, the classic one
/// (SetShape) and Qt's spelling (setShape), and a change signal (shapeChanged), so forms, uic's
/// code, QObject::setProperty, style sheets (`qproperty-Angle: 30`) and QPropertyAnimation all
/// reach it by name.
///
/// \code
/// auto *Grad = new TGradient(Parent); // 65 x 65, blue to black, 51 bands
/// Grad->SetBounds(0, 0, 300, 120);
/// Grad->SetColor1(clAqua);            // TColor: 0x00BBGGRR, or a system colour
/// Grad->SetColor2(clBtnFace);         // system colours follow the widget's palette()
/// Grad->SetShape(gsRoundRect);
/// Grad->SetAngle(30);                 // 0..179 degrees, for gsRectangle and gsSquare
/// \endcode
class ORVEL_EXPORT TGradient : public TGraphicControl {
    Q_OBJECT
    Q_CLASSINFO("Unit", "Gradient")
    Q_CLASSINFO("IncludeFile", "orvel/Gradient.h")
    /// The outline filled with the gradient; gsRectangle by default. A value above gsEllipse is
    /// ignored.
    Q_PROPERTY(Orvel::TGrdShapeType Shape READ Shape WRITE setShape NOTIFY shapeChanged)
    /// The colour at the outline's end of the bands (the outer band of concentric ones, the
    /// first stripe of straight ones), also the colour of Border1; clBlue by default. A plain
    /// colour or a system colour; through QObject::setProperty also a QColor, an integer
    /// 0x00BBGGRR, or text (`"#ff0000"`, `"red"`, `"clBtnFace"`); text that names no colour is
    /// refused.
    Q_PROPERTY(TColor Color1 READ Color1 WRITE setColor1 NOTIFY color1Changed)
    /// Color1 as a system colour by name, Orvel::clNone when it is not one; notifies through
    /// color1Changed.
    Q_PROPERTY(Orvel::TSystemColorName Color1System READ Color1System WRITE setColor1System NOTIFY
                   color1Changed)
    /// The colour at the other end of the bands, also the colour of Border2; clBlack by default.
    /// Takes what Color1 takes.
    Q_PROPERTY(TColor Color2 READ Color2 WRITE setColor2 NOTIFY color2Changed)
    /// Color2 as a system colour by name, Orvel::clNone when it is not one; notifies through
    /// color2Changed.
    Q_PROPERTY(Orvel::TSystemColorName Color2System READ Color2System WRITE setColor2System NOTIFY
                   color2Changed)
    /// The width in pixels of a solid band of Color1 at its end of the gradient; 0 or more, 0 by
    /// default. A negative value becomes 0.
    Q_PROPERTY(int Border1 READ Border1 WRITE setBorder1 NOTIFY border1Changed)
    /// The width in pixels of a solid band of Color2 at its end of the gradient; 0 or more, 0 by
    /// default. A negative value becomes 0.
    Q_PROPERTY(int Border2 READ Border2 WRITE setBorder2 NOTIFY border2Changed)
    /// The upper bound on the number of colour steps between the two colours, 0..255, 50 by
    /// default (51 bands); the steps are also never more than the largest difference of a
    /// colour channel. Values outside the range are clamped.
    Q_PROPERTY(
        int PortionFactor READ PortionFactor WRITE setPortionFactor NOTIFY portionFactorChanged)
    /// The rounding of the corners of gsRoundRect and gsRoundSquare: the corner's diameter is
    /// this many 255ths of the shorter side; 0..255, 70 by default. Values outside the range are
    /// clamped.
    Q_PROPERTY(int RoundFactor READ RoundFactor WRITE setRoundFactor NOTIFY roundFactorChanged)
    /// Concentric or straight bands; gtLinear by default. gsRectangle and gsSquare honour the
    /// straight styles, the other shapes draw concentric bands whatever it says. A value above
    /// gtBiLinear is ignored.
    Q_PROPERTY(Orvel::TGradientType Style READ Style WRITE setStyle NOTIFY styleChanged)
    /// The direction of straight bands in degrees, 0..179, 0 by default: 0 draws horizontal
    /// stripes, 90 vertical ones. A value outside the range is ignored.
    Q_PROPERTY(int Angle READ Angle WRITE setAngle NOTIFY angleChanged)
    /// True: the bands are drawn in plain RGB colours and the control makes no logical palette;
    /// false by default.
    Q_PROPERTY(bool PaletteLock READ PaletteLock WRITE setPaletteLock NOTIFY paletteLockChanged)
    /// True: Color1 fills the whole control behind the outline; false by default, when what
    /// lies outside the outline shows the parent.
    Q_PROPERTY(bool FillBackground READ FillBackground WRITE setFillBackground NOTIFY
                   fillBackgroundChanged)

public:
    /// The width and height of a new control, and its size hint.
    static constexpr int DefaultSize = 65;

    /// A control of DefaultSize x DefaultSize inside AOwner (a parent widget, or none), blue to
    /// black, with the defaults of TGradientSettings.
    explicit TGradient(QWidget *AOwner = nullptr);
    /// Deletes the control's logical palette.
    ~TGradient() override;

    /// All the settings at once.
    [[nodiscard]] TGradientSettings Settings() const;
    /// Sets every setting at once, with at most one rebuild of the palette and one repaint; then
    /// emits the change signal of each property that changed, in the order of the properties,
    /// as its own writer would.
    void SetSettings(const TGradientSettings &Value);

    /// The Shape property.
    [[nodiscard]] TGrdShapeType Shape() const noexcept;
    /// The Color1 property, as stored: a system colour stays a system colour (resolve it with
    /// Orvel::ColorToRGB).
    [[nodiscard]] TColor Color1() const noexcept;
    /// The Color2 property, as stored.
    [[nodiscard]] TColor Color2() const noexcept;
    /// The Border1 property.
    [[nodiscard]] int Border1() const noexcept;
    /// The Border2 property.
    [[nodiscard]] int Border2() const noexcept;
    /// The PortionFactor property.
    [[nodiscard]] int PortionFactor() const noexcept;
    /// The RoundFactor property.
    [[nodiscard]] int RoundFactor() const noexcept;
    /// The Style property.
    [[nodiscard]] TGradientType Style() const noexcept;
    /// The Angle property.
    [[nodiscard]] int Angle() const noexcept;
    /// The PaletteLock property.
    [[nodiscard]] bool PaletteLock() const noexcept;
    /// The FillBackground property.
    [[nodiscard]] bool FillBackground() const noexcept;

    /// Sets Shape; a value above gsEllipse is ignored.
    void SetShape(TGrdShapeType Value);
    /// Sets Color1, a plain or a system colour. An integer is a TColor, 0x00BBGGRR:
    /// SetColor1(0xFF0000) is blue.
    void SetColor1(TColor Value);
    /// Sets Color2, a plain or a system colour; an integer is a TColor, as for SetColor1.
    void SetColor2(TColor Value);
    /// Sets Color1 to Qt's colour of that name: SetColor1(Qt::red) is red, not the TColor 7.
    void SetColor1(Qt::GlobalColor Value) { SetColor1(TColor::FromQColor(Value)); }
    /// Sets Color2 to Qt's colour of that name, as SetColor1 does.
    void SetColor2(Qt::GlobalColor Value) { SetColor2(TColor::FromQColor(Value)); }
    /// Sets Border1; a negative value becomes 0.
    void SetBorder1(int Value);
    /// Sets Border2; a negative value becomes 0.
    void SetBorder2(int Value);
    /// Sets PortionFactor, clamped to 0..255.
    void SetPortionFactor(int Value);
    /// Sets RoundFactor, clamped to 0..255.
    void SetRoundFactor(int Value);
    /// Sets Style; a value above gtBiLinear is ignored.
    void SetStyle(TGradientType Value);
    /// Sets Angle; a value outside 0..179 is ignored.
    void SetAngle(int Value);
    /// Sets PaletteLock.
    void SetPaletteLock(bool Value);
    /// Sets FillBackground.
    void SetFillBackground(bool Value);

    /// \name System colours by name
    /// The colours' system colour by name: clNone unless the colour is a system colour with a
    /// known index. Writing a name sets the colour to that system colour; writing clNone turns a
    /// system colour into its current RGB value and leaves any other colour alone.
    /// @{
    [[nodiscard]] TSystemColorName Color1System() const noexcept; ///< Color1's name
    [[nodiscard]] TSystemColorName Color2System() const noexcept; ///< Color2's name
    void SetColor1System(TSystemColorName Value);                 ///< names Color1
    void SetColor2System(TSystemColorName Value);                 ///< names Color2
    /// @}

    /// \name Qt's spelling of the writers
    /// Qt's spelling of the writers, for Qt's tools (Designer, uic, QDataWidgetMapper); each does
    /// exactly what the writer above it does.
    /// @{
    void setShape(TGrdShapeType Value) { SetShape(Value); } ///< SetShape
    void setColor1(TColor Value) { SetColor1(Value); }      ///< SetColor1
    /// SetColor1 with the QColor's red, green and blue; its alpha is dropped.
    void setColor1(const QColor &Value) { SetColor1(TColor::FromQColor(Value)); }
    /// SetColor1 with Qt's colour of that name: setColor1(Qt::red) is red.
    void setColor1(Qt::GlobalColor Value) { SetColor1(Value); }
    /// SetColor1 with the TColor of the integer, 0x00BBGGRR: setColor1(0xFF0000) is blue. A
    /// QRgb is an integer too; give Qt's order as a QColor (setColor1(QColor::fromRgb(Rgb))).
    void setColor1(int Value) { SetColor1(TColor(Value)); }
    void setColor1System(TSystemColorName Value) { SetColor1System(Value); } ///< SetColor1System
    void setColor2(TColor Value) { SetColor2(Value); }                       ///< SetColor2
    /// SetColor2 with the QColor's red, green and blue; its alpha is dropped.
    void setColor2(const QColor &Value) { SetColor2(TColor::FromQColor(Value)); }
    /// SetColor2 with Qt's colour of that name, as setColor1 takes it.
    void setColor2(Qt::GlobalColor Value) { SetColor2(Value); }
    /// SetColor2 with the TColor of the integer, as setColor1 takes it.
    void setColor2(int Value) { SetColor2(TColor(Value)); }
    void setColor2System(TSystemColorName Value) { SetColor2System(Value); } ///< SetColor2System
    void setBorder1(int Value) { SetBorder1(Value); }                        ///< SetBorder1
    void setBorder2(int Value) { SetBorder2(Value); }                        ///< SetBorder2
    void setPortionFactor(int Value) { SetPortionFactor(Value); }            ///< SetPortionFactor
    void setRoundFactor(int Value) { SetRoundFactor(Value); }                ///< SetRoundFactor
    void setStyle(TGradientType Value) { SetStyle(Value); }                  ///< SetStyle
    void setAngle(int Value) { SetAngle(Value); }                            ///< SetAngle
    void setPaletteLock(bool Value) { SetPaletteLock(Value); }               ///< SetPaletteLock
    void setFillBackground(bool Value) { SetFillBackground(Value); }         ///< SetFillBackground
    /// @}

    /// Moves and resizes the control, sides clamped to 0..16777215 and the place to
    /// -16777215..16777215; any change rebuilds the palette and repaints.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    /// The logical palette of the band colours; nullptr with PaletteLock set or while the
    /// control has no width or height.
    [[nodiscard]] Orvel::HPALETTE GetPalette() const override;

    /// \name Size hints
    /// A layout gives the control its default size when it can, never less than the minimum,
    /// small but still a visible gradient. The size policy is Expanding both ways, as for
    /// Qt's views: a gradient fills the room a form gives it, and a fixed-height neighbour in
    /// a row (a button) does not cap the row at its own height.
    /// @{
    [[nodiscard]] QSize sizeHint() const override;        ///< 65 x 65, DefaultSize
    [[nodiscard]] QSize minimumSizeHint() const override; ///< 16 x 16
    /// @}

Q_SIGNALS:
    /// \name Change signals
    /// Each is emitted once for every change of its property's stored value, never for a write
    /// that leaves the value as it was.
    /// @{
    void shapeChanged(Orvel::TGrdShapeType Value); ///< Shape changed to Value
    void color1Changed(TColor Value);              ///< Color1 (and so Color1System) changed
    void color2Changed(TColor Value);              ///< Color2 (and so Color2System) changed
    void border1Changed(int Value);                ///< Border1 changed to Value
    void border2Changed(int Value);                ///< Border2 changed to Value
    void portionFactorChanged(int Value);          ///< PortionFactor changed to Value
    void roundFactorChanged(int Value);            ///< RoundFactor changed to Value
    void styleChanged(Orvel::TGradientType Value); ///< Style changed to Value
    void angleChanged(int Value);                  ///< Angle changed to Value
    void paletteLockChanged(bool Value);           ///< PaletteLock changed to Value
    void fillBackgroundChanged(bool Value);        ///< FillBackground changed to Value
    /// @}

protected:
    /// Draws the bands, the borders and, with FillBackground, the background onto Canvas().
    void Paint() override;
    /// System colours resolve against palette(), which follows the parents' and the
    /// application's palettes; a change of it rebuilds the logical palette and repaints.
    void changeEvent(QEvent *Event) override;
    /// Straight stripes and rectangular rings are a few plain fills, cheaper to paint again than
    /// a picture is to copy; slanted stripes and round outlines are worth keeping.
    [[nodiscard]] bool PictureWorthKeeping() const override;

private:
    void CheckOpaque();
    void UpdateGradient();
    void RebuildPalette();
    bool Apply(TSettingsChange Change);

    std::unique_ptr<TGradientPrivate> const d;
};
