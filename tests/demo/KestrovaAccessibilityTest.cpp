// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The demonstration window as a screen reader reads it: every gradient named by its caption,
// the background by what it is, the bevels as separators.
#include "KestrovaMain.h"

#include <QAccessible>
#include <gtest/gtest.h>

TEST(KestrovaAccessibilityTest, GradientsAreNamedByTheirCaptionsAndBevelsAreSeparators)
{
    TMainForm Form;
    int Gradients = 0;
    int Bevels = 0;
    for (QWidget *Child : Form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface *Iface = QAccessible::queryAccessibleInterface(Child);
        ASSERT_NE(Iface, nullptr);
        SCOPED_TRACE(Child->objectName().toStdString());
        EXPECT_NE(Iface->role(), QAccessible::Client);
        if (auto *Gradient = qobject_cast<TGradient *>(Child)) {
            ++Gradients;
            EXPECT_FALSE(Iface->text(QAccessible::Description).isEmpty());
            if (Gradient == Form.CenterGrad) {
                EXPECT_EQ(Iface->text(QAccessible::Name), "Background");
            }
        }
        if (Iface->role() == QAccessible::Separator)
            ++Bevels;
    }
    EXPECT_EQ(Gradients, 19);
    EXPECT_EQ(Bevels, 6);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form.IncLineGrad)->text(QAccessible::Name),
              "Angle: 45");
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Form.IncLineGrad)->text(QAccessible::Description),
        "Linear gradient in a rectangle, from yellow to black, at 45 degrees (Angle=45)");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form.NameGrad)->text(QAccessible::Name),
              "Orvel Gradient Control, version 1.0");
}
