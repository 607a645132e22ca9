// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientFixtures.h"
#include "GraphicControl_p.h"
#include "ImageDifference.h"
#include "Pixels.h"
#include "Repaints.h"

#include <QImage>
#include <QWidget>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using Orvel::Internal::HasKeptPicture;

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

// A parent with a plain background and a control of these settings within Bounds.
template <typename TControl = TGradient> struct TScene {
    TScene(const TGradientProps &Props, QRect Bounds)
    {
        Parent.setAutoFillBackground(true);
        QPalette Background = Parent.palette();
        Background.setColor(QPalette::Window, QColor(Backdrop));
        Parent.setPalette(Background);
        Parent.resize(Bounds.right() + 15, Bounds.bottom() + 15);
        Configure(*Grad, Props, Bounds.width(), Bounds.height());
        Grad->SetBounds(Bounds.x(), Bounds.y(), Bounds.width(), Bounds.height());
    }

    QImage At(qreal Ratio) { return RenderAtRatio(Parent, Ratio); }

    QWidget Parent;
    TControl *Grad = new TControl(&Parent);
};

class RepaintPlacesTest : public ::testing::TestWithParam<TPlaceCase> {
protected:
    QImage Render() { return Scene.At(GetParam().Ratio); }

    // The device pixels of the control's place: its corner snapped to the nearest pixel once,
    // its sides as long as the ratio makes them.
    QRect DeviceBounds() const
    {
        const qreal Ratio = GetParam().Ratio;
        const auto Snap = [](qreal V) { return static_cast<int>(std::floor(V + 0.5)); };
        const TGradient &Grad = *Scene.Grad;
        return {Snap(Grad.x() * Ratio), Snap(Grad.y() * Ratio), Snap(Grad.width() * Ratio),
                Snap(Grad.height() * Ratio)};
    }

    TScene<> Scene{GetParam().Look.Props,
                   QRect(GetParam().Place, QSize(GetParam().Look.Width, GetParam().Look.Height))};
    TGradient *Grad = Scene.Grad;
};

} // namespace

// The first repaint after a change paints straight into the target, the second keeps a picture
// and copies it, the third only copies: all three show the same pixels, wherever the control
// sits and whatever the ratio, and nothing outside the control's device pixels changes.
TEST_P(RepaintPlacesTest, EveryRepaintShowsTheSamePixels)
{
    QImage Direct;
    EXPECT_EQ(ThreeRepaintsDiffer([this] { return Render(); }, Direct), "");
    EXPECT_EQ(HasKeptPicture(*Grad), GetParam().Look.Kept);

    const QRect Inside = DeviceBounds();
    EXPECT_EQ(PixelsOutside(Direct, Inside, Backdrop), 0)
        << "pixels painted outside " << Inside.x() << "," << Inside.y() << " " << Inside.width()
        << "x" << Inside.height();

    // After a change the three agree again.
    Grad->SetColor1(clYellow);
    QImage Changed;
    EXPECT_EQ(ThreeRepaintsDiffer([this] { return Render(); }, Changed), "") << "changed";
    EXPECT_NE(ImageDifference(Changed, Direct), "");
}

namespace {

// Counts the paints that make pixels, as opposed to the repaints copied from a kept picture.
class TCountingGradient : public TGradient {
public:
    using TGradient::TGradient;
    int Paints = 0;

protected:
    void Paint() override
    {
        ++Paints;
        TGradient::Paint();
    }
};

struct TMoveCase {
    const char *Name;
    std::function<void(TGradient &, QPoint)> Move;
};

void PrintTo(const TMoveCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class RepaintMoveTest : public ::testing::TestWithParam<TMoveCase> {};

} // namespace

// A move changes no pixel of the picture: the repaint after it copies the kept picture to the
// new place, with the pixels a first paint there gives. A repaint at another ratio (the window
// moved onto another screen) paints the picture again, and so does a change made straight after
// the move.
TEST_P(RepaintMoveTest, AMoveKeepsThePictureAndAnotherRatioReplacesIt)
{
    const TGradientProps Props = Plain(gsCircle, gtRadial, 0, 255);
    TScene<TCountingGradient> Scene(Props, QRect(3, 5, 101, 90));
    Scene.Parent.resize(140, 120);
    Scene.At(1.25);
    Scene.At(1.25);
    ASSERT_TRUE(HasKeptPicture(*Scene.Grad));
    const int Painted = Scene.Grad->Paints;

    GetParam().Move(*Scene.Grad, QPoint(7, 2));
    ASSERT_EQ(Scene.Grad->pos(), QPoint(7, 2));
    const QImage Moved = Scene.At(1.25);
    EXPECT_EQ(Scene.Grad->Paints, Painted) << "the move repainted the picture";
    TScene There(Props, QRect(7, 2, 101, 90));
    There.Parent.resize(140, 120);
    EXPECT_EQ(ImageDifference(Moved, There.At(1.25)), "");

    const QImage Other = Scene.At(2);
    EXPECT_GT(Scene.Grad->Paints, Painted) << "the picture of ratio 1.25 was copied at 2";
    EXPECT_EQ(ImageDifference(Other, There.At(2)), "");

    GetParam().Move(*Scene.Grad, QPoint(3, 5));
    Scene.Grad->SetColor1(clYellow);
    There.Grad->SetBounds(3, 5, 101, 90);
    There.Grad->SetColor1(clYellow);
    EXPECT_EQ(ImageDifference(Scene.At(2), There.At(2)), "") << "a change after a move";
}

INSTANTIATE_TEST_SUITE_P(Movers, RepaintMoveTest,
                         ::testing::Values(TMoveCase{"SetBounds",
                                                     [](TGradient &G, QPoint To) {
                                                         G.SetBounds(To.x(), To.y(), G.Width(),
                                                                     G.Height());
                                                     }},
                                           TMoveCase{"QtMove",
                                                     [](TGradient &G, QPoint To) { G.move(To); }}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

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

namespace {

class RepaintShapeChangeTest : public ::testing::TestWithParam<qreal> {};

} // namespace

// A picture kept again in the image of an earlier one that covered more: the earlier picture's
// pixels that the new one leaves unpainted show the backdrop at the repaint that keeps it and
// at every copy after, as a control that never showed the earlier picture shows it.
TEST_P(RepaintShapeChangeTest, ThePictureKeptAgainShowsNothingOfTheOneBefore)
{
    const qreal Ratio = GetParam();
    const QRect Bounds(3, 5, 90, 53);
    TScene Scene(Plain(gsRoundRect, gtRadial, 0, 255), Bounds);
    for (int Repaint = 0; Repaint < 3; ++Repaint)
        Scene.At(Ratio);
    ASSERT_TRUE(HasKeptPicture(*Scene.Grad));

    Scene.Grad->SetShape(gsCircle);
    TScene Fresh(Plain(gsCircle, gtRadial, 0, 255), Bounds);
    const QImage Expected = Fresh.At(Ratio);
    QImage Direct;
    EXPECT_EQ(ThreeRepaintsDiffer([&] { return Scene.At(Ratio); }, Direct), "");
    EXPECT_EQ(ImageDifference(Direct, Expected), "") << "direct";
}

// The same, and then a repaint onto a device whose pixels the canvas does not write itself,
// which takes the whole kept picture and not only its painted rows: the pixels the earlier
// picture left in it show nowhere there either.
TEST_P(RepaintShapeChangeTest, AnotherDeviceShowsNothingOfThePictureBefore)
{
    const qreal Ratio = GetParam();
    const QRect Bounds(3, 5, 90, 53);
    TScene Scene(Plain(gsRoundRect, gtRadial, 0, 255), Bounds);
    // Each shape shown, kept and copied at this ratio.
    for (const TGrdShapeType Shape : {gsRoundRect, gsCircle}) {
        Scene.Grad->SetShape(Shape);
        for (int Repaint = 0; Repaint < 3; ++Repaint)
            Scene.At(Ratio);
    }
    ASSERT_TRUE(HasKeptPicture(*Scene.Grad));

    // 24-bit pixels, which only QPainter writes.
    const auto Other = [Ratio](QWidget &Parent) {
        QImage Image(static_cast<int>(std::floor(Parent.width() * Ratio + 0.5)),
                     static_cast<int>(std::floor(Parent.height() * Ratio + 0.5)),
                     QImage::Format_RGB888);
        Image.fill(Qt::black);
        Image.setDevicePixelRatio(Ratio);
        Parent.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
        Image.setDevicePixelRatio(1);
        return Image;
    };
    // A control shown first there paints its whole picture on its own.
    TScene Fresh(Plain(gsCircle, gtRadial, 0, 255), Bounds);
    const QImage Expected = Other(Fresh.Parent);
    EXPECT_EQ(ImageDifference(Other(Scene.Parent), Expected), "") << "taken whole";
    EXPECT_EQ(ImageDifference(Scene.At(Ratio), Fresh.At(Ratio)), "") << "copied after";
}

INSTANTIATE_TEST_SUITE_P(Ratios, RepaintShapeChangeTest, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto &Info) {
                             return "Ratio" + std::to_string(static_cast<int>(Info.param * 100));
                         });

namespace {

struct TRegionCase {
    TLook Look;
    QPoint Place;
    qreal Ratio;
};

void PrintTo(const TRegionCase &Case, std::ostream *Out)
{
    *Out << Case.Look.Name << " at " << Case.Place.x() << "," << Case.Place.y() << " ratio "
         << Case.Ratio;
}

class RepaintRegionTest : public ::testing::TestWithParam<TRegionCase> {};

} // namespace

// A repaint of part of the window: Qt maps the region to device pixels its own way and clips
// to them. Every device pixel of that clip shows what a whole repaint shows there, at the
// repaint that paints straight onto the target, the one that keeps a picture and the copies
// after; and nothing outside it changes.
TEST_P(RepaintRegionTest, EveryDevicePixelOfQtsClipIsPainted)
{
    const TRegionCase &Case = GetParam();
    const qreal Ratio = Case.Ratio;
    const QRect Bounds(Case.Place, QSize(Case.Look.Width, Case.Look.Height));
    constexpr QRgb Guard = qRgb(0x13, 0x57, 0x9B);
    for (const QRect Part : {QRect(19, 9, 30, 30), QRect(1, 1, 7, 5), QRect(5, 3, 11, 13)}) {
        TScene Scene(Case.Look.Props, Bounds);
        const QImage Whole = Scene.At(Ratio);
        Scene.Grad->Invalidate();
        const QRect Region = Part.translated(Bounds.topLeft()) & Bounds;
        const QRect Clip = QTransform::fromScale(Ratio, Ratio).map(QRegion(Region)).boundingRect();
        for (int Repaint = 0; Repaint < 3; ++Repaint) {
            QImage Image(Whole.size(), QImage::Format_RGB32);
            Image.fill(Guard);
            Image.setDevicePixelRatio(Ratio);
            // The region lands where it lies in the window.
            Scene.Parent.render(&Image, Region.topLeft(), QRegion(Region), QWidget::DrawChildren);
            Image.setDevicePixelRatio(1);
            int Wrong = 0;
            QPoint First(-1, -1);
            for (int Y = 0; Y < Image.height(); ++Y)
                for (int X = 0; X < Image.width(); ++X) {
                    const QRgb Expected = Clip.contains(X, Y) ? Whole.pixel(X, Y) : Guard;
                    if (Image.pixel(X, Y) != Expected && Wrong++ == 0)
                        First = QPoint(X, Y);
                }
            EXPECT_EQ(Wrong, 0) << "repaint " << Repaint << " of " << Region.x() << ","
                                << Region.y() << " " << Region.width() << "x" << Region.height()
                                << ", first at device " << First.x() << "," << First.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, RepaintRegionTest, ::testing::ValuesIn([] {
                             std::vector<TRegionCase> Cases;
                             for (const TLook &Look : Looks)
                                 for (const QPoint Place : {QPoint(1, 1), QPoint(3, 5)})
                                     for (const qreal Ratio : {1.25, 1.5, 1.75, 2.5})
                                         Cases.push_back({Look, Place, Ratio});
                             return Cases;
                         }()),
                         [](const auto &Info) {
                             const TRegionCase &C = Info.param;
                             return std::string(C.Look.Name) + "_At" + std::to_string(C.Place.x()) +
                                    std::to_string(C.Place.y()) + "_Ratio" +
                                    std::to_string(static_cast<int>(C.Ratio * 100));
                         });
