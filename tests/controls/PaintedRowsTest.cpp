// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "PaintedRows.h"
#include "QtCanvas.h"
#include "SolidRows.h"
#include "raster/DeviceMap.h"
#include "raster/RasterBatch.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace Orvel::Internal;

namespace {

constexpr QRgb Background = qRgb(1, 2, 3);
constexpr int Width = 30, Height = 20;

struct TCase {
    std::string Name;
    std::function<void(TCanvas &)> Draw;
    bool Kept; // whether the record holds after the paint
    qreal Ratio = 1;
    friend std::ostream &operator<<(std::ostream &Out, const TCase &C)
    {
        return Out << C.Name << " at ratio " << C.Ratio;
    }
};

void Solid(TCanvas &Canvas, TColor Color)
{
    Canvas.SetPenStyle(psClear);
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(Color);
}

void NestedRounds(TCanvas &Canvas)
{
    for (int I = 0; I < 8; ++I) {
        Solid(Canvas, I % 2 == 0 ? clRed : clBlue);
        Canvas.Ellipse(I, I, Width - I, Height - I);
    }
}

class PaintedRowsTest : public testing::TestWithParam<TCase> {};

// A record that holds says exactly which pixels the paint changed: every pixel inside a run is
// an opaque one the paint wrote, and is in the picture copied as the paint went; every pixel
// outside is as it was. One that is lost says nothing, and must be lost whenever the paint wrote
// what it cannot describe.
TEST_P(PaintedRowsTest, HoldsExactlyThePixelsWrittenOrIsLost)
{
    const TCase &C = GetParam();
    QImage Image(48, 48, QImage::Format_RGB32);
    Image.fill(Background);
    QPainter Painter(&Image);
    Painter.translate(3, 5);
    Painter.scale(C.Ratio, C.Ratio);
    const QRect Logical(0, 0, Width, Height);
    const QRect Area = TDeviceMap::Of(Painter.deviceTransform())->Rect(Logical);
    TPaintedRows Painted(Area);
    constexpr QRgb Unset = qRgb(7, 8, 9);
    QImage Picture(Area.size(), QImage::Format_ARGB32_Premultiplied);
    Picture.fill(Unset);
    {
        TQtCanvas Canvas(Painter, Logical);
        ASSERT_TRUE(Canvas.RecordPainted(Painted));
        Painted.CopyInto(Picture.bits(), Picture.bytesPerLine(), Image.constBits(),
                         Image.bytesPerLine());
        C.Draw(Canvas);
    }
    ASSERT_EQ(!Painted.Lost(), C.Kept);
    if (Painted.Lost())
        return;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            bool Inside = false;
            if (Area.contains(X, Y)) {
                const TSpan Run = Painted.Runs()[static_cast<std::size_t>(Y - Area.top())];
                Inside = X - Area.left() >= Run.Left && X - Area.left() < Run.Right;
            }
            ASSERT_EQ(Image.pixel(X, Y) != Background, Inside) << X << ", " << Y;
            if (Area.contains(X, Y)) {
                ASSERT_EQ(Picture.pixel(X - Area.left(), Y - Area.top()),
                          Inside ? Image.pixel(X, Y) : Unset)
                    << X << ", " << Y;
            }
        }
}

const QImage &Pattern()
{
    static const QImage Image = [] {
        QImage P(2, 2, QImage::Format_RGB32);
        P.fill(Qt::green);
        return P;
    }();
    return Image;
}

const std::array Cases = {
    TCase{"NestedRounds", NestedRounds, true},
    TCase{"NestedRounds", NestedRounds, true, 2},
    TCase{"NestedRounds", NestedRounds, true, 1.5},
    TCase{"RoundWithRing",
          [](TCanvas &Canvas) {
              Canvas.SetPenColor(clRed);
              Canvas.SetPenWidth(3);
              Canvas.SetBrushColor(clBlue);
              Canvas.RoundRect(2, 1, 25, 18, 9, 7);
          },
          true},
    TCase{"BoxesSideBySide",
          [](TCanvas &Canvas) {
              Solid(Canvas, clRed);
              Canvas.FillRect({0, 0, 10, 12});
              Solid(Canvas, clBlue);
              Canvas.FillRect({10, 4, 20, 20});
          },
          true},
    TCase{"BoxBeyondTheArea",
          [](TCanvas &Canvas) {
              Solid(Canvas, clRed);
              Canvas.FillRect({-5, -5, 40, 8});
          },
          true},
    TCase{"BoxesApart",
          [](TCanvas &Canvas) {
              Solid(Canvas, clRed);
              Canvas.FillRect({0, 0, 5, 20});
              Canvas.FillRect({8, 3, 12, 4});
          },
          false},
    TCase{"BoxesApartInTwoPaints",
          [](TCanvas &Canvas) {
              Solid(Canvas, clRed);
              Canvas.FillRect({0, 0, 5, 20});
              static_cast<TQtCanvas &>(Canvas).Flush();
              Canvas.FillRect({8, 3, 12, 4});
          },
          false},
    TCase{"Polygon",
          [](TCanvas &Canvas) {
              Solid(Canvas, clRed);
              const std::array<TPoint, 3> Points{{{0, 0}, {20, 2}, {4, 15}}};
              Canvas.Polygon(Points);
          },
          false},
    TCase{"Pattern",
          [](TCanvas &Canvas) {
              Solid(Canvas, clRed);
              Canvas.SetBrushBitmap(&Pattern());
              Canvas.FillRect({0, 0, 10, 10});
          },
          false},
};

INSTANTIATE_TEST_SUITE_P(Paints, PaintedRowsTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TCase> &Info) {
                             return Info.param.Name + "_Ratio" +
                                    std::to_string(static_cast<int>(Info.param.Ratio * 100));
                         });

// Bands slanted as a slanted gradient paints them, over the whole width and Rows rows from Top,
// from Left on, each Step columns on from the one before: 9 puts them edge to edge, as a
// gradient does, so that they are swept a row at a time.
void SlantedBands(TCanvas &Canvas, int Count, int Left, int Top, int Rows, int Step = 7)
{
    for (int I = 0; I < Count; ++I) {
        Solid(Canvas, I % 2 == 0 ? clRed : TColor(0x102030 + I));
        const int X = Left + I * Step;
        const std::array<TPoint, 4> Points{
            {{X, Top}, {X + 9, Top}, {X + 9 - Rows / 2, Top + Rows}, {X - Rows / 2, Top + Rows}}};
        Canvas.Polygon(Points);
    }
}

constexpr int WideWidth = 1000, WideHeight = 120;

// One outline of more points than are held: a box, its sides in steps of one row or less.
void LongOutline(TCanvas &Canvas)
{
    Solid(Canvas, clGreen);
    std::vector<TPoint> Points;
    constexpr int Side = 4400;
    for (int I = 0; I <= Side; ++I)
        Points.push_back({5, I * (WideHeight - 10) / Side});
    for (int I = Side; I >= 0; --I)
        Points.push_back({600, I * (WideHeight - 10) / Side});
    Canvas.Polygon(Points);
}

std::string CaseName(const testing::TestParamInfo<TCase> &Info)
{
    return Info.param.Name + "_Ratio" + std::to_string(static_cast<int>(Info.param.Ratio * 100));
}

// A case painted as the paint event paints one it keeps: through a canvas whose record of
// Kind copies into a picture of its area, the canvas's origin at pixel (3, 5) of the image.
struct TRecordedPaint {
    TRecordedPaint(const TCase &Case, QSize ImageSize, const QRect &Logical,
                   TPaintedRows::TKind Kind, QImage::Format PictureFormat)
        : Image(ImageSize, QImage::Format_RGB32),
          Area(TDeviceMap::Of(QTransform().translate(3, 5).scale(Case.Ratio, Case.Ratio))
                   ->Rect(Logical)),
          Painted(Area, Kind), Picture(Area.size(), PictureFormat)
    {
        Image.fill(Background);
        Picture.fill(qRgb(7, 8, 9));
        QPainter Painter(&Image);
        Painter.translate(3, 5);
        Painter.scale(Case.Ratio, Case.Ratio);
        TQtCanvas Canvas(Painter, Logical);
        Recorded = Canvas.RecordPainted(Painted);
        Painted.CopyInto(Picture.bits(), Picture.bytesPerLine(), Image.constBits(),
                         Image.bytesPerLine());
        if (Kind == TPaintedRows::OpaqueRuns)
            Painted.LeaveCopies();
        Case.Draw(Canvas);
    }

    QImage Image;
    QRect Area;
    TPaintedRows Painted;
    QImage Picture;
    bool Recorded = false;
};

class WholeRowsTest : public testing::TestWithParam<TCase> {};

// A record of whole rows, whatever the paint and whether the record holds or is lost, leaves in
// the picture exactly the pixels of its area of the image after the paint: rows copied as a
// block of polygons is put down are copied again when a later figure or polygon writes them.
TEST_P(WholeRowsTest, LeavesThePictureOfTheAreaAfterThePaint)
{
    const TCase &C = GetParam();
    TRecordedPaint Paint(C, {2 * WideWidth + 48, WideHeight * 2 + 10},
                         {0, 0, WideWidth, WideHeight}, TPaintedRows::WholeRows,
                         QImage::Format_RGB32);
    ASSERT_TRUE(Paint.Recorded);
    TPaintedRows &Painted = Paint.Painted;
    const QRect &Area = Paint.Area;
    QImage &Picture = Paint.Picture;
    EXPECT_EQ(!Painted.Lost(), C.Kept);
    Painted.TakeRest();
    const QImage Expected = Paint.Image.copy(Area);
    for (int Y = 0; Y < Area.height(); ++Y)
        for (int X = 0; X < Area.width(); ++X)
            ASSERT_EQ(Picture.pixel(X, Y), Expected.pixel(X, Y)) << X << ", " << Y;
}

const std::array WholeRowsCases = {
    TCase{"Bands", [](TCanvas &C) { SlantedBands(C, 200, 0, 0, WideHeight); }, true},
    TCase{"Bands", [](TCanvas &C) { SlantedBands(C, 200, 0, 0, WideHeight); }, true, 2},
    TCase{"BandsEdgeToEdge", [](TCanvas &C) { SlantedBands(C, 130, 0, 0, WideHeight, 9); }, true},
    TCase{"BandsEdgeToEdge", [](TCanvas &C) { SlantedBands(C, 130, 0, 0, WideHeight, 9); }, true,
          1.5},
    TCase{"BandsOverBands",
          [](TCanvas &C) {
              // More polygons than are held at once: the later ones go down over the rows the
              // first ones were copied from.
              SlantedBands(C, TRasterBatch::MaxPolygons + 40, -400, 0, WideHeight);
              SlantedBands(C, 30, 100, 20, 60);
          },
          true},
    TCase{"BoxOverBands",
          [](TCanvas &C) {
              SlantedBands(C, 200, 0, 0, WideHeight);
              Solid(C, clBlue);
              C.FillRect({50, 40, 300, 70});
          },
          true},
    TCase{"BandsOverBoxesApart",
          [](TCanvas &C) {
              Solid(C, clBlue);
              C.FillRect({0, 0, 100, 50});
              C.FillRect({200, 30, 300, 100});
              SlantedBands(C, 20, 400, 10, 80);
          },
          true},
    TCase{"LongOutline", LongOutline, true},
    TCase{"PatternOverBands",
          [](TCanvas &C) {
              SlantedBands(C, 200, 0, 0, WideHeight);
              Solid(C, clRed);
              C.SetBrushBitmap(&Pattern());
              C.FillRect({10, 10, 400, 50});
          },
          false},
};

INSTANTIATE_TEST_SUITE_P(Paints, WholeRowsTest, testing::ValuesIn(WholeRowsCases), CaseName);

class LeftCopiesTest : public testing::TestWithParam<TCase> {};

// Rows left as copies of others are made whole when the picture is completed, whatever the paint
// wrote over a copy or over the row it copies afterwards: the complete picture holds the image in
// every run and is transparent elsewhere, as if every row had been copied.
TEST_P(LeftCopiesTest, CompletePictureHoldsEveryRun)
{
    const TCase &C = GetParam();
    TRecordedPaint Paint(C, {48, 48}, {0, 0, Width, Height}, TPaintedRows::OpaqueRuns,
                         QImage::Format_ARGB32_Premultiplied);
    ASSERT_TRUE(Paint.Recorded);
    TPaintedRows &Painted = Paint.Painted;
    const QRect &Area = Paint.Area;
    QImage &Picture = Paint.Picture;
    ASSERT_FALSE(Painted.Lost());
    EXPECT_TRUE(std::any_of(Painted.CopyOf().begin(), Painted.CopyOf().end(), [](std::int32_t Of) {
        return Of != TPaintedRows::NoRow;
    })) << "no row left as a copy";
    TSolidRows Rows;
    Rows.Take(Painted);
    Rows.Complete(Picture);
    for (int Y = 0; Y < Area.height(); ++Y) {
        const TSpan Run = Painted.Runs()[static_cast<std::size_t>(Y)];
        for (int X = 0; X < Area.width(); ++X) {
            const bool Inside = X >= Run.Left && X < Run.Right;
            ASSERT_EQ(Picture.pixel(X, Y),
                      Inside ? Paint.Image.pixel(X + Area.left(), Y + Area.top()) : QRgb{0})
                << X << ", " << Y;
        }
    }
}

// Nested rounds and then, in a paint of their own, boxes over the lower rows (copies) or the
// upper ones (the rows they copy).
void RoundsThenBox(TCanvas &Canvas, TRect Box)
{
    NestedRounds(Canvas);
    static_cast<TQtCanvas &>(Canvas).Flush();
    Solid(Canvas, clGreen);
    Canvas.FillRect(Box);
}

void BoxOverCopies(TCanvas &Canvas)
{
    RoundsThenBox(Canvas, {6, 12, 20, 16});
}
void BoxOverCopied(TCanvas &Canvas)
{
    RoundsThenBox(Canvas, {4, 2, 26, 6});
}
void BoxOverBoth(TCanvas &Canvas)
{
    RoundsThenBox(Canvas, {8, 3, 14, 18});
}

const std::array LeftCopiesCases = {
    TCase{"NestedRounds", NestedRounds, true},   TCase{"NestedRounds", NestedRounds, true, 2},
    TCase{"BoxOverCopies", BoxOverCopies, true}, TCase{"BoxOverCopies", BoxOverCopies, true, 2},
    TCase{"BoxOverCopied", BoxOverCopied, true}, TCase{"BoxOverBoth", BoxOverBoth, true, 1.5},
};

INSTANTIATE_TEST_SUITE_P(Paints, LeftCopiesTest, testing::ValuesIn(LeftCopiesCases), CaseName);

} // namespace
