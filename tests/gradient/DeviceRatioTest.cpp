// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientFixtures.h"
#include "Pixels.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr QRgb Backdrop = qRgb(1, 2, 3);

// One band met along a line: its colour and how many pixels it takes there.
struct TRun {
    QRgb Colour;
    int Length;
};

std::vector<TRun> RunsAlongRow(const QImage &Image, int Y)
{
    std::vector<TRun> Runs;
    for (int X = 0; X < Image.width(); ++X) {
        const QRgb P = Image.pixel(X, Y);
        if (!Runs.empty() && Runs.back().Colour == P)
            ++Runs.back().Length;
        else
            Runs.push_back({P, 1});
    }
    return Runs;
}

std::string Describe(const std::vector<TRun> &Runs)
{
    std::string Text;
    for (const TRun &R : Runs)
        Text += std::to_string(qRed(R.Colour)) + "x" + std::to_string(R.Length) + " ";
    return Text;
}

// The 2 x 2 blocks of device pixels, at even places, that are not of one colour.
int MixedBlocks(const QImage &Image)
{
    int Mixed = 0;
    for (int Y = 0; Y + 1 < Image.height(); Y += 2)
        for (int X = 0; X + 1 < Image.width(); X += 2) {
            const QRgb P = Image.pixel(X, Y);
            Mixed += Image.pixel(X + 1, Y) != P || Image.pixel(X, Y + 1) != P ||
                     Image.pixel(X + 1, Y + 1) != P;
        }
    return Mixed;
}

struct TLookCase {
    const char *Name;
    TGradientProps Props;
    int Width, Height;
};

void PrintTo(const TLookCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

// Grey bands of a few pixels each, so that every band crosses the middle row at ratio 1 too,
// and band widths vary by one pixel.
TGradientProps Greys(TGrdShapeType Shape, TGradientType Style, int Angle)
{
    TGradientProps P = Plain(Shape, Style, Angle, 24);
    P.Color1 = Grey(250);
    P.Color2 = Grey(10);
    return P;
}

const TLookCase Looks[] = {
    {"Stripes90", Greys(gsRectangle, gtLinear, 90), 97, 31},
    {"BiLinear0", Greys(gsRectangle, gtBiLinear, 0), 23, 87},
    {"Slanted30", Greys(gsRectangle, gtLinear, 30), 90, 41},
    {"Slanted135", Greys(gsSquare, gtBiLinear, 135), 61, 61},
    {"Frames", Greys(gsRectangle, gtRadial, 0), 70, 51},
    {"Circle", Greys(gsCircle, gtRadial, 0), 75, 75},
    {"Ellipse", Greys(gsEllipse, gtRadial, 0), 91, 53},
    {"RoundRect", Greys(gsRoundRect, gtRadial, 0), 88, 60},
};

class DeviceRatioTest : public ::testing::TestWithParam<TLookCase> {
protected:
    QImage At(qreal Ratio)
    {
        TGradient Grad;
        const TLookCase &Case = GetParam();
        Configure(Grad, Case.Props, Case.Width, Case.Height);
        return RenderAtRatio(Grad, Ratio, Backdrop);
    }
};

} // namespace

// At twice the pixels the gradient is the same: along the middle row the same bands in the same
// order, each twice as wide to within one device pixel.
TEST_P(DeviceRatioTest, BandsAtTwiceTheRatioAreTheSameBandsTwiceAsWide)
{
    const QImage Single = At(1);
    const QImage Double = At(2);
    ASSERT_EQ(Double.size(), Single.size() * 2);
    const int Middle = Single.height() / 2;
    const std::vector<TRun> Logical = RunsAlongRow(Single, Middle);
    const std::vector<TRun> Device = RunsAlongRow(Double, Middle * 2);
    ASSERT_EQ(Device.size(), Logical.size())
        << "1x: " << Describe(Logical) << "\n2x: " << Describe(Device);
    for (std::size_t I = 0; I < Logical.size(); ++I) {
        EXPECT_EQ(Device[I].Colour, Logical[I].Colour) << "band " << I;
        EXPECT_NEAR(Device[I].Length, 2 * Logical[I].Length, 1)
            << "band " << I << "\n1x: " << Describe(Logical) << "\n2x: " << Describe(Device);
    }
}

// Round outlines and slanted edges are stepped at device pixels, not in blocks of four; edges
// along the axes land exactly on twice their logical places, so there every block is whole.
TEST_P(DeviceRatioTest, OutlinesAreSteppedAtDevicePixels)
{
    const TLookCase &Case = GetParam();
    const bool Curved = Case.Props.Shape >= gsRoundRect ||
                        (Case.Props.Style != gtRadial && Case.Props.Angle % 90 != 0);
    EXPECT_EQ(MixedBlocks(At(2)) > 0, Curved);
}

// At ratios that are not whole numbers an opaque control still covers every device pixel, each
// in the colour of one band, and the bands meet without a gap or a seam: along the middle row
// they come in the order of ratio 1, none missing, none repeated.
TEST_P(DeviceRatioTest, FractionalRatiosLeaveNoGapAndNoSeam)
{
    TLookCase Case = GetParam();
    Case.Props.FillBackground = true;
    TGradient Grad;
    Configure(Grad, Case.Props, Case.Width, Case.Height);
    const std::vector<TRun> Logical =
        RunsAlongRow(RenderAtRatio(Grad, 1, Backdrop), Case.Height / 2);
    std::vector<QRgb> Colours;
    for (const TRun &R : Logical)
        Colours.push_back(R.Colour);
    for (const qreal Ratio : {1.25, 1.5}) {
        const QImage Image = RenderAtRatio(Grad, Ratio, Backdrop);
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                ASSERT_NE(Image.pixel(X, Y), Backdrop) << Ratio << ": " << X << "," << Y;
        // The row through the same place of the control.
        const int Row = static_cast<int>((Case.Height / 2 + 0.5) * Ratio);
        std::vector<QRgb> Seen;
        for (const TRun &R : RunsAlongRow(Image, Row))
            Seen.push_back(R.Colour);
        EXPECT_EQ(Seen, Colours) << "ratio " << Ratio << "\n1x: " << Describe(Logical)
                                 << "\nnow: " << Describe(RunsAlongRow(Image, Row));
    }
}

// A pixmap is painted through QPainter's own fills, an image row by row; both get the same
// device pixels.
TEST_P(DeviceRatioTest, PixmapsAndImagesGetTheSamePixels)
{
    TGradient Grad;
    const TLookCase &Case = GetParam();
    Configure(Grad, Case.Props, Case.Width, Case.Height);
    for (const qreal Ratio : {2.0, 1.5}) {
        const QImage Image = RenderAtRatio(Grad, Ratio, Backdrop);
        QPixmap Pixmap(Image.size());
        Pixmap.fill(QColor(Backdrop));
        Pixmap.setDevicePixelRatio(Ratio);
        Grad.render(&Pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
        QImage Painted = Pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        Painted.setDevicePixelRatio(1);
        EXPECT_EQ(Painted, Image) << "ratio " << Ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, DeviceRatioTest, ::testing::ValuesIn(Looks),
                         [](const auto &Info) { return std::string(Info.param.Name); });
