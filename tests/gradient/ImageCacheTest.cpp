#include "GradientFixtures.h"
#include "Pixels.h"

#include <QApplication>
#include <QPainter>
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
    Configure(Twin, Grad.Props(), Grad.Width(), Grad.Height());
    return Grabbed(Twin);
}

} // namespace

TEST(ImageCacheTest, RepaintsShowEveryChange)
{
    TGradient Grad;
    Configure(Grad, Plain(gsRectangle, gtLinear, 30, 255), 60, 40);
    EXPECT_FALSE(Grad.HasCachedImage()) << "nothing is cached before the first paint";
    EXPECT_EQ(Grabbed(Grad), PaintControl(Grad).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(Grad.HasCachedImage());
    EXPECT_EQ(Grabbed(Grad), Fresh(Grad)) << "a repaint from the image";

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
    };
    for (const auto &Change : Changes) {
        Change(Grad);
        EXPECT_EQ(Grabbed(Grad), Fresh(Grad));
    }
}

TEST(ImageCacheTest, SystemColourChangesShowAtTheNextRepaint)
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
    EXPECT_EQ(Grabbed(Grad), Fresh(Grad));
}

TEST(ImageCacheTest, UnpaintedPixelsShowWhatLiesBehind)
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

TEST(ImageCacheTest, HidingFreesTheImageAndHugeControlsPaintUncached)
{
    TGradient Grad;
    Grad.show();
    Grabbed(Grad);
    EXPECT_TRUE(Grad.HasCachedImage());
    Grad.hide();
    EXPECT_FALSE(Grad.HasCachedImage());

    TGradient Huge;
    Configure(Huge, Plain(), 5000, 5000);
    QImage Corner(10, 10, QImage::Format_RGB32);
    Huge.render(&Corner, QPoint(), QRegion(0, 0, 10, 10));
    EXPECT_FALSE(Huge.HasCachedImage());
    EXPECT_EQ(PixelRGB(Corner, 0, 0), 0u) << "the top of the stripes, in Color2";
}
