// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GraphicControl.h"
#include "GraphicControl_p.h"
#include "Pixels.h"

#include <QImage>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using Orvel::Internal::HasKeptPicture;

namespace {

// What the control paints: an ellipse alone, whose every row is one opaque run; or a triangle,
// whose columns the rasteriser does not report. The opaque control fills its bounds first.
enum class TFigure { Ellipse, Triangle };

// A control of 20 x 14 pixels that keeps its picture (or not, as the reference for the pixels)
// and counts its paints.
class TKeeper : public TGraphicControl {
public:
    TKeeper(bool Opaque, TFigure Figure, bool Keeps) : FOpaque(Opaque), FFigure(Figure)
    {
        SetControlStyle(Opaque ? TControlStyle{csOpaque} : TControlStyle{0});
        SetKeptPicture(Keeps);
        resize(20, 14);
    }

    int Paints = 0;

protected:
    void Paint() override
    {
        ++Paints;
        TCanvas &C = Canvas();
        C.SetPenStyle(psClear);
        if (FOpaque) {
            C.SetBrushColor(clNavy);
            C.FillRect({0, 0, Width(), Height()});
        }
        C.SetBrushColor(clYellow);
        if (FFigure == TFigure::Ellipse) {
            C.Ellipse(1, 1, 19, 13);
        } else {
            const TPoint Triangle[] = {{2, 1}, {18, 7}, {3, 13}};
            C.Polygon(Triangle);
        }
    }

private:
    bool FOpaque;
    TFigure FFigure;
};

// One step of a case: a repaint onto a target the canvas writes itself (a 32-bit image) or onto
// one it does not (a 24-bit image, painted through QPainter), at a device pixel ratio; or a
// change of the picture.
enum class TDo { Writable, Other, Invalidate };

struct TStep {
    TDo Do;
    qreal Ratio;
    int Paints; // the control's paints so far
    bool Kept;  // whether it holds a kept picture after the step
};

struct TStateCase {
    const char *Name;
    bool Opaque;
    TFigure Figure;
    std::vector<TStep> Steps;
};

void PrintTo(const TStateCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

// The control rendered alone at Ratio into an image of Format filled with a backdrop, read back
// as RGB32 device pixels.
QImage Render(QWidget &Control, qreal Ratio, QImage::Format Format)
{
    QImage Image(static_cast<int>(std::floor(Control.width() * Ratio + 0.5)),
                 static_cast<int>(std::floor(Control.height() * Ratio + 0.5)), Format);
    Image.fill(QColor(0, 200, 0));
    Image.setDevicePixelRatio(Ratio);
    Control.render(&Image);
    Image.setDevicePixelRatio(1);
    return Image.convertToFormat(QImage::Format_RGB32);
}

class KeptPictureStateTest : public ::testing::TestWithParam<TStateCase> {};

// Each repaint shows what a control that keeps no picture shows, and the control paints only
// when the steps of the kept picture say so: straight onto a writable target first, then once
// more to make the picture (twice when the record is lost), then copies; a target the canvas
// does not write gets the picture from the first paint; a change of ratio or of the picture
// makes it again.
TEST_P(KeptPictureStateTest, PaintsOnlyWhenThePictureMustBeMade)
{
    const TStateCase &Case = GetParam();
    TKeeper Control(Case.Opaque, Case.Figure, true);
    TKeeper Reference(Case.Opaque, Case.Figure, false);
    for (std::size_t I = 0; I < Case.Steps.size(); ++I) {
        const TStep &Step = Case.Steps[I];
        if (Step.Do == TDo::Invalidate) {
            Control.Invalidate();
        } else {
            const QImage::Format Format =
                Step.Do == TDo::Writable ? QImage::Format_RGB32 : QImage::Format_RGB888;
            EXPECT_EQ(Render(Control, Step.Ratio, Format), Render(Reference, Step.Ratio, Format))
                << "step " << I;
        }
        EXPECT_EQ(Control.Paints, Step.Paints) << "step " << I;
        EXPECT_EQ(HasKeptPicture(Control), Step.Kept) << "step " << I;
    }
}

constexpr TDo W = TDo::Writable, O = TDo::Other, Change = TDo::Invalidate;

// Straight, record, copy; a new ratio records again, a change paints straight again.
const std::vector<TStep> Recorded = {{W, 1, 1, false}, {W, 1, 2, true}, {W, 1, 2, true},
                                     {W, 2, 3, true},  {W, 2, 3, true}, {Change, 2, 3, true},
                                     {W, 2, 4, true},  {W, 2, 5, true}, {W, 2, 5, true}};

const TStateCase Cases[] = {
    {"OpaqueEllipse", true, TFigure::Ellipse, Recorded},
    {"OpaqueTriangle", true, TFigure::Triangle, Recorded},
    {"TransparentEllipse", false, TFigure::Ellipse, Recorded},
    // The record of runs is lost: the picture is painted again on its own, and on its own only
    // until the next change.
    {"TransparentTriangle",
     false,
     TFigure::Triangle,
     {{W, 1, 1, false},
      {W, 1, 3, true},
      {W, 1, 3, true},
      {W, 2, 4, true},
      {W, 2, 4, true},
      {Change, 2, 4, true},
      {W, 2, 5, true},
      {W, 2, 7, true}}},
    // Another target keeps the picture at once; a writable one at another ratio, before any
    // straight paint since the change, paints straight first.
    {"OtherThenWritable",
     false,
     TFigure::Ellipse,
     {{O, 1, 1, true},
      {O, 1, 1, true},
      {W, 1, 1, true},
      {O, 2, 2, true},
      {W, 1.5, 3, true},
      {W, 1.5, 4, true},
      {W, 1.5, 4, true}}},
    {"OpaqueOther",
     true,
     TFigure::Triangle,
     {{O, 1, 1, true}, {O, 1, 1, true}, {O, 1.25, 2, true}, {W, 1.25, 2, true}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeptPictureStateTest, ::testing::ValuesIn(Cases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
