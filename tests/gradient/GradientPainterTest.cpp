// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientPainter.h"
#include "GradientFixtures.h"
#include "Pixels.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using Orvel::HPALETTE;
using Orvel::PALETTEENTRY;
using Orvel::Internal::CreateGradientPalette;
using Orvel::Internal::PaintGradient;

namespace {

struct TPaletteDeleter {
    void operator()(Orvel::TPaletteObject *Palette) const { Orvel::DeleteObject(Palette); }
};
using TOwnedPalette = std::unique_ptr<Orvel::TPaletteObject, TPaletteDeleter>;

std::vector<std::uint32_t> EntriesOf(HPALETTE Palette)
{
    std::vector<std::uint32_t> Rgb;
    for (const PALETTEENTRY &E : PaletteEntries(Palette))
        Rgb.push_back(Orvel::RGB(E.peRed, E.peGreen, E.peBlue));
    return Rgb;
}

struct TPainterCase {
    const char *Name;
    TGradientProps Props;
    int Width, Height;
};

TGradientProps With(TGradientProps P, void (*Change)(TGradientProps &))
{
    Change(P);
    return P;
}

const TPainterCase PainterCases[] = {
    {"Default", TGradientProps{}, 65, 65},
    {"SlantedBiLinear",
     With(Plain(gsRectangle, gtBiLinear, 30, 255), [](TGradientProps &P) { P.Border1 = 3; }), 71,
     40},
    {"RoundOutlineInPalette",
     With(TGradientProps{},
          [](TGradientProps &P) {
              P.Shape = gsRoundRect;
              P.Color1 = clBtnFace;
              P.Color2 = clHighlight;
              P.Border2 = 5;
          }),
     50, 80},
    {"FilledEllipse",
     With(Plain(gsEllipse, gtRadial, 0, 9), [](TGradientProps &P) { P.FillBackground = true; }), 90,
     33},
    {"Empty", TGradientProps{}, 0, 20},
};

class GradientPainterTest : public testing::TestWithParam<TPainterCase> {};

} // namespace

// Whatever paints the gradient apart from the widget gets the widget's picture and palette.
TEST_P(GradientPainterTest, PaintsWhatTheControlPaints)
{
    const TPainterCase &Case = GetParam();
    TGradient Grad;
    Configure(Grad, Case.Props, Case.Width, Case.Height);
    const TOwnedPalette Palette(
        CreateGradientPalette(Case.Props, Case.Width, Case.Height, QGuiApplication::palette()));
    EXPECT_EQ(EntriesOf(Palette.get()), EntriesOf(Grad.GetPalette()));
    EXPECT_EQ(Palette == nullptr, Grad.GetPalette() == nullptr);
    if (Case.Width == 0)
        return;
    const QImage Painted = PaintImage(Case.Width, Case.Height, [&](TCanvas &Canvas) {
        PaintGradient(Canvas, Case.Props, Case.Width, Case.Height, QGuiApplication::palette(),
                      Palette.get());
    });
    EXPECT_EQ(Painted, PaintControl(Grad));
}

INSTANTIATE_TEST_SUITE_P(Shapes, GradientPainterTest, testing::ValuesIn(PainterCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(GradientPainterColoursTest, SystemColoursComeFromTheGivenPalette)
{
    TGradientProps Props = Plain();
    Props.Color1 = clBtnFace;
    Props.Color2 = clBtnFace;
    QPalette Colours = QGuiApplication::palette();
    Colours.setColor(QPalette::Active, QPalette::Button, QColor(0x12, 0x34, 0x56));
    const QImage Painted = PaintImage(
        10, 10, [&](TCanvas &Canvas) { PaintGradient(Canvas, Props, 10, 10, Colours, nullptr); });
    EXPECT_EQ(PixelRGB(Painted, 5, 5), 0x123456u);

    Props.PaletteLock = false;
    const TOwnedPalette Palette(CreateGradientPalette(Props, 10, 10, Colours));
    EXPECT_EQ(EntriesOf(Palette.get()), std::vector<std::uint32_t>{Orvel::RGB(0x12, 0x34, 0x56)});
}
