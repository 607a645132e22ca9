#include "Gradient.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "ui_DesignedColours.h"

namespace {

// DesignedColours.ui was saved by Designer; uic turned it into typed calls compiled here.
TEST(UicColourTest, GeneratedCodeGivesTheDesignedValues)
{
    QWidget Host;
    Ui::DesignedColours Form;
    Form.setupUi(&Host);
    const TGradient &Grad = *Form.Gradient1;
    EXPECT_EQ(Grad.Shape(), gsCircle);
    EXPECT_EQ(Grad.Color1(), clRed);
    EXPECT_EQ(Grad.Color2(), clBtnShadow);
    EXPECT_EQ(Grad.Border1(), 3);
    EXPECT_EQ(Grad.PortionFactor(), 20);
    EXPECT_EQ(Grad.Angle(), 45);
    EXPECT_TRUE(Grad.PaletteLock());
}

} // namespace
