// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientFixtures.h"
#include "GraphicControl_p.h"
#include "Pixels.h"

#include <gtest/gtest.h>

namespace {

// The control painted into an image, where the canvas holds figures back and writes rows
// itself, or onto a pixmap, where QPainter fills every span as it comes.
QImage Painted(TGradient &Grad, TPaintTarget Target)
{
    return PaintVia(Target, QImage::Format_ARGB32_Premultiplied, QSize(Grad.Width(), Grad.Height()),
                    {}, {}, [&](TCanvas &Canvas) { Orvel::Internal::PaintTo(Grad, Canvas); });
}

struct TLookCase {
    TGrdShapeType Shape;
    TGradientType Style;
    int Width, Height;
};

} // namespace

class BatchedPaintTest : public ::testing::TestWithParam<TLookCase> {};

// Every kind of gradient comes out of the held-back figures exactly as out of QPainter.
TEST_P(BatchedPaintTest, MatchesQPainter)
{
    const TLookCase &Case = GetParam();
    for (const int Angle : {0, 1, 30, 45, 89, 90, 91, 135, 179})
        for (const int PortionFactor : {3, 255})
            for (const bool Background : {false, true}) {
                TGradientProps Props = Plain(Case.Shape, Case.Style, Angle, PortionFactor);
                Props.FillBackground = Background;
                Props.Border1 = 3;
                Props.RoundFactor = 200;
                TGradient Grad;
                Configure(Grad, Props, Case.Width, Case.Height);
                ASSERT_EQ(Painted(Grad, TPaintTarget::Image), Painted(Grad, TPaintTarget::Pixmap))
                    << "angle " << Angle << ", portion " << PortionFactor << ", background "
                    << Background;
            }
}

INSTANTIATE_TEST_SUITE_P(Looks, BatchedPaintTest,
                         ::testing::Values(TLookCase{gsRectangle, gtLinear, 97, 61},
                                           TLookCase{gsRectangle, gtBiLinear, 61, 97},
                                           TLookCase{gsRectangle, gtRadial, 97, 60},
                                           TLookCase{gsSquare, gtRadial, 60, 97},
                                           TLookCase{gsRoundRect, gtRadial, 97, 61},
                                           TLookCase{gsRoundSquare, gtLinear, 61, 96},
                                           TLookCase{gsCircle, gtRadial, 97, 61},
                                           TLookCase{gsEllipse, gtBiLinear, 96, 61}));
