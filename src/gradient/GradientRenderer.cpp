// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientRenderer.h"

#include "GradientPainter.h"
#include "GradientProps_p.h"
#include "QtCanvas.h"

#include <QPainter>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {

// The largest side a TGradient takes, QWIDGETSIZE_MAX; a larger one is painted as it.
constexpr int MaxSide = (1 << 24) - 1;

int ClampSide(int Side)
{
    return std::min(Side, MaxSide);
}

// The device pixels of a side Ratio times as long, rounded as a widget's backing store and the
// canvas's device map round it; -1 when that is more than an image can take.
int DeviceSide(int Side, qreal Ratio)
{
    const double Device = std::floor(Side * Ratio + 0.5);
    return Device <= MaxSide ? static_cast<int>(Device) : -1;
}

} // namespace

namespace Orvel {

void PaintGradient(QPainter &Painter, const QRect &Target, const TGradientSettings &Settings,
                   const QPalette &SystemColors)
{
    if (!Painter.isActive()) {
        qWarning("Orvel::PaintGradient: Painter not active");
        return;
    }
    if (Target.isEmpty())
        return;
    const int Width = ClampSide(Target.width());
    const int Height = ClampSide(Target.height());
    // The widget's paint event hands the same canvas to the same painter routine, with the
    // painter's origin at the widget's top-left corner; the kept picture only copies what that
    // paint gives, so painting straight gives the widget's pixels.
    Painter.save();
    Painter.translate(Target.topLeft());
    {
        Internal::TQtCanvas Canvas(Painter, QRect(0, 0, Width, Height));
        Internal::PaintGradient(Canvas, Internal::PropsOf(Settings), Width, Height, SystemColors,
                                nullptr);
    }
    Painter.restore();
}

QImage GradientImage(const TGradientSettings &Settings, QSize Size, qreal DevicePixelRatio,
                     const QPalette &SystemColors)
{
    if (!(DevicePixelRatio > 0) || !std::isfinite(DevicePixelRatio)) {
        qWarning("Orvel::GradientImage: the device pixel ratio %g is not a positive number",
                 DevicePixelRatio);
        return {};
    }
    if (Size.isEmpty())
        return {};
    const QSize Logical(ClampSide(Size.width()), ClampSide(Size.height()));
    const QSize Device(DeviceSide(Logical.width(), DevicePixelRatio),
                       DeviceSide(Logical.height(), DevicePixelRatio));
    if (Device.width() < 0 || Device.height() < 0) {
        qWarning("Orvel::GradientImage: %d x %d at ratio %g is too large for an image",
                 Logical.width(), Logical.height(), DevicePixelRatio);
        return {};
    }
    if (Device.isEmpty())
        return {};
    // Only then does the picture cover every pixel, as the widget's kept picture knows too.
    const bool Opaque = Settings.Shape() == gsRectangle || Settings.FillBackground();
    QImage Image(Device, Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (Image.isNull()) {
        qWarning("Orvel::GradientImage: no memory for an image of %d x %d", Device.width(),
                 Device.height());
        return {};
    }
    if (!Opaque)
        Image.fill(Qt::transparent);
    Image.setDevicePixelRatio(DevicePixelRatio);
    QPainter Painter(&Image);
    PaintGradient(Painter, QRect(QPoint(0, 0), Logical), Settings, SystemColors);
    return Image;
}

} // namespace Orvel
