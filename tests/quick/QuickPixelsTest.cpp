// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "ImageDifference.h"
#include "NamedCase.h"
#include "Pixels.h"
#include "QuickFixtures.h"

#include <gtest/gtest.h>

// The item and the widget with the same settings, side by side at the ratio the window has
// (the tests run once at 1 and once at 2): the same device pixels, wherever the item sits.

namespace {

struct TPixelCase : TNamedCase {
    TGradientProps Props;
    int Width, Height;
};

TGradientProps Look(TGrdShapeType Shape, TGradientType Style, int Angle = 0)
{
    TGradientProps P;
    P.Shape = Shape;
    P.Style = Style;
    P.Angle = static_cast<TGradientAngle>(Angle);
    P.Color1 = TColor::FromRgb(250, 200, 20);
    P.Color2 = TColor::FromRgb(10, 40, 160);
    P.PortionFactor = 40;
    return P;
}

TGradientProps With(TGradientProps P, void (*Change)(TGradientProps &))
{
    Change(P);
    return P;
}

TGradientProps Borders(TGradientProps P, int Border1, int Border2)
{
    P.Border1 = Border1;
    P.Border2 = Border2;
    return P;
}

const TPixelCase Cases[] = {
    {{"RectangleLinear0"}, Look(gsRectangle, gtLinear, 0), 61, 43},
    {{"RectangleLinear90"}, Look(gsRectangle, gtLinear, 90), 61, 43},
    {{"RectangleLinear30"}, Look(gsRectangle, gtLinear, 30), 61, 43},
    {{"RectangleBiLinear135"}, Look(gsRectangle, gtBiLinear, 135), 61, 43},
    {{"RectangleRadial"}, Look(gsRectangle, gtRadial), 61, 43},
    {{"SquareLinear60"}, Look(gsSquare, gtLinear, 60), 70, 52},
    {{"SquareBiLinear0"}, Look(gsSquare, gtBiLinear, 0), 52, 70},
    {{"SquareRadial"}, Look(gsSquare, gtRadial), 70, 52},
    {{"RoundRect"}, Look(gsRoundRect, gtRadial), 73, 49},
    {{"RoundRectLinearStyle"}, Look(gsRoundRect, gtLinear, 45), 73, 49},
    {{"RoundSquare"}, Look(gsRoundSquare, gtRadial), 64, 57},
    {{"RoundSquareBiLinearStyle"}, Look(gsRoundSquare, gtBiLinear, 20), 64, 57},
    {{"Circle"}, Look(gsCircle, gtRadial), 65, 65},
    {{"CircleLinearStyle"}, Look(gsCircle, gtLinear, 110), 71, 58},
    {{"Ellipse"}, Look(gsEllipse, gtRadial), 90, 47},
    {{"EllipseBiLinearStyle"}, Look(gsEllipse, gtBiLinear, 170), 90, 47},
    {{"Borders"}, Borders(Look(gsRectangle, gtLinear, 30), 6, 9), 80, 60},
    {{"BordersOfACircle"}, Borders(Look(gsCircle, gtRadial), 4, 3), 66, 66},
    {{"BordersLargerThanTheArea"}, Borders(Look(gsRectangle, gtBiLinear, 0), 30, 30), 40, 40},
    {{"FillBackgroundCircle"},
     With(Look(gsCircle, gtRadial), [](TGradientProps &P) { P.FillBackground = true; }),
     80,
     50},
    {{"FillBackgroundRoundRect"},
     With(Look(gsRoundRect, gtRadial),
          [](TGradientProps &P) {
              P.FillBackground = true;
              P.RoundFactor = 200;
          }),
     80,
     50},
    {{"OneBand"},
     With(Look(gsEllipse, gtRadial), [](TGradientProps &P) { P.PortionFactor = 0; }),
     50,
     30},
    {{"OneColour"},
     With(Look(gsRectangle, gtLinear, 30), [](TGradientProps &P) { P.Color2 = P.Color1; }),
     50,
     30},
    {{"Bands256Linear"},
     With(Plain(gsRectangle, gtLinear, 0, 255), [](TGradientProps &) {}),
     40,
     300},
    {{"Bands256Circle"},
     With(Plain(gsCircle, gtRadial, 0, 255), [](TGradientProps &) {}),
     530,
     520},
    {{"Bands256Slanted"},
     With(Plain(gsSquare, gtLinear, 150, 255), [](TGradientProps &) {}),
     310,
     300},
    {{"SystemColours"},
     With(Look(gsRoundSquare, gtRadial),
          [](TGradientProps &P) {
              P.Color1 = clBtnFace;
              P.Color2 = clHighlight;
          }),
     60,
     60},
    {{"Tiny"}, Look(gsCircle, gtRadial), 3, 2},
};

class QuickPixelsTest : public ::testing::TestWithParam<TPixelCase> {};

} // namespace

TEST_P(QuickPixelsTest, SameDevicePixelsAsTheWidget)
{
    const TPixelCase &Case = GetParam();
    const QPoint Place(3, 5);
    TQuickScene Scene(QSize(Case.Width + 10, Case.Height + 10));
    ConfigureItem(*Scene.Add(Place), Case.Props, Case.Width, Case.Height);
    const QImage Shot = Scene.Grab();
    const qreal Ratio = Scene.Ratio();

    TGradient Widget;
    Configure(Widget, Case.Props, Case.Width, Case.Height);
    const QImage Expected = RenderAtRatio(Widget, Ratio, Backdrop);
    const QPoint Corner(qRound(Place.x() * Ratio), qRound(Place.y() * Ratio));
    const QImage Got = Shot.copy(QRect(Corner, Expected.size()));

    const TImageDifference Difference = CompareImages(Got, Expected);
    const QPoint First = Difference.First;
    EXPECT_EQ(Difference.Count, 0)
        << "at ratio " << Ratio << ", first at " << First.x() << "," << First.y() << ": "
        << std::hex << PixelRGB(Got, First.x(), First.y()) << " instead of "
        << PixelRGB(Expected, First.x(), First.y())
        << (Expected.width() * Expected.height() <= 400
                ? "\nwidget:" + Ascii(Expected) + "item:" + Ascii(Got)
                : std::string());
    // Nothing outside the item's place is painted.
    EXPECT_EQ(PixelsOutside(Shot, QRect(Corner, Expected.size()), Backdrop), 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, QuickPixelsTest, ::testing::ValuesIn(Cases),
                         [](const auto &Info) { return std::string(Info.param.Name); });
