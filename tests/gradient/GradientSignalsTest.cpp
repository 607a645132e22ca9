// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Gradient.h"

#include <QMetaProperty>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QVariant>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

// One write through the meta-object, as Qt's tools write, and the change signals it must give.
struct TWriteCase {
    const char *Title;
    const char *Property;
    QVariant Before; // written first, unobserved
    QVariant Value;
    int Signals;    // how often the property's notify signal fires for Value
    QVariant After; // the property read back afterwards
};

class NotifyTest : public ::testing::TestWithParam<TWriteCase> {};

TEST_P(NotifyTest, SignalsOncePerRealChange)
{
    const TWriteCase &Case = GetParam();
    TGradient Grad;
    // A starting value that the property cannot convert stops the row here, before it could give a
    // misleading count.
    ASSERT_TRUE(Grad.setProperty(Case.Property, Case.Before));
    const QMetaObject *Meta = Grad.metaObject();
    const QMetaProperty Property = Meta->property(Meta->indexOfProperty(Case.Property));
    ASSERT_TRUE(Property.hasNotifySignal());
    ASSERT_TRUE(Property.hasStdCppSet()) << "Designer would save it with stdset=\"0\"";
    QSignalSpy Spy(&Grad, Property.notifySignal());
    Grad.setProperty(Case.Property, Case.Value);
    EXPECT_EQ(Spy.count(), Case.Signals);
    EXPECT_EQ(Grad.property(Case.Property), Case.After);
    // The count is tested first because at(0) on an empty spy is out of range. The types can
    // differ where a companion such as Color1System is announced by the colour's signal; the
    // argument is then not comparable with After and is left alone.
    if (Spy.count() == 1 && Property.metaType() == Spy.at(0).at(0).metaType()) {
        EXPECT_EQ(Spy.at(0).at(0), Case.After) << "the signal carries the new value";
    }
}

const QVariant Red = QVariant::fromValue(clRed);
const QVariant Face = QVariant::fromValue(clBtnFace);

INSTANTIATE_TEST_SUITE_P(
    Writes, NotifyTest,
    ::testing::Values(
        TWriteCase{"ShapeNew", "Shape", 0, QVariant::fromValue(gsCircle), 1,
                   QVariant::fromValue(gsCircle)},
        TWriteCase{"ShapeSame", "Shape", 0, QVariant::fromValue(gsRectangle), 0,
                   QVariant::fromValue(gsRectangle)},
        TWriteCase{"ShapeRejected", "Shape", 0, 9, 0, QVariant::fromValue(gsRectangle)},
        TWriteCase{"Color1FromQColor", "Color1", Face, QColor(255, 0, 0), 1, Red},
        TWriteCase{"Color1SameQColor", "Color1", Red, QColor(255, 0, 0), 0, Red},
        TWriteCase{"Color1FromOldInteger", "Color1", 0, 255, 1, Red},
        TWriteCase{"Color1SystemByName", "Color1System", 0, QVariant::fromValue(Orvel::clBtnFace),
                   1, QVariant::fromValue(Orvel::clBtnFace)},
        TWriteCase{"Color1SystemSame", "Color1System", QVariant::fromValue(Orvel::clBtnFace),
                   QVariant::fromValue(Orvel::clBtnFace), 0, QVariant::fromValue(Orvel::clBtnFace)},
        TWriteCase{"Color1SystemByQualifiedText", "Color1System", 0,
                   QStringLiteral("Orvel::clInfoBk"), 1, QVariant::fromValue(Orvel::clInfoBk)},
        TWriteCase{"Color1SystemNoneOnPlain", "Color1System", QVariant::fromValue(Orvel::clNone),
                   QVariant::fromValue(Orvel::clNone), 0, QVariant::fromValue(Orvel::clNone)},
        TWriteCase{"Color2New", "Color2", 0, QColor(0, 255, 0), 1, QVariant::fromValue(clLime)},
        TWriteCase{"Border1ClampedToSame", "Border1", 0, -5, 0, 0},
        TWriteCase{"Border2New", "Border2", 0, 7, 1, 7},
        TWriteCase{"PortionFactorClampedToSame", "PortionFactor", 255, 300, 0, 255},
        TWriteCase{"PortionFactorClamped", "PortionFactor", 50, 300, 1, 255},
        TWriteCase{"RoundFactorNew", "RoundFactor", 0, 12, 1, 12},
        TWriteCase{"StyleNew", "Style", 0, QVariant::fromValue(gtBiLinear), 1,
                   QVariant::fromValue(gtBiLinear)},
        TWriteCase{"AngleNew", "Angle", 0, 90, 1, 90},
        TWriteCase{"AngleRejected", "Angle", 0, 180, 0, 0},
        TWriteCase{"PaletteLockNew", "PaletteLock", false, true, 1, true},
        TWriteCase{"FillBackgroundSame", "FillBackground", true, true, 0, true}),
    [](const auto &Info) { return std::string(Info.param.Title); });

// A system colour's name is no colour: no TColor, integer or QVariant is made from it without a
// cast, so the slip SetColor1(Orvel::clBtnFace) (the name where the colour clBtnFace was meant)
// does not compile, while what uic writes for a saved form does.
template <typename T>
concept SetColor1Takes = requires(TGradient &Grad, T Value)
{
    Grad.SetColor1(Value);
};
template <typename T>
concept QtSetColor1Takes = requires(TGradient &Grad, T Value)
{
    Grad.setColor1(Value);
};
template <typename T>
concept SetColor2SystemTakes = requires(TGradient &Grad, T Value)
{
    Grad.setColor2System(Value);
};

static_assert(std::is_same_v<decltype(Orvel::clBtnFace), TSystemColorName>);
static_assert(SetColor1Takes<TColor> && QtSetColor1Takes<TColor> && QtSetColor1Takes<QColor>);
static_assert(!SetColor1Takes<TSystemColorName> && !QtSetColor1Takes<TSystemColorName>);
static_assert(!std::is_convertible_v<TSystemColorName, TColor>);
static_assert(!std::is_convertible_v<TSystemColorName, int>);
static_assert(!std::is_convertible_v<TSystemColorName, QVariant>);
static_assert(SetColor2SystemTakes<TSystemColorName>);
static_assert(!SetColor2SystemTakes<TColor> && !SetColor2SystemTakes<int>);

// A system colour written by name turns back into its current RGB value on clNone; the colour's
// own signal tells both properties' observers.
TEST(SystemColorNameTest, NoneFreezesASystemColourAtItsCurrentValue)
{
    TGradient Grad;
    QSignalSpy Spy(&Grad, &TGradient::color2Changed);
    Grad.SetColor2System(Orvel::clBtnFace);
    EXPECT_EQ(Grad.Color2(), clBtnFace);
    EXPECT_EQ(Grad.Color2System(), Orvel::clBtnFace);
    Grad.SetColor2System(Orvel::clNone);
    EXPECT_EQ(Grad.Color2(), Orvel::ColorToRGB(clBtnFace));
    EXPECT_EQ(Grad.Color2System(), Orvel::clNone);
    Grad.SetColor2(static_cast<TColor>(0xFF000018u)); // odd middle bytes, index of clInfoBk
    EXPECT_EQ(Grad.Color2System(), Orvel::clInfoBk);
    Grad.SetColor2(static_cast<TColor>(0x80000040u)); // no such system colour
    EXPECT_EQ(Grad.Color2System(), Orvel::clNone);
    // One signal for each of the four writes. Freezing counts too, because the stored value goes
    // from clBtnFace to a plain RGB colour.
    EXPECT_EQ(Spy.count(), 4);
}

// Qt's animation framework drives the properties through their meta-object writers.
TEST(PropertyAnimationTest, ColourAndAngleFollowTheAnimation)
{
    TGradient Grad;
    QPropertyAnimation Colour(&Grad, "Color1");
    Colour.setStartValue(QColor(0, 0, 0));
    Colour.setEndValue(QColor(200, 100, 50));
    Colour.setDuration(1000);
    QPropertyAnimation Angle(&Grad, "Angle");
    Angle.setStartValue(0);
    Angle.setEndValue(90);
    Angle.setDuration(1000);
    QSignalSpy ColourSpy(&Grad, &TGradient::color1Changed);
    QSignalSpy AngleSpy(&Grad, &TGradient::angleChanged);

    Colour.start();
    Angle.start();
    // Setting the time by hand makes the test independent of the clock and the event loop. Half of
    // 1000 ms on the default linear curve gives (100, 50, 25) and 45 degrees.
    Colour.setCurrentTime(500);
    Angle.setCurrentTime(500);
    EXPECT_EQ(Grad.Color1(), TColor::FromRgb(100, 50, 25));
    EXPECT_EQ(Grad.Angle(), 45);
    Colour.setCurrentTime(1000);
    Angle.setCurrentTime(1000);
    EXPECT_EQ(Grad.Color1(), TColor::FromRgb(200, 100, 50));
    EXPECT_EQ(Grad.Angle(), 90);
    // Only a lower bound, since starting an animation can write its start value as well, and that
    // signals only if it differs from what the property held.
    EXPECT_GE(ColourSpy.count(), 2);
    EXPECT_GE(AngleSpy.count(), 2);
}

} // namespace
