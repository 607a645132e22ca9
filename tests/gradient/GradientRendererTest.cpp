// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientRenderer.h"
#include "GradientFixtures.h"
#include "ImageDifference.h"
#include "NamedCase.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct TRendererCase : TNamedCase {
    TGradientSettings Settings;
    int Width, Height;
};

// The settings the widget and the painter are both given, written through the settings' rules.
TGradientSettings Make(TGrdShapeType Shape, TGradientType Style = gtLinear, int Angle = 0,
                       int Border1 = 0, int Border2 = 0, bool FillBackground = false)
{
    TGradientSettings S;
    S.SetShape(Shape);
    S.SetStyle(Style);
    S.SetAngle(Angle);
    S.SetColor1(clYellow);
    S.SetColor2(clNavy);
    S.SetPortionFactor(40);
    S.SetBorder1(Border1);
    S.SetBorder2(Border2);
    S.SetFillBackground(FillBackground);
    return S;
}

TGradientSettings SystemColoured()
{
    TGradientSettings S = Make(gsRoundRect, gtRadial);
    S.SetColor1(clBtnFace);
    S.SetColor2(clHighlight);
    return S;
}

TGradientSettings Locked()
{
    TGradientSettings S = Make(gsSquare, gtBiLinear, 120, 2, 1);
    S.SetPaletteLock(true);
    return S;
}

// Every shape; every style of the straight shapes, with straight and slanted angles; borders on
// either side and both; the background; system colours; the palette locked.
const TRendererCase Cases[] = {
    {{"RectangleStripes0"}, Make(gsRectangle), 61, 37},
    {{"RectangleStripes90"}, Make(gsRectangle, gtLinear, 90), 61, 37},
    {{"RectangleSlanted30"}, Make(gsRectangle, gtLinear, 30), 63, 41},
    {{"RectangleSlanted150Borders"}, Make(gsRectangle, gtLinear, 150, 5, 3), 63, 41},
    {{"RectangleBiLinear0"}, Make(gsRectangle, gtBiLinear, 0), 45, 52},
    {{"RectangleBiLinear60Border2"}, Make(gsRectangle, gtBiLinear, 60, 0, 6), 57, 47},
    {{"RectangleRadial"}, Make(gsRectangle, gtRadial), 70, 43},
    {{"RectangleRadialBorders"}, Make(gsRectangle, gtRadial, 0, 4, 4), 70, 43},
    {{"SquareStripes90Border1"}, Make(gsSquare, gtLinear, 90, 6), 64, 45},
    {{"SquareSlanted135"}, Make(gsSquare, gtLinear, 135), 47, 66},
    {{"SquareRadialBackground"}, Make(gsSquare, gtRadial, 0, 0, 0, true), 64, 45},
    {{"RoundRect"}, Make(gsRoundRect), 77, 49},
    {{"RoundRectBorders"}, Make(gsRoundRect, gtLinear, 0, 3, 5), 77, 49},
    {{"RoundSquareBackground"}, Make(gsRoundSquare, gtLinear, 0, 2, 0, true), 59, 71},
    {{"Circle"}, Make(gsCircle), 67, 67},
    {{"CircleBorder2"}, Make(gsCircle, gtLinear, 0, 0, 7), 52, 61},
    {{"Ellipse"}, Make(gsEllipse), 81, 39},
    {{"EllipseBackgroundBorders"}, Make(gsEllipse, gtLinear, 0, 4, 2, true), 81, 39},
    {{"SystemColours"}, SystemColoured(), 55, 40},
    {{"PaletteLocked"}, Locked(), 50, 50},
};

constexpr qreal Ratios[] = {1, 1.5, 2};

// The widget's own picture at Ratio: grab() at the screen's ratio (1 on the offscreen
// platform), and elsewhere what grab() does at a widget's ratio, rendering into a transparent
// pixmap of the widget's size times the ratio.
QImage Grab(TGradient &Grad, qreal Ratio)
{
    if (Ratio == Grad.devicePixelRatioF())
        return Grad.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPixmap Pixmap((QSizeF(Grad.size()) * Ratio).toSize());
    Pixmap.setDevicePixelRatio(Ratio);
    Pixmap.fill(Qt::transparent);
    Grad.render(&Pixmap, QPoint(), QRegion(Grad.rect()), QWidget::DrawChildren);
    return Pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture PaintGradient paints at Place into a transparent image of Canvas logical pixels
// at Ratio, in device pixels.
QImage Painted(const TGradientSettings &Settings, QSize Size, QSize Canvas, QPoint Place,
               qreal Ratio)
{
    QImage Image((QSizeF(Canvas) * Ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    Image.setDevicePixelRatio(Ratio);
    {
        QPainter Painter(&Image);
        Orvel::PaintGradient(Painter, QRect(Place, Size), Settings);
    }
    Image.setDevicePixelRatio(1);
    return Image;
}

class GradientRendererTest : public ::testing::TestWithParam<TRendererCase> {
protected:
    void SetUp() override
    {
        const TRendererCase &Case = GetParam();
        Grad.SetBounds(0, 0, Case.Width, Case.Height);
        Grad.SetSettings(Case.Settings);
    }
    TGradient Grad;
};

} // namespace

// PaintGradient paints the widget's picture pixel for pixel at every ratio; at a place of its
// own it is that picture moved to the device pixel the place snaps to, halves up, and nothing
// outside it changes.
TEST_P(GradientRendererTest, PainterPaintsTheWidgetsPicture)
{
    const TRendererCase &Case = GetParam();
    const QSize Size(Case.Width, Case.Height);
    for (const qreal Ratio : Ratios) {
        SCOPED_TRACE(Ratio);
        const QImage Widget = Grab(Grad, Ratio);
        EXPECT_EQ(ImageDifference(Painted(Case.Settings, Size, Size, {}, Ratio), Widget), "");

        const QPoint Place(3, 5);
        const QImage Placed = Painted(Case.Settings, Size, Size + QSize(7, 9), Place, Ratio);
        const QPoint Snapped(static_cast<int>(std::floor(Place.x() * Ratio + 0.5)),
                             static_cast<int>(std::floor(Place.y() * Ratio + 0.5)));
        const QRect Inside(Snapped, Widget.size());
        EXPECT_EQ(ImageDifference(Placed.copy(Inside), Widget), "");
        EXPECT_EQ(PixelsOutside(Placed, Inside, 0), 0);
    }
}

// GradientImage is the widget's picture too, of its size in device pixels and with the ratio set.
TEST_P(GradientRendererTest, ImageIsTheWidgetsPicture)
{
    const TRendererCase &Case = GetParam();
    for (const qreal Ratio : Ratios) {
        SCOPED_TRACE(Ratio);
        const QImage Image =
            Orvel::GradientImage(Case.Settings, QSize(Case.Width, Case.Height), Ratio);
        EXPECT_EQ(Image.devicePixelRatio(), Ratio);
        const bool Opaque = Case.Settings.Shape() == gsRectangle || Case.Settings.FillBackground();
        EXPECT_EQ(Image.hasAlphaChannel(), !Opaque);
        QImage Device = Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        Device.setDevicePixelRatio(1);
        EXPECT_EQ(ImageDifference(Device, Grab(Grad, Ratio)), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GradientRendererTest, ::testing::ValuesIn(Cases));

// What cannot be painted is a null image or no paint at all, never a crash: an empty size, a
// ratio that is no positive number, a picture too large for an image, a painter not active.
TEST(GradientRendererLimitsTest, BadInputPaintsNothing)
{
    const TGradientSettings Settings;
    EXPECT_TRUE(Orvel::GradientImage(Settings, QSize(0, 10)).isNull());
    EXPECT_TRUE(Orvel::GradientImage(Settings, QSize(10, -1)).isNull());
    for (const qreal Ratio : {0.0, -1.0, std::numeric_limits<qreal>::quiet_NaN(),
                              std::numeric_limits<qreal>::infinity()})
        EXPECT_TRUE(Orvel::GradientImage(Settings, QSize(10, 10), Ratio).isNull()) << Ratio;
    EXPECT_TRUE(Orvel::GradientImage(Settings, QSize(QWIDGETSIZE_MAX, 1), 2).isNull());

    QImage Image(8, 8, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Inactive;
    Orvel::PaintGradient(Inactive, QRect(0, 0, 8, 8), Settings);
    QPainter Painter(&Image);
    Orvel::PaintGradient(Painter, QRect(2, 2, 0, 5), Settings);
    Painter.end();
    EXPECT_EQ(PixelsOutside(Image, QRect(), qRgb(255, 255, 255)), 0);
}

// A huge target is painted as the widget's largest side, and only where the painter's clip and
// device reach: the visible corner is the corner of a widget of that size.
TEST(GradientRendererLimitsTest, HugeTargetsPaintTheirVisiblePart)
{
    TGradientSettings Settings = Make(gsRectangle, gtLinear, 30);
    QImage Image(40, 30, QImage::Format_RGB32);
    Image.fill(Qt::white);
    {
        QPainter Painter(&Image);
        Orvel::PaintGradient(Painter, QRect(0, 0, std::numeric_limits<int>::max(), 100000),
                             Settings);
    }
    QImage Expected(40, 30, QImage::Format_RGB32);
    Expected.fill(Qt::white);
    {
        QPainter Painter(&Expected);
        Orvel::PaintGradient(Painter, QRect(0, 0, QWIDGETSIZE_MAX, 100000), Settings);
    }
    EXPECT_EQ(ImageDifference(Image, Expected), "");
    EXPECT_NE(Image.pixel(0, 0), qRgb(255, 255, 255));
}
