#include "GradientFixtures.h"
#include "GraphicControl_p.h"
#include "Pixels.h"

#include <QImage>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using Orvel::Internal::HasCachedImage;

namespace {

constexpr QRgb Backdrop = qRgb(0, 200, 0);

struct TLook {
    const char *Name;
    TGradientProps Props;
    int Width, Height;
    bool Kept; // whether the control keeps a picture of it between repaints
};

TGradientProps Filled(TGradientProps P)
{
    P.FillBackground = true;
    return P;
}

const TLook Looks[] = {
    {"Circle256", Plain(gsCircle, gtRadial, 0, 255), 256, 256, true},
    {"Slanted30", Plain(gsRectangle, gtLinear, 30, 255), 97, 61, true},
    {"Slanted135", Plain(gsSquare, gtBiLinear, 135, 60), 61, 61, true},
    {"RoundRect", Plain(gsRoundRect, gtRadial, 0, 255), 90, 53, true},
    {"EllipseFilled", Filled(Plain(gsEllipse, gtLinear, 60, 255)), 75, 44, true},
    {"Stripes90", Plain(gsRectangle, gtLinear, 90, 255), 45, 31, false},
};

struct TPlaceCase {
    TLook Look;
    QPoint Place;
    qreal Ratio;
};

void PrintTo(const TPlaceCase &Case, std::ostream *Out)
{
    *Out << Case.Look.Name << " at " << Case.Place.x() << "," << Case.Place.y() << " ratio "
         << Case.Ratio;
}

int DifferentPixels(const QImage &A, const QImage &B)
{
    if (A.size() != B.size())
        return -1;
    int Count = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            Count += A.pixel(X, Y) != B.pixel(X, Y);
    return Count;
}

// A parent with a plain background, the control inside it at the case's place, and room on
// every side.
class RepaintPlacesTest : public ::testing::TestWithParam<TPlaceCase> {
protected:
    RepaintPlacesTest()
    {
        const TPlaceCase &Case = GetParam();
        Parent.setAutoFillBackground(true);
        QPalette Background = Parent.palette();
        Background.setColor(QPalette::Window, QColor(Backdrop));
        Parent.setPalette(Background);
        Configure(*Grad, Case.Look.Props, Case.Look.Width, Case.Look.Height);
        Grad->SetBounds(Case.Place.x(), Case.Place.y(), Case.Look.Width, Case.Look.Height);
        Parent.resize(Case.Look.Width + 20, Case.Look.Height + 20);
    }

    QImage Render() { return RenderAtRatio(Parent, GetParam().Ratio); }

    // The device pixels of the control's place: its corner snapped to the nearest pixel once,
    // its sides as long as the ratio makes them.
    QRect DeviceBounds() const
    {
        const qreal Ratio = GetParam().Ratio;
        const auto Snap = [](qreal V) { return static_cast<int>(std::floor(V + 0.5)); };
        return {Snap(Grad->x() * Ratio), Snap(Grad->y() * Ratio), Snap(Grad->width() * Ratio),
                Snap(Grad->height() * Ratio)};
    }

    QWidget Parent;
    TGradient *Grad = new TGradient(&Parent);
};

} // namespace

// The first repaint after a change paints straight into the target, the second keeps a picture
// and copies it, the third only copies: all three show the same pixels, wherever the control
// sits and whatever the ratio, and nothing outside the control's device pixels changes.
TEST_P(RepaintPlacesTest, EveryRepaintShowsTheSamePixels)
{
    const QImage Direct = Render();
    const QImage Kept = Render();
    EXPECT_EQ(HasCachedImage(*Grad), GetParam().Look.Kept);
    const QImage Copied = Render();
    EXPECT_EQ(DifferentPixels(Direct, Kept), 0) << "direct and kept";
    EXPECT_EQ(DifferentPixels(Kept, Copied), 0) << "kept and copied";

    const QRect Inside = DeviceBounds();
    int Outside = 0;
    for (int Y = 0; Y < Direct.height(); ++Y)
        for (int X = 0; X < Direct.width(); ++X)
            Outside += !Inside.contains(X, Y) && Direct.pixel(X, Y) != Backdrop;
    EXPECT_EQ(Outside, 0) << "pixels painted outside " << Inside.x() << "," << Inside.y() << " "
                          << Inside.width() << "x" << Inside.height();

    // After a change the three agree again.
    Grad->SetColor1(clYellow);
    const QImage Changed = Render();
    EXPECT_NE(DifferentPixels(Changed, Copied), 0);
    EXPECT_EQ(DifferentPixels(Changed, Render()), 0) << "changed: direct and kept";
    EXPECT_EQ(DifferentPixels(Changed, Render()), 0) << "changed: kept and copied";
}

std::vector<TPlaceCase> PlaceCases()
{
    std::vector<TPlaceCase> Cases;
    for (const TLook &Look : Looks)
        for (const QPoint Place : {QPoint(3, 5), QPoint(7, 2)})
            for (const qreal Ratio : {1.0, 1.25, 1.5, 2.0})
                Cases.push_back({Look, Place, Ratio});
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(Places, RepaintPlacesTest, ::testing::ValuesIn(PlaceCases()),
                         [](const auto &Info) {
                             const TPlaceCase &C = Info.param;
                             return std::string(C.Look.Name) + "_At" + std::to_string(C.Place.x()) +
                                    std::to_string(C.Place.y()) + "_Ratio" +
                                    std::to_string(static_cast<int>(C.Ratio * 100));
                         });
