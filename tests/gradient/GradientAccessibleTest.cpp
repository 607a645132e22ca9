// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// What assistive technology reads of a gradient: its role, its name and what it says it shows.
#include "Gradient.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

QAccessibleInterface *Face(QObject *Object)
{
    QAccessibleInterface *Found = QAccessible::queryAccessibleInterface(Object);
    EXPECT_NE(Found, nullptr);
    return Found;
}

struct TDescriptionCase {
    const char *Name;
    std::function<void(TGradient &)> Set;
    const char *Description;
};

class GradientDescriptionTest : public ::testing::TestWithParam<TDescriptionCase> {};

} // namespace

TEST(GradientAccessibleTest, IsAGraphicNamedByNameElseCaptionElseHintElseStyle)
{
    QWidget Window;
    auto *Gradient = new TGradient(&Window);
    QAccessibleInterface *Iface = Face(Gradient);
    ASSERT_NE(Iface, nullptr);
    EXPECT_EQ(Iface->role(), QAccessible::Graphic);
    EXPECT_EQ(Iface->text(QAccessible::Name), "Linear gradient");
    Gradient->SetShape(gsCircle);
    EXPECT_EQ(Iface->text(QAccessible::Name), "Radial gradient");

    Gradient->setProperty("Hint", QStringLiteral("Shape=gsCircle"));
    EXPECT_EQ(Iface->text(QAccessible::Name), "Shape=gsCircle");
    // The hint is the name, so the description does not say it twice.
    EXPECT_EQ(Iface->text(QAccessible::Description),
              "Radial gradient in a circle, from blue to black");

    auto *Caption = new QLabel(QStringLiteral("Circle"), &Window);
    Caption->setBuddy(Gradient);
    EXPECT_EQ(Iface->text(QAccessible::Name), "Circle");
    EXPECT_EQ(Iface->text(QAccessible::Description),
              "Radial gradient in a circle, from blue to black (Shape=gsCircle)");
    // The caption's label says which control it names.
    const auto Labelled = Face(Caption)->relations(QAccessible::Labelled);
    ASSERT_EQ(Labelled.size(), 1);
    EXPECT_EQ(Labelled.front().first->object(), Gradient);

    Gradient->setAccessibleName(QStringLiteral("Sample"));
    EXPECT_EQ(Iface->text(QAccessible::Name), "Sample");
    Gradient->setAccessibleDescription(QStringLiteral("Given"));
    EXPECT_EQ(Iface->text(QAccessible::Description), "Given");
}

TEST_P(GradientDescriptionTest, SaysWhatItShows)
{
    TGradient Gradient;
    GetParam().Set(Gradient);
    EXPECT_EQ(Face(&Gradient)->text(QAccessible::Description), GetParam().Description);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GradientDescriptionTest,
    ::testing::Values(
        TDescriptionCase{"Defaults", [](TGradient &) {},
                         "Linear gradient in a rectangle, from blue to black, at 0 degrees"},
        TDescriptionCase{"SlantedSquare",
                         [](TGradient &G) {
                             G.SetShape(gsSquare);
                             G.SetAngle(135);
                             G.SetColor1(clAqua);
                             G.SetColor2(clSilver);
                         },
                         "Linear gradient in a square, from aqua to silver, at 135 degrees"},
        TDescriptionCase{"BiLinear",
                         [](TGradient &G) {
                             G.SetStyle(gtBiLinear);
                             G.SetAngle(90);
                             G.SetColor1(clBlack);
                             G.SetColor2(clYellow);
                         },
                         "Bi-linear gradient in a rectangle, from black to yellow, at 90 degrees"},
        // Round outlines are always concentric, whatever the style, and have no angle.
        TDescriptionCase{"RoundOutlinesAreRadial",
                         [](TGradient &G) {
                             G.SetShape(gsRoundSquare);
                             G.SetStyle(gtBiLinear);
                             G.SetAngle(45);
                         },
                         "Radial gradient in a rounded square, from blue to black"},
        TDescriptionCase{"RadialRectangleHasNoAngle",
                         [](TGradient &G) {
                             G.SetStyle(gtRadial);
                             G.SetAngle(45);
                         },
                         "Radial gradient in a rectangle, from blue to black"},
        TDescriptionCase{"UnnamedAndSystemColours",
                         [](TGradient &G) {
                             G.SetShape(gsEllipse);
                             G.SetColor1(0x3080F0);
                             G.SetColor2(clBtnFace);
                             G.SetFillBackground(true);
                         },
                         "Radial gradient in an ellipse, from red 240, green 128, blue 48 to the "
                         "system colour clBtnFace, on a filled background"}),
    [](const auto &Info) { return std::string(Info.param.Name); });
