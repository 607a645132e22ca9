// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "GradientSettings.h"
#include "GradientTypes.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The gradient control as a Qt Quick item: the same settings, the same rules for values out of
// range and the same pixels as the widget, painted by the widget's own painter into an image
// that becomes the item's texture. The picture is painted again only when a setting, the size,
// the device pixel ratio or (for system colours) the palette changes; any other frame shows the
// texture as it is.
//
// QML spelling: lowerCamel properties, each with a change signal, and capitalised enumeration
// values (TGradient.Circle, TGradient.BiLinear, TGradient.BtnFace). A number that names no
// value of an enumeration is ignored, as the widget ignores it, with a warning on the QML
// console.
class TQuickGradient : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TGradient)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged FINAL)
    Q_PROPERTY(QColor color1 READ color1 WRITE setColor1 NOTIFY color1Changed FINAL)
    Q_PROPERTY(
        SystemColor color1System READ color1System WRITE setColor1System NOTIFY color1Changed FINAL)
    Q_PROPERTY(QColor color2 READ color2 WRITE setColor2 NOTIFY color2Changed FINAL)
    Q_PROPERTY(
        SystemColor color2System READ color2System WRITE setColor2System NOTIFY color2Changed FINAL)
    Q_PROPERTY(int border1 READ border1 WRITE setBorder1 NOTIFY border1Changed FINAL)
    Q_PROPERTY(int border2 READ border2 WRITE setBorder2 NOTIFY border2Changed FINAL)
    Q_PROPERTY(int portionFactor READ portionFactor WRITE setPortionFactor NOTIFY
                   portionFactorChanged FINAL)
    Q_PROPERTY(
        int roundFactor READ roundFactor WRITE setRoundFactor NOTIFY roundFactorChanged FINAL)
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged FINAL)
    Q_PROPERTY(int angle READ angle WRITE setAngle NOTIFY angleChanged FINAL)
    Q_PROPERTY(
        bool paletteLock READ paletteLock WRITE setPaletteLock NOTIFY paletteLockChanged FINAL)
    Q_PROPERTY(bool fillBackground READ fillBackground WRITE setFillBackground NOTIFY
                   fillBackgroundChanged FINAL)

public:
    // The values are the widget's, so that a setting converts by a cast. Each enumeration is
    // int-based, so a number from QML that names no value is still a value of the type (and
    // the setter can refuse it) rather than one the type cannot hold.
    enum Shape : int {
        Rectangle = gsRectangle,
        Square = gsSquare,
        RoundRect = gsRoundRect,
        RoundSquare = gsRoundSquare,
        Circle = gsCircle,
        Ellipse = gsEllipse,
    };
    Q_ENUM(Shape)

    enum Style : int {
        Radial = gtRadial,
        Linear = gtLinear,
        BiLinear = gtBiLinear,
    };
    Q_ENUM(Style)

    // The system colours by their classic names without the prefix; the two whose classic
    // names begin with a digit put it at the end (DkShadow3D, Light3D). None: a plain colour.
    enum SystemColor : int {
        None = static_cast<int>(Orvel::clNone),
        ScrollBar = static_cast<int>(Orvel::clScrollBar),
        Background = static_cast<int>(Orvel::clBackground),
        ActiveCaption = static_cast<int>(Orvel::clActiveCaption),
        InactiveCaption = static_cast<int>(Orvel::clInactiveCaption),
        Menu = static_cast<int>(Orvel::clMenu),
        Window = static_cast<int>(Orvel::clWindow),
        WindowFrame = static_cast<int>(Orvel::clWindowFrame),
        MenuText = static_cast<int>(Orvel::clMenuText),
        WindowText = static_cast<int>(Orvel::clWindowText),
        CaptionText = static_cast<int>(Orvel::clCaptionText),
        ActiveBorder = static_cast<int>(Orvel::clActiveBorder),
        InactiveBorder = static_cast<int>(Orvel::clInactiveBorder),
        AppWorkSpace = static_cast<int>(Orvel::clAppWorkSpace),
        Highlight = static_cast<int>(Orvel::clHighlight),
        HighlightText = static_cast<int>(Orvel::clHighlightText),
        BtnFace = static_cast<int>(Orvel::clBtnFace),
        BtnShadow = static_cast<int>(Orvel::clBtnShadow),
        GrayText = static_cast<int>(Orvel::clGrayText),
        BtnText = static_cast<int>(Orvel::clBtnText),
        InactiveCaptionText = static_cast<int>(Orvel::clInactiveCaptionText),
        BtnHighlight = static_cast<int>(Orvel::clBtnHighlight),
        DkShadow3D = static_cast<int>(Orvel::cl3DDkShadow),
        Light3D = static_cast<int>(Orvel::cl3DLight),
        InfoText = static_cast<int>(Orvel::clInfoText),
        InfoBk = static_cast<int>(Orvel::clInfoBk),
    };
    Q_ENUM(SystemColor)

    explicit TQuickGradient(QQuickItem *Parent = nullptr);
    ~TQuickGradient() override;

    // The settings as the widget keeps them, under the widget's rules.
    [[nodiscard]] const TGradientSettings &Settings() const noexcept { return F; }
    // Sets every setting at once, with at most one repaint; then emits the change signal of
    // each setting that changed, in the order of the properties.
    void SetSettings(const TGradientSettings &Value);

    [[nodiscard]] Shape shape() const noexcept { return static_cast<Shape>(F.Shape()); }
    // A system colour reads as its current colour in the item's palette.
    [[nodiscard]] QColor color1() const;
    [[nodiscard]] QColor color2() const;
    [[nodiscard]] SystemColor color1System() const noexcept;
    [[nodiscard]] SystemColor color2System() const noexcept;
    [[nodiscard]] int border1() const noexcept { return F.Border1(); }
    [[nodiscard]] int border2() const noexcept { return F.Border2(); }
    [[nodiscard]] int portionFactor() const noexcept { return F.PortionFactor(); }
    [[nodiscard]] int roundFactor() const noexcept { return F.RoundFactor(); }
    [[nodiscard]] Style style() const noexcept { return static_cast<Style>(F.Style()); }
    [[nodiscard]] int angle() const noexcept { return F.Angle(); }
    [[nodiscard]] bool paletteLock() const noexcept { return F.PaletteLock(); }
    [[nodiscard]] bool fillBackground() const noexcept { return F.FillBackground(); }

    void setShape(Shape Value);
    // The colour's red, green and blue; its alpha channel is dropped, as the widget drops it.
    void setColor1(const QColor &Value);
    void setColor2(const QColor &Value);
    // A name makes the colour that system colour; None turns a system colour into its current
    // colour and leaves a plain one alone.
    void setColor1System(SystemColor Value);
    void setColor2System(SystemColor Value);
    void setBorder1(int Value);
    void setBorder2(int Value);
    void setPortionFactor(int Value);
    void setRoundFactor(int Value);
    void setStyle(Style Value);
    void setAngle(int Value);
    void setPaletteLock(bool Value);
    void setFillBackground(bool Value);

    // The colours as the widget stores them, system colours included.
    [[nodiscard]] TColor Color1() const noexcept { return F.Color1(); }
    [[nodiscard]] TColor Color2() const noexcept { return F.Color2(); }
    void SetColor1(TColor Value);
    void SetColor2(TColor Value);
    // Qt's colour of that name, not the TColor of its number: SetColor1(Qt::red) is red.
    void SetColor1(Qt::GlobalColor Value) { SetColor1(TColor::FromQColor(Value)); }
    void SetColor2(Qt::GlobalColor Value) { SetColor2(TColor::FromQColor(Value)); }

    // How many times the picture has been painted, for tests and benchmarks that check it is
    // painted once per change and not once per frame.
    [[nodiscard]] int PaintCount() const noexcept { return FPaintCount; }

    // The palette that system colours are read from: the item's own where Qt Quick gives it one
    // (set on the item, a parent or the window), else the application's.
    [[nodiscard]] QPalette SystemColors() const;

signals:
    // Each is emitted once for every change of its setting, never for a write that leaves it as
    // it was; color1Changed and color2Changed also when the palette changes a system colour.
    void shapeChanged();
    void color1Changed();
    void color2Changed();
    void border1Changed();
    void border2Changed();
    void portionFactorChanged();
    void roundFactorChanged();
    void styleChanged();
    void angleChanged();
    void paletteLockChanged();
    void fillBackgroundChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *OldNode, UpdatePaintNodeData *Data) override;
    void geometryChange(const QRectF &NewGeometry, const QRectF &OldGeometry) override;
    void itemChange(ItemChange Change, const ItemChangeData &Value) override;
    void updatePolish() override;
    void releaseResources() override;

private:
    void Repaint();
    void PaletteChanged();
    void RenderImage(qreal Ratio);
    bool Apply(TSettingsChange Change);

    TGradientSettings F;
    // The picture in device pixels, kept so that a new scene graph (another window, a
    // released one) gets it back without painting it again.
    QImage FImage;
    bool FStale = true;
    bool FTextureStale = true;
    int FPaintCount = 0;
};
