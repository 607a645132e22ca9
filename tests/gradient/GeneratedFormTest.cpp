#include <orvel/Gradient.h>

#include <QWidget>
#include <gtest/gtest.h>

#include "ui_DesignedColours.h"

namespace {

// DesignedColours.ui was saved by Designer; uic turned it into typed calls compiled here. Every
// setting is the designed one, and the ones the form leaves out keep their defaults.
TEST(UicColourTest, GeneratedCodeGivesTheDesignedValues)
{
    TGradientProps Designed;
    Designed.Shape = gsCircle;
    Designed.Color1 = clRed;
    Designed.Color2 = clBtnShadow;
    Designed.Border1 = 3;
    Designed.PortionFactor = 20;
    Designed.Angle = 45;
    Designed.PaletteLock = true;

    QWidget Window;
    Ui::DesignedColours Ui;
    Ui.setupUi(&Window);
    EXPECT_TRUE(Ui.Gradient1->Props() == Designed);
    EXPECT_EQ(Ui.Gradient1->geometry(), QRect(10, 10, 65, 65));
}

} // namespace
