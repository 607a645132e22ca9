// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "QuickGradient.h"

#include "GradientRenderer.h"
#include "SystemColorNames_p.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QPainter>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QtQml/qqmlinfo.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// Beyond this many device pixels a side, an image is larger than the textures most graphics
// hardware takes, and a mistaken size would ask for gigabytes; such an item draws nothing.
constexpr int MaxDeviceSide = 16384;

// The device pixels of a side Ratio times as long, rounded to the nearest pixel, halves up, as
// the widget sizes its picture and the canvas rounds the far edges of what it maps.
int DeviceSide(int Side, qreal Ratio)
{
    return static_cast<int>(std::floor(Side * Ratio + 0.5));
}

// The widget's largest side (Qt's largest widget size).
constexpr int MaxLogicalSide = (1 << 24) - 1;

// Qt Quick sizes are real numbers; the widget's are whole logical pixels.
int LogicalSide(qreal Side)
{
    return Side > 0 ? static_cast<int>(std::min<qreal>(std::round(Side), MaxLogicalSide)) : 0;
}

// Copies the colour groups of a Qt Quick palette (a QQuickPalette, reached through its
// properties: its class is not public) into Palette.
void ReadQuickPalette(const QObject &Quick, QPalette &Palette)
{
    const QMetaEnum Roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const std::pair<const char *, QPalette::ColorGroup> Groups[] = {
        {"active", QPalette::Active},
        {"inactive", QPalette::Inactive},
        {"disabled", QPalette::Disabled},
    };
    for (const auto &[GroupName, Group] : Groups) {
        const auto *Colours = Quick.property(GroupName).value<QObject *>();
        if (Colours == nullptr)
            continue;
        for (int I = 0; I < Roles.keyCount(); ++I) {
            QByteArray Name = Roles.key(I);
            Name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(Name[0])));
            const QVariant Value = Colours->property(Name.constData());
            if (Value.canConvert<QColor>())
                Palette.setColor(Group, static_cast<QPalette::ColorRole>(Roles.value(I)),
                                 Value.value<QColor>());
        }
    }
}

} // namespace

TQuickGradient::TQuickGradient(QQuickItem *Parent) : QQuickItem(Parent)
{
    Orvel::RegisterColorMetaType();
    setFlag(ItemHasContents);
    setImplicitSize(65, 65);
    connect(this, &QQuickItem::paletteChanged, this, &TQuickGradient::PaletteChanged);
}

TQuickGradient::~TQuickGradient() = default;

QPalette TQuickGradient::SystemColors() const
{
    QPalette Palette = QGuiApplication::palette();
    // Reading the item's palette makes Qt Quick create one for it (inheriting its parent's and
    // the window's), so only a gradient that shows a system colour asks for it.
    if (!F.Color1().IsSystem() && !F.Color2().IsSystem())
        return Palette;
    if (const auto *Quick = property("palette").value<QObject *>())
        ReadQuickPalette(*Quick, Palette);
    return Palette;
}

void TQuickGradient::PaletteChanged()
{
    const bool System1 = F.Color1().IsSystem();
    const bool System2 = F.Color2().IsSystem();
    if (!System1 && !System2)
        return;
    Repaint();
    if (System1)
        emit color1Changed();
    if (System2)
        emit color2Changed();
}

QColor TQuickGradient::color1() const
{
    return Orvel::ToQColor(Orvel::ColorToRGB(F.Color1(), SystemColors()));
}

QColor TQuickGradient::color2() const
{
    return Orvel::ToQColor(Orvel::ColorToRGB(F.Color2(), SystemColors()));
}

TQuickGradient::SystemColor TQuickGradient::color1System() const noexcept
{
    return static_cast<SystemColor>(Orvel::Internal::SystemNameOf(F.Color1()));
}

TQuickGradient::SystemColor TQuickGradient::color2System() const noexcept
{
    return static_cast<SystemColor>(Orvel::Internal::SystemNameOf(F.Color2()));
}

void TQuickGradient::Repaint()
{
    FStale = true;
    // The picture is painted in the polish step, on this thread, where the palette may be read;
    // the scene graph's synchronisation then only uploads it.
    polish();
}

bool TQuickGradient::Apply(TSettingsChange Change)
{
    if (!IsChanged(Change))
        return false;
    // The picture is painted afresh with its palette, so new band colours are only a repaint.
    if (Change >= TSettingsChange::Repaint)
        Repaint();
    return true;
}

void TQuickGradient::SetSettings(const TGradientSettings &Value)
{
    const TSettingsChange Change = TGradientSettings::Difference(F, Value);
    if (!IsChanged(Change))
        return;
    const TGradientSettings Old = std::exchange(F, Value);
    Apply(Change);
    const std::pair<bool, void (TQuickGradient::*)()> Signals[] = {
        {Old.Shape() != F.Shape(), &TQuickGradient::shapeChanged},
        {Old.Color1() != F.Color1(), &TQuickGradient::color1Changed},
        {Old.Color2() != F.Color2(), &TQuickGradient::color2Changed},
        {Old.Border1() != F.Border1(), &TQuickGradient::border1Changed},
        {Old.Border2() != F.Border2(), &TQuickGradient::border2Changed},
        {Old.PortionFactor() != F.PortionFactor(), &TQuickGradient::portionFactorChanged},
        {Old.RoundFactor() != F.RoundFactor(), &TQuickGradient::roundFactorChanged},
        {Old.Style() != F.Style(), &TQuickGradient::styleChanged},
        {Old.Angle() != F.Angle(), &TQuickGradient::angleChanged},
        {Old.PaletteLock() != F.PaletteLock(), &TQuickGradient::paletteLockChanged},
        {Old.FillBackground() != F.FillBackground(), &TQuickGradient::fillBackgroundChanged},
    };
    for (const auto &[Changed, Signal] : Signals)
        if (Changed)
            emit std::invoke(Signal, this);
}

namespace {

// QML hands the enumerations over as any number; one the widget's type cannot even hold names
// no value, and is ignored as an out-of-range one is.
template <typename T> std::optional<T> Narrow(int Value)
{
    using Limits = std::numeric_limits<std::underlying_type_t<T>>;
    if (Value < Limits::min() || Value > Limits::max())
        return std::nullopt;
    return static_cast<T>(Value);
}

} // namespace

void TQuickGradient::setShape(Shape Value)
{
    const auto Narrowed = Narrow<TGrdShapeType>(Value);
    const TSettingsChange Change = Narrowed ? F.SetShape(*Narrowed) : TSettingsChange::Ignored;
    if (Change == TSettingsChange::Ignored)
        qmlWarning(this) << "TGradient: " << int{Value}
                         << " is not a shape; the shape stays as it is";
    if (Apply(Change))
        emit shapeChanged();
}

void TQuickGradient::setStyle(Style Value)
{
    const auto Narrowed = Narrow<TGradientType>(Value);
    const TSettingsChange Change = Narrowed ? F.SetStyle(*Narrowed) : TSettingsChange::Ignored;
    if (Change == TSettingsChange::Ignored)
        qmlWarning(this) << "TGradient: " << int{Value}
                         << " is not a style; the style stays as it is";
    if (Apply(Change))
        emit styleChanged();
}

void TQuickGradient::setAngle(int Value)
{
    if (Apply(F.SetAngle(Value)))
        emit angleChanged();
}

void TQuickGradient::setColor1(const QColor &Value)
{
    SetColor1(TColor::FromQColor(Value));
}

void TQuickGradient::setColor2(const QColor &Value)
{
    SetColor2(TColor::FromQColor(Value));
}

void TQuickGradient::SetColor1(TColor Value)
{
    if (Apply(F.SetColor1(Value)))
        emit color1Changed();
}

void TQuickGradient::SetColor2(TColor Value)
{
    if (Apply(F.SetColor2(Value)))
        emit color2Changed();
}

void TQuickGradient::setColor1System(SystemColor Value)
{
    if (const auto Colour = Orvel::Internal::ColorOfSystemName(
            F.Color1(), static_cast<TSystemColorName>(int{Value}), SystemColors()))
        SetColor1(*Colour);
    else
        qmlWarning(this) << "TGradient: " << int{Value}
                         << " is not a system colour; color1 stays as it is";
}

void TQuickGradient::setColor2System(SystemColor Value)
{
    if (const auto Colour = Orvel::Internal::ColorOfSystemName(
            F.Color2(), static_cast<TSystemColorName>(int{Value}), SystemColors()))
        SetColor2(*Colour);
    else
        qmlWarning(this) << "TGradient: " << int{Value}
                         << " is not a system colour; color2 stays as it is";
}

void TQuickGradient::setBorder1(int Value)
{
    if (Apply(F.SetBorder1(Value)))
        emit border1Changed();
}

void TQuickGradient::setBorder2(int Value)
{
    if (Apply(F.SetBorder2(Value)))
        emit border2Changed();
}

void TQuickGradient::setPortionFactor(int Value)
{
    if (Apply(F.SetPortionFactor(Value)))
        emit portionFactorChanged();
}

void TQuickGradient::setRoundFactor(int Value)
{
    if (Apply(F.SetRoundFactor(Value)))
        emit roundFactorChanged();
}

void TQuickGradient::setPaletteLock(bool Value)
{
    if (Apply(F.SetPaletteLock(Value)))
        emit paletteLockChanged();
}

void TQuickGradient::setFillBackground(bool Value)
{
    if (Apply(F.SetFillBackground(Value)))
        emit fillBackgroundChanged();
}

void TQuickGradient::geometryChange(const QRectF &NewGeometry, const QRectF &OldGeometry)
{
    QQuickItem::geometryChange(NewGeometry, OldGeometry);
    // A move shows the same picture elsewhere; only a new size in whole pixels is a new one.
    if (LogicalSide(NewGeometry.width()) != LogicalSide(OldGeometry.width()) ||
        LogicalSide(NewGeometry.height()) != LogicalSide(OldGeometry.height()))
        Repaint();
}

void TQuickGradient::itemChange(ItemChange Change, const ItemChangeData &Value)
{
    QQuickItem::itemChange(Change, Value);
    if (Change == ItemDevicePixelRatioHasChanged)
        Repaint();
    else if (Change == ItemSceneChange && Value.window != nullptr) {
        // A window of another ratio needs another picture; the texture belongs to the old
        // window's scene graph and is made again from the picture in any case.
        if (FImage.isNull() ||
            FImage.devicePixelRatio() != Value.window->effectiveDevicePixelRatio())
            Repaint();
        FTextureStale = true;
        update();
    }
}

void TQuickGradient::updatePolish()
{
    if (!FStale || window() == nullptr)
        return;
    RenderImage(window()->effectiveDevicePixelRatio());
    FStale = false;
    FTextureStale = true;
    update();
}

void TQuickGradient::RenderImage(qreal Ratio)
{
    const int Width = LogicalSide(width());
    const int Height = LogicalSide(height());
    const QSize Device(DeviceSide(Width, Ratio), DeviceSide(Height, Ratio));
    if (Device.isEmpty()) {
        FImage = QImage();
        return;
    }
    if (Device.width() > MaxDeviceSide || Device.height() > MaxDeviceSide) {
        if (!FImage.isNull() || FPaintCount == 0)
            qmlWarning(this) << "TGradient: " << Device.width() << " x " << Device.height()
                             << " device pixels is too large to draw (largest side "
                             << MaxDeviceSide << ")";
        FImage = QImage();
        return;
    }
    // Only then does the picture cover every pixel; it needs no alpha channel and no clearing.
    const bool Opaque = F.Shape() == gsRectangle || F.FillBackground();
    const QImage::Format Format =
        Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (FImage.size() != Device || FImage.format() != Format) {
        FImage = QImage(Device, Format);
        FImage.fill(Qt::transparent);
    } else if (!Opaque) {
        FImage.fill(Qt::transparent);
    }
    FImage.setDevicePixelRatio(Ratio);

    {
        QPainter Painter(&FImage);
        // The image's own ratio already scales the painter; the painter paints what the widget
        // paints, through the same canvas.
        Orvel::PaintGradient(Painter, QRect(0, 0, Width, Height), F, SystemColors());
    }
    ++FPaintCount;
}

QSGNode *TQuickGradient::updatePaintNode(QSGNode *OldNode, UpdatePaintNodeData *)
{
    auto *Node = static_cast<QSGSimpleTextureNode *>(OldNode);
    if (FImage.isNull()) {
        delete Node;
        return nullptr;
    }
    if (Node == nullptr) {
        Node = new QSGSimpleTextureNode;
        Node->setOwnsTexture(true);
        // Texels are device pixels: no filter may blend neighbouring bands.
        Node->setFiltering(QSGTexture::Nearest);
        FTextureStale = true;
    }
    if (FTextureStale) {
        const auto Options = FImage.hasAlphaChannel() ? QQuickWindow::TextureHasAlphaChannel
                                                      : QQuickWindow::TextureIsOpaque;
        Node->setTexture(window()->createTextureFromImage(FImage, Options));
        FTextureStale = false;
    }
    Node->setRect(QRectF(QPointF(0, 0), FImage.deviceIndependentSize()));
    return Node;
}

void TQuickGradient::releaseResources()
{
    // The scene graph is going (the item leaves its window, or the window drops its graphics
    // resources); the next node makes the texture again from the kept picture.
    FTextureStale = true;
}
