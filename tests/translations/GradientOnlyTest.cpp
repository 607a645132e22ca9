// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// An application that links OrvelGradient alone, and loads no translation itself, hears its
// gradients described in the user's language: the library installs its own catalogue when the
// application object starts. Runs under LANGUAGE=de (CMakeLists.txt).

#include "Gradient.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

TEST(GradientOnly, DescribesAGradientInGermanUnderLanguageDe)
{
    ASSERT_EQ(qEnvironmentVariable("LANGUAGE"), "de") << "run by ctest under LANGUAGE=de";
    QWidget Window;
    auto *Gradient = new TGradient(&Window);
    Gradient->SetShape(gsEllipse);
    Gradient->SetColor1(0x3080F0);
    Gradient->SetColor2(clBtnFace);
    Gradient->SetFillBackground(true);
    QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(Gradient);
    ASSERT_NE(Face, nullptr);
    EXPECT_EQ(Face->text(QAccessible::Name), "Radialer Verlauf");
    EXPECT_EQ(Face->text(QAccessible::Description),
              "Radialer Verlauf in einer Ellipse, von Rot 240, Grün 128, Blau 48 nach der "
              "Systemfarbe clBtnFace, auf gefülltem Hintergrund");
}
