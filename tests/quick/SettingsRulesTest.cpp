// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The settings' rules as every front end applies them: one table of writes goes to the settings
// value itself, to the widget and to the QML item, and each must store the same settings and do
// the same work (new band colours, a repaint, nothing) with the same change signals.
#include "Palette_p.h"
#include "QuickFixtures.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

enum class TProp {
    Shape,
    Color1,
    Border1,
    Border2,
    PortionFactor,
    RoundFactor,
    Style,
    Angle,
    PaletteLock,
    FillBackground,
};

// Writes Value to the setting through Target's writer of the widget's name; answers what that
// writer answers (TSettingsChange for the settings, nothing for the controls).
template <typename T> auto Write(T &Target, TProp Prop, int Value)
{
    switch (Prop) {
    case TProp::Shape:
        return Target.SetShape(static_cast<TGrdShapeType>(Value));
    case TProp::Color1:
        return Target.SetColor1(TColor(Value));
    case TProp::Border1:
        return Target.SetBorder1(Value);
    case TProp::Border2:
        return Target.SetBorder2(Value);
    case TProp::PortionFactor:
        return Target.SetPortionFactor(Value);
    case TProp::RoundFactor:
        return Target.SetRoundFactor(Value);
    case TProp::Style:
        return Target.SetStyle(static_cast<TGradientType>(Value));
    case TProp::Angle:
        return Target.SetAngle(Value);
    case TProp::PaletteLock:
        return Target.SetPaletteLock(Value != 0);
    case TProp::FillBackground:
        return Target.SetFillBackground(Value != 0);
    }
    return Target.SetAngle(Value);
}

TGradientSettings Defaults()
{
    return {};
}

TGradientSettings With(TProp Prop, int Value)
{
    TGradientSettings Settings;
    Write(Settings, Prop, Value);
    return Settings;
}

struct TRuleCase {
    const char *Name;
    TGradientSettings Start;
    TProp Prop;
    int Value;
    TSettingsChange Change;
    TGradientSettings After; // the stored settings afterwards
};

void PrintTo(const TRuleCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

TGradientSettings Circle()
{
    return With(TProp::Shape, gsCircle);
}

TGradientSettings RadialRectangle()
{
    return With(TProp::Style, gtRadial);
}

TGradientSettings RadialWith(TProp Prop, int Value)
{
    TGradientSettings Settings = RadialRectangle();
    Write(Settings, Prop, Value);
    return Settings;
}

TGradientSettings CircleWith(TProp Prop, int Value)
{
    TGradientSettings Settings = Circle();
    Write(Settings, Prop, Value);
    return Settings;
}

using C = TSettingsChange;

const TRuleCase RuleCases[] = {
    {"ShapeNew", Defaults(), TProp::Shape, gsCircle, C::Rebuild, Circle()},
    {"ShapeSame", Defaults(), TProp::Shape, gsRectangle, C::None, Defaults()},
    {"ShapeOutOfRange", Defaults(), TProp::Shape, gsEllipse + 1, C::Ignored, Defaults()},
    {"Color1New", Defaults(), TProp::Color1, 0x0000FF, C::Rebuild, With(TProp::Color1, 0xFF)},
    {"Color1Same", Defaults(), TProp::Color1, clBlue.Value(), C::None, Defaults()},
    {"Color1System", Defaults(), TProp::Color1, clBtnFace.Value(), C::Rebuild,
     With(TProp::Color1, clBtnFace.Value())},
    {"Border1New", Defaults(), TProp::Border1, 7, C::Rebuild, With(TProp::Border1, 7)},
    {"Border1Negative", With(TProp::Border1, 3), TProp::Border1, -5, C::Rebuild, Defaults()},
    {"Border2NegativeToSame", Defaults(), TProp::Border2, -5, C::None, Defaults()},
    {"PortionFactorClamped", Defaults(), TProp::PortionFactor, 300, C::Rebuild,
     With(TProp::PortionFactor, 255)},
    {"PortionFactorClampedToSame", With(TProp::PortionFactor, 255), TProp::PortionFactor, 300,
     C::None, With(TProp::PortionFactor, 255)},
    {"PortionFactorNegative", Defaults(), TProp::PortionFactor, -1, C::Rebuild,
     With(TProp::PortionFactor, 0)},
    {"RoundFactorNew", Defaults(), TProp::RoundFactor, 12, C::Repaint,
     With(TProp::RoundFactor, 12)},
    {"RoundFactorClamped", Defaults(), TProp::RoundFactor, -3, C::Repaint,
     With(TProp::RoundFactor, 0)},
    {"StyleOfStraightShape", Defaults(), TProp::Style, gtBiLinear, C::Rebuild,
     With(TProp::Style, gtBiLinear)},
    {"StyleOfRoundShape", Circle(), TProp::Style, gtBiLinear, C::Stored,
     CircleWith(TProp::Style, gtBiLinear)},
    {"StyleOutOfRange", Defaults(), TProp::Style, gtBiLinear + 1, C::Ignored, Defaults()},
    {"AngleOfStripes", Defaults(), TProp::Angle, 90, C::Rebuild, With(TProp::Angle, 90)},
    {"AngleOfRings", RadialRectangle(), TProp::Angle, 90, C::Stored, RadialWith(TProp::Angle, 90)},
    {"AngleOfRoundShape", Circle(), TProp::Angle, 179, C::Stored, CircleWith(TProp::Angle, 179)},
    {"AngleTooLarge", Defaults(), TProp::Angle, 180, C::Ignored, Defaults()},
    {"AngleNegative", Defaults(), TProp::Angle, -1, C::Ignored, Defaults()},
    {"AngleSame", Defaults(), TProp::Angle, 0, C::None, Defaults()},
    {"PaletteLockNew", Defaults(), TProp::PaletteLock, 1, C::Rebuild, With(TProp::PaletteLock, 1)},
    {"FillBackgroundNew", Circle(), TProp::FillBackground, 1, C::Repaint,
     CircleWith(TProp::FillBackground, 1)},
    {"FillBackgroundSame", Defaults(), TProp::FillBackground, 0, C::None, Defaults()},
};

// Counts every change signal of Object's properties, each signal once however many properties
// share it (Color1 and Color1System).
class TChangeSignals {
public:
    explicit TChangeSignals(QObject &Object)
    {
        const QMetaObject *Meta = Object.metaObject();
        std::vector<int> Seen;
        for (int I = Meta->propertyOffset(); I < Meta->propertyCount(); ++I) {
            const QMetaProperty Property = Meta->property(I);
            if (!Property.hasNotifySignal() ||
                std::find(Seen.begin(), Seen.end(), Property.notifySignalIndex()) != Seen.end())
                continue;
            Seen.push_back(Property.notifySignalIndex());
            FSpies.push_back(std::make_unique<QSignalSpy>(&Object, Property.notifySignal()));
        }
    }

    [[nodiscard]] int Count() const
    {
        int Total = 0;
        for (const auto &Spy : FSpies)
            Total += static_cast<int>(Spy->count());
        return Total;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> FSpies;
};

class SettingsRulesTest : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(SettingsRulesTest, SettingsAnswerWhatTheWriteDid)
{
    const TRuleCase &Case = GetParam();
    TGradientSettings Settings = Case.Start;
    const TGradientSettings Shared = Settings;
    EXPECT_EQ(Write(Settings, Case.Prop, Case.Value), Case.Change);
    EXPECT_EQ(Settings, Case.After);
    EXPECT_EQ(Shared, Case.Start) << "a copy keeps its settings when the other is written";
}

TEST_P(SettingsRulesTest, WidgetDoesWhatTheSettingsSay)
{
    const TRuleCase &Case = GetParam();
    TProbeGradient Grad;
    Grad.SetSettings(Case.Start);
    ASSERT_EQ(Grad.Settings(), Case.Start);
    TChangeSignals Signals(Grad);
    Grad.Invalidates = 0;
    const std::size_t Created = Orvel::Internal::CreatedPaletteCount();
    const Orvel::HPALETTE Palette = Grad.GetPalette();

    Write(Grad, Case.Prop, Case.Value);

    EXPECT_EQ(Grad.Settings(), Case.After);
    EXPECT_EQ(Signals.Count(), IsChanged(Case.Change) ? 1 : 0);
    EXPECT_EQ(Grad.Invalidates, Case.Change >= C::Repaint ? 1 : 0);
    const bool Rebuilt =
        Orvel::Internal::CreatedPaletteCount() != Created || Grad.GetPalette() != Palette;
    EXPECT_EQ(Rebuilt, Case.Change == C::Rebuild);
}

TEST_P(SettingsRulesTest, QmlItemDoesWhatTheSettingsSay)
{
    const TRuleCase &Case = GetParam();
    TQuickScene Scene;
    TQuickGradient *Item = Scene.Add({0, 0});
    Item->setSize({40, 30});
    Item->SetSettings(Case.Start);
    ASSERT_EQ(Item->Settings(), Case.Start);
    Scene.Grab();
    const int Paints = Item->PaintCount();
    TChangeSignals Signals(*Item);

    TItemWriters Writers(*Item);
    Write(Writers, Case.Prop, Case.Value);
    Scene.Grab();

    EXPECT_EQ(Item->Settings(), Case.After);
    EXPECT_EQ(Signals.Count(), IsChanged(Case.Change) ? 1 : 0);
    // The item paints its picture afresh with its band colours: a rebuild is a repaint.
    EXPECT_EQ(Item->PaintCount() - Paints, Case.Change >= C::Repaint ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Writes, SettingsRulesTest, ::testing::ValuesIn(RuleCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// Several settings written at once: one rebuild and one repaint at most, then each changed
// property's signal once, as its own writer gives it.
TEST(SetSettingsTest, WidgetRebuildsOnceAndSignalsEachChange)
{
    TProbeGradient Grad;
    TGradientSettings Settings;
    Settings.SetShape(gsSquare);
    Settings.SetBorder1(4);
    Settings.SetRoundFactor(9);
    Settings.SetFillBackground(true);
    QSignalSpy Shape(&Grad, &TGradient::shapeChanged);
    QSignalSpy Border1(&Grad, &TGradient::border1Changed);
    QSignalSpy Round(&Grad, &TGradient::roundFactorChanged);
    QSignalSpy Fill(&Grad, &TGradient::fillBackgroundChanged);
    TChangeSignals All(Grad);
    const std::size_t Created = Orvel::Internal::CreatedPaletteCount();

    Grad.SetSettings(Settings);
    EXPECT_EQ(Grad.Settings(), Settings);
    EXPECT_EQ(Grad.Invalidates, 1);
    EXPECT_EQ(Orvel::Internal::CreatedPaletteCount() - Created, 1u);
    EXPECT_EQ(All.Count(), 4);
    ASSERT_EQ(Shape.count(), 1);
    EXPECT_EQ(Shape.at(0).at(0).value<TGrdShapeType>(), gsSquare);
    ASSERT_EQ(Border1.count(), 1);
    EXPECT_EQ(Border1.at(0).at(0).toInt(), 4);
    EXPECT_EQ(Round.count(), 1);
    EXPECT_EQ(Fill.count(), 1);
    EXPECT_TRUE(Grad.ControlStyle() & csOpaque) << "FillBackground covers the square's sides";

    // Settings the picture shows without new band colours repaint only; the same settings
    // again do nothing.
    Settings.SetRoundFactor(10);
    Settings.SetFillBackground(false);
    Grad.SetSettings(Settings);
    EXPECT_EQ(Grad.Invalidates, 2);
    EXPECT_EQ(Orvel::Internal::CreatedPaletteCount() - Created, 1u);
    EXPECT_FALSE(Grad.ControlStyle() & csOpaque);
    Grad.SetSettings(Settings);
    EXPECT_EQ(Grad.Invalidates, 2);
    EXPECT_EQ(All.Count(), 6);
}

TEST(SetSettingsTest, QmlItemPaintsOnceAndSignalsEachChange)
{
    TQuickScene Scene;
    TQuickGradient *Item = Scene.Add({0, 0});
    Item->setSize({40, 30});
    Scene.Grab();
    const int Paints = Item->PaintCount();
    TChangeSignals All(*Item);
    TGradientSettings Settings;
    Settings.SetShape(gsCircle);
    Settings.SetColor2(clRed);
    Settings.SetAngle(45);

    Item->SetSettings(Settings);
    Scene.Grab();
    EXPECT_EQ(Item->Settings(), Settings);
    EXPECT_EQ(Item->PaintCount() - Paints, 1);
    EXPECT_EQ(All.Count(), 3);
    // The angle alone is not shown on a circle.
    Settings.SetAngle(90);
    Item->SetSettings(Settings);
    Scene.Grab();
    EXPECT_EQ(Item->PaintCount() - Paints, 1);
    EXPECT_EQ(All.Count(), 4);
}

// Difference is what the writes one by one would do together, whatever order the settings
// depend on each other in.
TEST(SettingsDifferenceTest, IsTheMostAnyWriteDoes)
{
    const TGradientSettings Plain;
    EXPECT_EQ(TGradientSettings::Difference(Plain, Plain), C::None);
    EXPECT_EQ(TGradientSettings::Difference(Plain, With(TProp::RoundFactor, 1)), C::Repaint);
    EXPECT_EQ(TGradientSettings::Difference(Circle(), CircleWith(TProp::Angle, 30)), C::Stored);
    TGradientSettings Square = With(TProp::Shape, gsSquare);
    Square.SetAngle(30);
    EXPECT_EQ(TGradientSettings::Difference(CircleWith(TProp::Angle, 30), Square), C::Rebuild);
    TGradientSettings Stripes = RadialWith(TProp::Angle, 30);
    Stripes.SetStyle(gtLinear);
    EXPECT_EQ(TGradientSettings::Difference(RadialRectangle(), Stripes), C::Rebuild);
}

} // namespace
