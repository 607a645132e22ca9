// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Property writes through every entry point that code and form files use, with values out of
// range and of the wrong type: the control never holds a value outside its range.
#include "Gradient.h"
#include "PaintChecker.h"
#include "ui_OutOfRangeForm.h"

#include <QSize>
#include <QStringList>
#include <QVariant>
#include <climits>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A control whose settings differ from what a write of zero would give.
void Prepare(TGradient &Grad)
{
    Grad.SetShape(gsSquare);
    Grad.SetColor1(0x123456);
    Grad.SetBorder1(5);
    Grad.SetStyle(gtLinear);
    Grad.SetAngle(30);
    Grad.SetPaletteLock(true);
}

struct TVariantCase {
    const char *Title;
    const char *Property;
    QVariant Value;
    bool Accepted; // what setProperty answers
    int Stored;    // what the property holds afterwards
};

void PrintTo(const TVariantCase &Case, std::ostream *Out)
{
    *Out << Case.Title;
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class PropertyVariantTest : public ::testing::TestWithParam<TVariantCase> {};

TEST_P(PropertyVariantTest, ConvertsOrRefusesAndStaysInRange)
{
    const TVariantCase &C = GetParam();
    TGradient Grad;
    Prepare(Grad);
    EXPECT_EQ(Grad.setProperty(C.Property, C.Value), C.Accepted);
    EXPECT_EQ(Grad.property(C.Property).toInt(), C.Stored);
    EXPECT_EQ(TPaintChecker::CheckState(Grad), "");
}

INSTANTIATE_TEST_SUITE_P(
    Setters, PropertyVariantTest,
    ::testing::Values(
        // Enumerations take their own names and numbers; numbers outside are ignored.
        TVariantCase{"ShapeName", "Shape", QString("gsCircle"), true, gsCircle},
        TVariantCase{"ShapeOtherEnumName", "Shape", QString("gtBiLinear"), false, gsSquare},
        TVariantCase{"ShapeNumberText", "Shape", QString("12"), true, gsSquare},
        TVariantCase{"StyleShapeValue", "Style", QVariant::fromValue(gsCircle), true, gtLinear},
        // Numbers in text are read; other text is refused.
        TVariantCase{"AngleText", "Angle", QString("abc"), false, 30},
        TVariantCase{"PortionFactorPaddedText", "PortionFactor", QString(" 7 "), true, 7},
        TVariantCase{"RoundFactorNegativeText", "RoundFactor", QString("-3"), true, 0},
        TVariantCase{"Color1EnumName", "Color1", QString("gsCircle"), false, 0x123456},
        // Fractions round half away from zero, then the writer's own rule applies.
        TVariantCase{"AngleHalf", "Angle", 45.5, true, 46},
        TVariantCase{"AngleMinusHalf", "Angle", -0.5, true, 30},
        TVariantCase{"PortionFactorAbove", "PortionFactor", 300.0, true, 255},
        TVariantCase{"Border1Negative", "Border1", -1e9, true, 0},
        // Whole numbers no int can hold wrap round, NaN arrives as 0.
        TVariantCase{"ShapeNaN", "Shape", NaN, true, gsRectangle},
        TVariantCase{"AngleLongLong", "Angle", qint64{1} << 40, true, 0},
        TVariantCase{"Border1Bool", "Border1", true, true, 1},
        // Any text but "", "0" and "false" is true.
        TVariantCase{"PaletteLockFalseText", "PaletteLock", QString("false"), true, 0},
        TVariantCase{"PaletteLockNoText", "PaletteLock", QString("no"), true, 1},
        TVariantCase{"FillBackgroundList", "FillBackground", QStringList{"a"}, false, 0},
        TVariantCase{"ShapeSize", "Shape", QSize(3, 4), false, gsSquare},
        // An empty QVariant writes the type's zero: the first enumerator, 0 or false.
        TVariantCase{"ShapeEmpty", "Shape", QVariant(), true, gsRectangle},
        TVariantCase{"Color1Empty", "Color1", QVariant(), true, 0},
        TVariantCase{"AngleEmpty", "Angle", QVariant(), true, 0},
        TVariantCase{"PaletteLockEmpty", "PaletteLock", QVariant(), true, 0}),
    [](const auto &Info) { return std::string(Info.param.Title); });

// Qt converts a number to an int property's type before the writer sees it, and what it makes of
// one beyond the 64-bit range depends on the processor (0 on x86-64, -1 on ARM for 1e300): the
// control still holds a value in its range, whichever number arrives.
TEST(PropertyVariantTest, NumbersBeyondEveryIntegerLeaveTheControlInRange)
{
    const double Infinity = std::numeric_limits<double>::infinity();
    for (const char *Property : {"Angle", "Border1", "Border2", "PortionFactor", "RoundFactor"})
        for (const double Number : {1e300, -1e300, Infinity, -Infinity, 1e19, -1e19}) {
            TGradient Grad;
            Prepare(Grad);
            Grad.setProperty(Property, Number);
            EXPECT_EQ(TPaintChecker::CheckState(Grad), "") << Property << " = " << Number;
        }
}

// uic turns every property of a custom widget into a setProperty call, so a form file with
// values out of range, or of the wrong type, reaches the same writers.
TEST(PropertyFormTest, OutOfRangeFormFileLoadsWithinRange)
{
    QWidget Host;
    Ui::OutOfRangeForm Form;
    Form.setupUi(&Host);

    const TGradient &Beyond = *Form.BeyondGrad;
    EXPECT_EQ(Beyond.Shape(), gsRectangle);
    EXPECT_EQ(Beyond.Style(), gtLinear);
    EXPECT_EQ(Beyond.Angle(), 0);
    EXPECT_EQ(Beyond.PortionFactor(), 255);
    EXPECT_EQ(Beyond.RoundFactor(), 0);
    EXPECT_EQ(Beyond.Border1(), 0);
    EXPECT_EQ(Beyond.Border2(), 0);

    const TGradient &Wrong = *Form.WrongTypeGrad;
    EXPECT_EQ(Wrong.Shape(), gsCircle);
    EXPECT_EQ(Wrong.Style(), gtLinear);
    EXPECT_EQ(Wrong.Angle(), 46);
    EXPECT_EQ(Wrong.PortionFactor(), 50);
    EXPECT_EQ(Wrong.Color1(), 12);
    EXPECT_EQ(Wrong.Border1(), 1);
    EXPECT_TRUE(Wrong.PaletteLock());

    const TGradient &Edge = *Form.EdgeGrad;
    EXPECT_EQ(Edge.Shape(), gsEllipse);
    EXPECT_EQ(Edge.Style(), gtBiLinear);
    EXPECT_EQ(Edge.Angle(), 179);
    EXPECT_EQ(Edge.PortionFactor(), 255);

    for (TGradient *Grad : {Form.BeyondGrad, Form.WrongTypeGrad, Form.EdgeGrad}) {
        EXPECT_EQ(TPaintChecker::CheckState(*Grad), "") << Grad->objectName().toStdString();
        EXPECT_EQ(TPaintChecker(*Grad).Check(), "") << Grad->objectName().toStdString();
    }
}

struct TBoundsCase {
    const char *Title;
    int Left, Top, Width, Height;
    QRect Expected;
};

void PrintTo(const TBoundsCase &Case, std::ostream *Out)
{
    *Out << Case.Title;
}

class PropertyBoundsTest : public ::testing::TestWithParam<TBoundsCase> {};

// Qt keeps edges as int: a side or a place beyond its range must not overflow them.
TEST_P(PropertyBoundsTest, ExtremeBoundsAreClampedToQtsRange)
{
    const TBoundsCase &C = GetParam();
    TGradient Grad;
    Grad.SetPaletteLock(true);
    Grad.SetAngle(30);
    Grad.SetBounds(C.Left, C.Top, C.Width, C.Height);
    EXPECT_EQ(Grad.geometry(), C.Expected);
    EXPECT_EQ(TPaintChecker(Grad).Check(), "");
}

constexpr int Largest = QWIDGETSIZE_MAX;

INSTANTIATE_TEST_SUITE_P(
    Extremes, PropertyBoundsTest,
    ::testing::Values(TBoundsCase{"WidestAtTen", 10, 0, INT_MAX, 10, QRect(10, 0, Largest, 10)},
                      TBoundsCase{"FarRight", INT_MAX, 0, 100, 10, QRect(Largest, 0, 100, 10)},
                      TBoundsCase{"FarLeftAndUp", INT_MIN, INT_MIN, -5, -5,
                                  QRect(-Largest, -Largest, 0, 0)},
                      TBoundsCase{"LargestEverywhere", INT_MAX, INT_MAX, INT_MAX, INT_MAX,
                                  QRect(Largest, Largest, Largest, Largest)}),
    [](const auto &Info) { return std::string(Info.param.Title); });
