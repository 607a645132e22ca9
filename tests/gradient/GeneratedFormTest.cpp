// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include <orvel/Gradient.h>

#include <QWidget>
#include <gtest/gtest.h>

#include "ui_DesignedColours.h"

namespace {

// DesignedColours.ui was saved by Designer; uic turned it into typed calls compiled here. Every
// setting is the designed one, and the ones the form leaves out keep their defaults.
TEST(UicColourTest, GeneratedCodeGivesTheDesignedValues)
{
    TGradientSettings Designed;
    Designed.SetShape(gsCircle);
    Designed.SetColor1(clRed);
    Designed.SetColor2(clBtnShadow);
    Designed.SetBorder1(3);
    Designed.SetPortionFactor(20);
    Designed.SetAngle(45);
    Designed.SetPaletteLock(true);

    QWidget Window;
    Ui::DesignedColours Ui;
    Ui.setupUi(&Window);
    EXPECT_TRUE(Ui.Gradient1->Settings() == Designed);
    EXPECT_EQ(Ui.Gradient1->geometry(), QRect(10, 10, 65, 65));
}

} // namespace
