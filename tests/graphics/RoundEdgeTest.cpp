// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The edges of round figures against the rule the rasteriser states for them, worked out here
// on its own: a box with corners rounded by quarters of an ellipse CornerWidth x CornerHeight
// (clamped to the box) takes a pixel when the pixel's centre lies inside, the boundary
// included. Every box from 1 x 1 to 16 x 16 pixels and every corner size up to past the box,
// painted through the canvas as any caller paints one: alone and inside another figure (the
// way the bands of a round gradient go down), by every kernel set the processor has, into an
// image whose rows the canvas writes and into a pixmap that QPainter fills.
//
// No pixel centre of these boxes lies exactly on a corner ellipse (in half pixels the centre's
// distances and the radii never meet the ellipse's equation in whole numbers), so the boundary
// itself is not put to the test here; every other pixel is.

#include "ImageDifference.h"
#include "Pixels.h"
#include "PlainFigures.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>

using namespace Orvel::Internal;

namespace {

constexpr int MaxSide = 16;
constexpr QRgb Ground = qRgb(1, 2, 3);
constexpr QRgb Outer = qRgb(0x40, 0x80, 0xC0);
constexpr QRgb Figure = qRgb(0xF0, 0xE0, 0xD0);
// Where the box lies in the image: pixels all round it must stay untouched.
constexpr int Left = 2, Top = 3, Margin = 3;

// Whether the centre of pixel (X, Y) of a W x H box lies inside the figure with corners CW x CH
// (each clamped to the box). Worked in units of half a pixel, where every centre, radius and
// distance is a whole number, so that the comparison of squares is exact in long double.
bool CentreInside(int X, int Y, int W, int H, int CW, int CH)
{
    CW = std::clamp(CW, 0, W);
    CH = std::clamp(CH, 0, H);
    if (CW == 0 || CH == 0)
        return true;
    // Doubled: the pixel's centre, the corner ellipse's radii and its centre in the nearer
    // corner, all from the box's top-left corner.
    const long double Cx = 2 * X + 1, Cy = 2 * Y + 1, Rx = CW, Ry = CH;
    const long double Ex = Cx < W ? Rx : 2 * W - Rx;
    const long double Ey = Cy < H ? Ry : 2 * H - Ry;
    const long double Dx = Cx < W ? std::max(Ex - Cx, 0.0L) : std::max(Cx - Ex, 0.0L);
    const long double Dy = Cy < H ? std::max(Ey - Cy, 0.0L) : std::max(Cy - Ey, 0.0L);
    // (Dx / Rx)^2 + (Dy / Ry)^2 <= 1, without a division.
    return Dx * Dx * Ry * Ry + Dy * Dy * Rx * Rx <= Rx * Rx * Ry * Ry;
}

// The image the rule gives: the figure in Figure, inside the outer box in Outer when Nested,
// on Ground.
QImage Expected(int W, int H, int CW, int CH, bool Nested)
{
    QImage Image(W + Left + Margin, H + Top + Margin, QImage::Format_RGB32);
    Image.fill(Ground);
    if (Nested)
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                Image.setPixel(X, Y, Outer);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            if (CentreInside(X, Y, W, H, CW, CH))
                Image.setPixel(Left + X, Top + Y, Figure);
    return Image;
}

// The figure drawn with a brush and no pen, which leaves out the right and bottom edge of the
// box given: the box of the figure is W x H. Ellipse when the corners are the box's own size.
void Draw(TCanvas &Canvas, int W, int H, int CW, int CH, bool AsEllipse, bool Nested, QSize Image)
{
    Canvas.SetPenStyle(psClear);
    Canvas.SetBrushStyle(bsSolid);
    if (Nested) {
        Canvas.SetBrushColor(TColor::FromQRgb(Outer));
        Canvas.RoundRect(0, 0, Image.width() + 1, Image.height() + 1, 0, 0);
    }
    Canvas.SetBrushColor(TColor::FromQRgb(Figure));
    if (AsEllipse)
        Canvas.Ellipse(Left, Top, Left + W + 1, Top + H + 1);
    else
        Canvas.RoundRect(Left, Top, Left + W + 1, Top + H + 1, CW, CH);
}

class RoundEdgeTest : public ::testing::TestWithParam<int> {};

TEST_P(RoundEdgeTest, EveryPixelFollowsTheCentreRule)
{
    const int W = GetParam();
    for (int H = 1; H <= MaxSide; ++H) {
        const QSize Size(W + Left + Margin, H + Top + Margin);
        // Corners past the box are clamped to it; W + 1 by H + 1 is also the ellipse's own.
        for (int CW = 0; CW <= W + 2; ++CW)
            for (int CH = 0; CH <= H + 2; ++CH) {
                const bool AsEllipse = CW == W + 1 && CH == H + 1;
                for (const bool Nested : {false, true}) {
                    const QImage Want = Expected(W, H, CW, CH, Nested);
                    const auto Paint = [&](TCanvas &Canvas) {
                        Draw(Canvas, W, H, CW, CH, AsEllipse, Nested, Size);
                    };
                    const auto Where = [&] {
                        return std::to_string(W) + " x " + std::to_string(H) + ", corners " +
                               std::to_string(CW) + " x " + std::to_string(CH) +
                               (AsEllipse ? " (ellipse)" : "") + (Nested ? ", nested" : "");
                    };
                    for (const TKernelSet Set : AllSets) {
                        if (!HasKernels(Set))
                            continue;
                        const TKernelChoice Choice(Set);
                        const QImage Painted =
                            PaintImage(Size.width(), Size.height(), Paint, Ground);
                        ASSERT_EQ(ImageDifference(Painted, Want), "")
                            << Where() << ", " << NameOf(Set) << ":" << Ascii(Painted)
                            << "expected:" << Ascii(Want);
                    }
                    const QImage Filled = PaintVia(TPaintTarget::Pixmap, QImage::Format_RGB32, Size,
                                                   QPoint(), QRegion(), Paint, Ground);
                    ASSERT_EQ(ImageDifference(Filled, Want), "")
                        << Where() << ", QPainter:" << Ascii(Filled) << "expected:" << Ascii(Want);
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, RoundEdgeTest, ::testing::Range(1, MaxSide + 1));

} // namespace
