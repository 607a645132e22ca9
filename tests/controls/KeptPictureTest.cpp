// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientFixtures.h"
#include "GraphicControl_p.h"
#include "ImageDifference.h"
#include "Pixels.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The control as the screen shows it, through its paint event.
QImage Grabbed(QWidget &Widget)
{
    return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A twin of the control with the same settings and size, painted for the first time.
QImage Fresh(const TGradient &Grad)
{
    TGradient Twin;
    Configure(Twin, Orvel::Internal::PropsOf(Grad), Grad.Width(), Grad.Height());
    return Grabbed(Twin);
}

QImage FreshAt(const TGradient &Grad, qreal Ratio)
{
    TGradient Twin;
    Configure(Twin, Orvel::Internal::PropsOf(Grad), Grad.Width(), Grad.Height());
    return RenderAtRatio(Twin, Ratio);
}

// Every kind of writer: palette rebuilds, repaints only, shape and opacity changes, resizes.
const std::function<void(TGradient &)> Changes[] = {
    [](TGradient &G) { G.SetColor1(clRed); },
    [](TGradient &G) { G.SetAngle(120); },
    [](TGradient &G) { G.SetStyle(gtBiLinear); },
    [](TGradient &G) { G.SetBorder1(7); },
    [](TGradient &G) { G.SetShape(gsRoundRect); },
    [](TGradient &G) { G.SetRoundFactor(200); },
    [](TGradient &G) { G.SetFillBackground(true); },
    [](TGradient &G) { G.SetBounds(0, 0, 33, 47); },
    [](TGradient &G) { G.resize(50, 20); },
    [](TGradient &G) { G.SetShape(gsRectangle); },
    [](TGradient &G) { G.SetAngle(90); },
    [](TGradient &G) { G.SetStyle(gtRadial); },
    [](TGradient &G) { G.SetShape(gsCircle); },
};

} // namespace

TEST(KeptPictureTest, RepaintsShowEveryChange)
{
    TGradient Grad;
    Configure(Grad, Plain(gsRectangle, gtLinear, 30, 255), 60, 40);
    EXPECT_FALSE(Orvel::Internal::HasKeptPicture(Grad)) << "nothing is kept before the first paint";
    EXPECT_EQ(
        ImageDifference(Grabbed(Grad), PaintControl(Grad).convertToFormat(QImage::Format_RGB32)),
        "");
    EXPECT_FALSE(Orvel::Internal::HasKeptPicture(Grad))
        << "the first paint goes straight onto the target";
    EXPECT_EQ(ImageDifference(Grabbed(Grad), Fresh(Grad)), "")
        << "the repaint that keeps the picture";
    EXPECT_TRUE(Orvel::Internal::HasKeptPicture(Grad));
    EXPECT_EQ(ImageDifference(Grabbed(Grad), Fresh(Grad)), "") << "a repaint from the kept picture";

    // Each change shows at the paint straight after it, and at the repaint from the picture
    // kept then.
    for (const auto &Change : Changes) {
        Change(Grad);
        EXPECT_EQ(ImageDifference(Grabbed(Grad), Fresh(Grad)), "");
        EXPECT_EQ(ImageDifference(Grabbed(Grad), Fresh(Grad)), "") << "kept";
    }
}

class KeptPictureRatioTest : public ::testing::TestWithParam<qreal> {};

// At any device pixel ratio, each change shows at the next repaint, whether the control kept a
// picture before it or not.
TEST_P(KeptPictureRatioTest, RepaintsShowEveryChange)
{
    const qreal Ratio = GetParam();
    TGradient Grad;
    Configure(Grad, Plain(gsRectangle, gtLinear, 30, 255), 60, 40);
    EXPECT_EQ(ImageDifference(RenderAtRatio(Grad, Ratio), FreshAt(Grad, Ratio)), "");
    for (const auto &Change : Changes) {
        Change(Grad);
        EXPECT_EQ(ImageDifference(RenderAtRatio(Grad, Ratio), FreshAt(Grad, Ratio)), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, KeptPictureRatioTest, ::testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto &Info) {
                             return "Ratio" + std::to_string(static_cast<int>(Info.param * 100));
                         });

struct TKeptCase {
    const char *Name;
    TGradientProps Props;
    bool Kept; // whether the control keeps its picture between repaints
};

void PrintTo(const TKeptCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class KeptPictureKindTest : public ::testing::TestWithParam<TKeptCase> {};

// Straight stripes and rectangular rings are painted straight onto the target; the others keep
// a picture of device size from their second paint on, which a change of ratio (the window
// moved to another screen) replaces before it is shown.
TEST_P(KeptPictureKindTest, KeepsCostlyPicturesAtTheCurrentRatio)
{
    const TKeptCase &Case = GetParam();
    TGradient Grad;
    Configure(Grad, Case.Props, 45, 31);
    EXPECT_EQ(ImageDifference(RenderAtRatio(Grad, 1.0), FreshAt(Grad, 1.0)), "")
        << "the first paint";
    EXPECT_FALSE(Orvel::Internal::HasKeptPicture(Grad));
    for (const qreal Ratio : {1.0, 2.0, 1.5, 1.0, 1.25}) {
        EXPECT_EQ(ImageDifference(RenderAtRatio(Grad, Ratio), FreshAt(Grad, Ratio)), "")
            << "ratio " << Ratio;
        EXPECT_EQ(Orvel::Internal::HasKeptPicture(Grad), Case.Kept);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptPictureKindTest,
    ::testing::Values(TKeptCase{"Stripes0", Plain(gsRectangle, gtLinear, 0, 255), false},
                      TKeptCase{"BiLinear90", Plain(gsSquare, gtBiLinear, 90, 255), false},
                      TKeptCase{"Frames", Plain(gsRectangle, gtRadial, 0, 255), false},
                      TKeptCase{"Slanted135", Plain(gsRectangle, gtLinear, 135, 255), true},
                      TKeptCase{"Circle", Plain(gsCircle, gtRadial, 0, 255), true},
                      TKeptCase{"RoundRect", Plain(gsRoundRect, gtLinear, 0, 255), true}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A device whose pixels the canvas does not write itself (a recording here) gets the picture
// from its first paint on: painting round figures through QPainter costs more than the copy.
// An image whose rows the canvas does not write itself (24 bits a pixel) is painted from a
// kept picture at once.
TEST(KeptPictureTest, OtherDevicesGetTheKeptPictureFromTheFirstPaint)
{
    TGradient Grad;
    Configure(Grad, Plain(gsCircle, gtRadial, 0, 255), 30, 20);
    QImage Target(30, 20, QImage::Format_RGB888);
    Target.fill(Qt::white);
    Grad.render(&Target);
    EXPECT_TRUE(Orvel::Internal::HasKeptPicture(Grad));
    EXPECT_EQ(PixelRGB(Target, 15, 10), PixelRGB(Fresh(Grad), 15, 10));
}

// A recording is a vector device: it takes the figures, never a picture of them, and leaves the
// picture kept for the screen as it was.
TEST(KeptPictureTest, RecordingsGetTheFiguresAndLeaveTheKeptPicture)
{
    TGradient Grad;
    Configure(Grad, Plain(gsCircle, gtRadial, 0, 255), 30, 20);
    QPicture First;
    Grad.render(&First);
    EXPECT_FALSE(Orvel::Internal::HasKeptPicture(Grad));
    Grabbed(Grad);
    Grabbed(Grad);
    ASSERT_TRUE(Orvel::Internal::HasKeptPicture(Grad));
    QPicture Recording;
    Grad.render(&Recording);
    EXPECT_TRUE(Orvel::Internal::HasKeptPicture(Grad));
    for (const QPicture *Picture : {&First, &Recording}) {
        QImage Played(30, 20, QImage::Format_RGB32);
        Played.fill(Qt::white);
        QPainter(&Played).drawPicture(0, 0, *Picture);
        EXPECT_EQ(PixelRGB(Played, 15, 10), PixelRGB(Fresh(Grad), 15, 10));
    }
}

TEST(KeptPictureTest, SystemColourChangesShowAtTheNextRepaint)
{
    const QPalette Saved = QApplication::palette();
    TGradient Grad;
    Configure(Grad, Plain(), 20, 20);
    Grad.SetColor1(clBtnFace);
    Grad.SetColor2(clBtnFace);
    Grabbed(Grad);
    QPalette Changed = Saved;
    Changed.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(Changed);
    QApplication::processEvents();
    EXPECT_EQ(PixelRGB(Grabbed(Grad), 5, 5), 0x0A141Eu);
    QApplication::setPalette(Saved);
    QApplication::processEvents();
    EXPECT_EQ(ImageDifference(Grabbed(Grad), Fresh(Grad)), "");
}

TEST(KeptPictureTest, UnpaintedPixelsShowWhatLiesBehind)
{
    QWidget Parent;
    Parent.resize(40, 30);
    Parent.setAutoFillBackground(true);
    QPalette Background = Parent.palette();
    Background.setColor(QPalette::Window, QColor(0, 200, 0));
    Parent.setPalette(Background);
    auto *Grad = new TGradient(&Parent);
    Configure(*Grad, Plain(gsCircle), 40, 30);
    for (int Pass = 0; Pass < 2; ++Pass) {
        const QImage Picture = Grabbed(Parent);
        EXPECT_EQ(PixelRGB(Picture, 1, 1), 0x00C800u) << "corner beside the circle";
        EXPECT_EQ(PixelRGB(Picture, 20, 15), 0u) << "centre in Color2";
    }
}

TEST(KeptPictureTest, HidingFreesThePictureAndHugeControlsPaintUnkept)
{
    TGradient Grad;
    Grad.SetShape(gsEllipse);
    Grad.show();
    Grabbed(Grad);
    Grabbed(Grad);
    EXPECT_TRUE(Orvel::Internal::HasKeptPicture(Grad));
    Grad.hide();
    EXPECT_FALSE(Orvel::Internal::HasKeptPicture(Grad));

    TGradient Huge;
    Configure(Huge, Plain(), 5000, 5000);
    QImage Corner(10, 10, QImage::Format_RGB32);
    Huge.render(&Corner, QPoint(), QRegion(0, 0, 10, 10));
    EXPECT_FALSE(Orvel::Internal::HasKeptPicture(Huge));
    EXPECT_EQ(PixelRGB(Corner, 0, 0), 0u) << "the top of the stripes, in Color2";
}

namespace {

// The part Region of Control, rendered at Ratio into an image of that part's device size.
QImage RenderPart(TGradient &Control, const QRect &Region, qreal Ratio)
{
    QImage Image(static_cast<int>(std::ceil(Region.width() * Ratio)),
                 static_cast<int>(std::ceil(Region.height() * Ratio)), QImage::Format_RGB32);
    Image.fill(Qt::gray);
    Image.setDevicePixelRatio(Ratio);
    Control.render(&Image, QPoint(), QRegion(Region));
    Image.setDevicePixelRatio(1);
    return Image;
}

} // namespace

// A small repaint of a control much larger than it (a window over part of it) paints what it
// shows and keeps no picture, since making one paints all of it; a repaint of a large enough
// part of it keeps one as before, and small repaints copy from that. Every repaint shows what
// the first paint of a control of the same settings shows.
TEST(KeptPictureTest, ASmallRepaintOfALargeControlKeepsNoPicture)
{
    const auto Setup = [](TGradient &Grad) {
        Configure(Grad, Plain(gsCircle, gtRadial, 0, 255), 1100, 1100);
    };
    for (const qreal Ratio : {1.0, 1.5}) {
        TGradient Large;
        Setup(Large);
        const auto Shows = [&](const QRect &Region) {
            TGradient Twin;
            Setup(Twin);
            return ImageDifference(RenderPart(Large, Region, Ratio),
                                   RenderPart(Twin, Region, Ratio));
        };
        // The whole control asked for, onto a target that takes a small part of it.
        for (int Repaint = 0; Repaint < 3; ++Repaint) {
            QImage Corner(24, 24, QImage::Format_RGB32);
            Corner.setDevicePixelRatio(Ratio);
            Large.render(&Corner);
            EXPECT_FALSE(Orvel::Internal::HasKeptPicture(Large))
                << "ratio " << Ratio << ", whole repaint " << Repaint;
        }
        const QRect Small(300, 500, 24, 24);
        for (int Repaint = 0; Repaint < 3; ++Repaint) {
            EXPECT_EQ(Shows(Small), "") << "ratio " << Ratio << ", small repaint " << Repaint;
            EXPECT_FALSE(Orvel::Internal::HasKeptPicture(Large))
                << "ratio " << Ratio << ", small repaint " << Repaint;
        }
        const QRect Part(0, 0, 400, 400);
        for (int Repaint = 0; Repaint < 2; ++Repaint)
            EXPECT_EQ(Shows(Part), "") << "ratio " << Ratio << ", large part " << Repaint;
        EXPECT_TRUE(Orvel::Internal::HasKeptPicture(Large)) << "ratio " << Ratio;
        EXPECT_EQ(Shows(Small), "") << "ratio " << Ratio << ", copied";
    }
}
