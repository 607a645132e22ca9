// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientFixtures.h"

#include <QApplication>
#include <QVariant>
#include <gtest/gtest.h>
#include <string>

namespace {

struct TStyleSheetCase {
    const char *Name;
    const char *Declaration; // inside "TGradient { ... }"
    const char *Property;
    QVariant Expected;
};

const TStyleSheetCase StyleSheetCases[] = {
    {"HexColour", "qproperty-Color1: #00ff00;", "Color1", QVariant::fromValue(clLime)},
    {"ColourName", "qproperty-Color2: red;", "Color2", QVariant::fromValue(clRed)},
    {"SystemColour", "qproperty-Color2: clBtnFace;", "Color2", QVariant::fromValue(clBtnFace)},
    {"ColourNumber", "qproperty-Color1: 255;", "Color1", QVariant::fromValue(clRed)},
    {"SystemName", "qproperty-Color1System: clHighlight;", "Color1",
     QVariant::fromValue(clHighlight)},
    {"Shape", "qproperty-Shape: gsRoundRect;", "Shape", QVariant::fromValue(gsRoundRect)},
    {"Style", "qproperty-Style: gtBiLinear;", "Style", QVariant::fromValue(gtBiLinear)},
    {"Angle", "qproperty-Angle: 30;", "Angle", 30},
    {"Border1", "qproperty-Border1: 4;", "Border1", 4},
    {"Border2", "qproperty-Border2: 7;", "Border2", 7},
    {"PortionFactor", "qproperty-PortionFactor: 12;", "PortionFactor", 12},
    {"RoundFactor", "qproperty-RoundFactor: 200;", "RoundFactor", 200},
    {"PaletteLock", "qproperty-PaletteLock: true;", "PaletteLock", true},
    {"FillBackground", "qproperty-FillBackground: true;", "FillBackground", true},
    // Out of range: the writers' own clamps and refusals hold.
    {"RoundFactorClamped", "qproperty-RoundFactor: 999;", "RoundFactor", 255},
    {"AngleRefused", "qproperty-Angle: 400;", "Angle", 0},
};

class GradientStyleSheetTest : public testing::TestWithParam<TStyleSheetCase> {};

} // namespace

TEST_P(GradientStyleSheetTest, SetsTheProperty)
{
    const TStyleSheetCase &Case = GetParam();
    QWidget Window;
    auto *Grad = new TGradient(&Window);
    Window.setStyleSheet(QString("TGradient { %1 }").arg(Case.Declaration));
    Window.show();
    EXPECT_EQ(Grad->property(Case.Property), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Declarations, GradientStyleSheetTest, testing::ValuesIn(StyleSheetCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(GradientStyleSheetPictureTest, TheApplicationStyleSheetChangesThePicture)
{
    const QString Saved = qApp->styleSheet();
    qApp->setStyleSheet("TGradient { qproperty-Color1: #00ff00; qproperty-Angle: 30; "
                        "qproperty-Shape: gsRectangle; qproperty-Border1: 3; }");
    QWidget Window;
    auto *Grad = new TGradient(&Window);
    Grad->SetBounds(0, 0, 50, 40);
    Window.show();
    const QImage Shown = Grad->grab().toImage();
    qApp->setStyleSheet(Saved);

    TGradient Twin;
    Twin.SetBounds(0, 0, 50, 40);
    Twin.SetColor1(clLime);
    Twin.SetAngle(30);
    Twin.SetBorder1(3);
    EXPECT_EQ(Shown, Twin.grab().toImage());
    EXPECT_NE(Shown, TGradient().grab().toImage());
}
