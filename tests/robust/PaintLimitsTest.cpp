// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Stripes at every angle on the thinnest areas, with the borders taking everything or
// nothing: the paint keeps every property the fuzzer checks (TPaintChecker). Such areas give the
// sweep its shortest corner sections and tips of -1, where the bands' position ranges reach
// the ends of the sweep.
#include "Gradient.h"
#include "NamedCase.h"
#include "PaintChecker.h"

#include <gtest/gtest.h>

namespace {

struct TLimitCase : TNamedCase {
    TGrdShapeType Shape;
    int Width, Height;
};

} // namespace

class PaintLimitsTest : public ::testing::TestWithParam<TLimitCase> {};

TEST_P(PaintLimitsTest, EveryAngleAndBorderKeepsThePaintInsideItsArea)
{
    const TLimitCase &C = GetParam();
    TGradient Grad;
    Grad.SetShape(C.Shape);
    Grad.SetBounds(0, 0, C.Width, C.Height);
    Grad.SetColor1(clWhite);
    Grad.SetColor2(clBlack);
    Grad.SetPortionFactor(255);
    // The checked pixels lie around the middle, where the area is.
    const int Side = TPaintChecker::PixelWindowSide;
    const QPoint Window(std::max(C.Width - Side, 0) / 2, std::max(C.Height - Side, 0) / 2);
    for (TGradientType Style : {gtLinear, gtBiLinear})
        for (auto [Border1, Border2] : {std::pair{0, 0}, {0, 1 << 30}, {1 << 30, 0}, {1, 1}})
            for (int Angle = 0; Angle <= MaxAngle; ++Angle) {
                Grad.SetStyle(Style);
                Grad.SetBorder1(Border1);
                Grad.SetBorder2(Border2);
                Grad.SetAngle(Angle);
                const TPaintChecker Checker(Grad);
                const std::string Fault = Checker.Check();
                ASSERT_EQ(Fault, "") << TPaintChecker::Describe(Grad);
                ASSERT_EQ(Checker.CheckPixels(Window), "") << TPaintChecker::Describe(Grad);
            }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, PaintLimitsTest,
    ::testing::Values(TLimitCase{{"OnePixel"}, gsRectangle, 1, 1},
                      TLimitCase{{"OneRow"}, gsRectangle, 7, 1},
                      TLimitCase{{"OneColumn"}, gsRectangle, 1, 7},
                      TLimitCase{{"TwoByThree"}, gsRectangle, 2, 3},
                      TLimitCase{{"SquareOfOneInATallControl"}, gsSquare, 1, 65537},
                      TLimitCase{{"SquareOfTwoInAWideControl"}, gsSquare, 65537, 2}),
    [](const auto &Info) { return std::string(Info.param.Name); });
