// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// What a screen reader finds in the Gradient Designer: every control with its role, a name of
// its own within its group, and an action or a value that does what a click or a key does.
#include "DesignFixture.h"

#include "SpeedButton.h"
#include "UpDown.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSet>
#include <map>

namespace {

struct TControlCase {
    const char *Control;
    QAccessible::Role Role;
    const char *Name;
    QStringList Actions; // those of the action interface, in its order
};

QAccessibleInterface *Face(QObject *Object)
{
    QAccessibleInterface *Found = QAccessible::queryAccessibleInterface(Object);
    EXPECT_NE(Found, nullptr);
    return Found;
}

QStringList ActionsOf(QAccessibleInterface *Iface)
{
    QAccessibleActionInterface *Actions = Iface->actionInterface();
    return Actions != nullptr ? Actions->actionNames() : QStringList();
}

const QString Press = QAccessibleActionInterface::pressAction();
const QString Toggle = QAccessibleActionInterface::toggleAction();
const QString Up = QAccessibleActionInterface::increaseAction();
const QString Down = QAccessibleActionInterface::decreaseAction();

// The controls whose reading this project gives; the others read as Qt's own widgets.
const TControlCase ControlCases[] = {
    {"CircleBtn", QAccessible::Button, "Set Shape to gsCircle", {Press, Toggle}},
    {"RectangleBtn", QAccessible::Button, "Set Shape to gsRectangle", {Press, Toggle}},
    {"BackBtn", QAccessible::Button, "Set previous shape", {Press}},
    {"NextBtn", QAccessible::Button, "Set next shape", {Press}},
    {"SwapBtn", QAccessible::Button, "Swap colors", {Press}},
    {"AboutBtn", QAccessible::Button, "About...", {Press}},
    {"RadialBtn", QAccessible::Button, "Set Style to gtRadial", {Press}},
    {"BiLinearBtn", QAccessible::Button, "Set Style to gtBiLinear", {Press}},
    {"FBBtn", QAccessible::Button, "Toggle Fill Background", {Press}},
    {"PreviewBtn", QAccessible::Button, "Toggle Preview", {Press}},
    {"ZeroBtn", QAccessible::Button, "0°", {Press}},
    {"RightBtn", QAccessible::Button, "90°", {Press}},
    {"AngleUpDown", QAccessible::SpinBox, "Angle:", {Up, Down}},
    {"PFUpDown", QAccessible::SpinBox, "Portion Factor:", {Up, Down}},
    {"SpinBevel", QAccessible::Separator, "", {}},
    {"Color1Shape", QAccessible::Graphic, "Preview of Color1", {}},
    {"Color2Shape", QAccessible::Graphic, "Preview of Color2", {}},
};

class DesignAccessibilityTest : public DesignFormTest {};

} // namespace

TEST_F(DesignAccessibilityTest, ControlsReadAsTheirKind)
{
    Bind();
    for (const TControlCase &Case : ControlCases) {
        SCOPED_TRACE(Case.Control);
        QAccessibleInterface *Iface = Face(Ctl(Case.Control));
        ASSERT_NE(Iface, nullptr);
        EXPECT_EQ(Iface->role(), Case.Role);
        EXPECT_EQ(Iface->text(QAccessible::Name), QString::fromUtf8(Case.Name));
        EXPECT_EQ(ActionsOf(Iface), Case.Actions);
    }
    // The shape buttons are one exclusive group: checkable, and checked where down; the
    // momentary buttons are neither. None takes the focus.
    EXPECT_TRUE(Face(Ctl("CircleBtn"))->state().checkable);
    EXPECT_EQ(Face(Ctl("RoundRectBtn"))->state().checked, 1);
    EXPECT_EQ(Face(Ctl("CircleBtn"))->state().checked, 0);
    EXPECT_FALSE(Face(Ctl("FBBtn"))->state().checkable);
    EXPECT_FALSE(Face(Ctl("CircleBtn"))->state().focusable);
    EXPECT_TRUE(Face(Ctl("OkBtn"))->state().defaultButton);
    EXPECT_EQ(Face(Ctl("NextBtn"))->text(QAccessible::Description), ""); // the hint is its name
    EXPECT_EQ(Face(Ctl("CancelBtn"))->actionInterface()->keyBindingsForAction(Press),
              QStringList{"Alt+C"});
}

// Every control a person reaches has a role, a name no sibling of its kind shares, and an
// action or a value; labels say which control they name.
TEST_F(DesignAccessibilityTest, EveryControlIsNamedWithinItsGroupAndDoesSomething)
{
    Bind();
    std::map<std::pair<QWidget *, int>, QSet<QString>> NamesInGroup;
    const auto Children = Form->findChildren<QWidget *>();
    int Controls = 0;
    for (QWidget *Child : Children) {
        QAccessibleInterface *Iface = QAccessible::queryAccessibleInterface(Child);
        if (Iface == nullptr || Iface->parent() == nullptr ||
            Iface->parent()->object() != Child->parentWidget())
            continue; // parts of Qt's own widgets
        SCOPED_TRACE(Child->objectName().toStdString());
        const QAccessible::Role Role = Iface->role();
        EXPECT_NE(Role, QAccessible::Client);
        const QString Name = Iface->text(QAccessible::Name);
        if (Role == QAccessible::StaticText) {
            EXPECT_FALSE(Iface->relations(QAccessible::Labelled).isEmpty());
            continue;
        }
        if (Role == QAccessible::Separator)
            continue;
        ++Controls;
        EXPECT_FALSE(Name.isEmpty());
        QSet<QString> &Names = NamesInGroup[{Child->parentWidget(), Role}];
        const bool Unique = !Names.contains(Name);
        Names.insert(Name);
        EXPECT_TRUE(Unique) << Name.toStdString();
        if (Role != QAccessible::Grouping && Role != QAccessible::Graphic) {
            EXPECT_TRUE(!ActionsOf(Iface).isEmpty() || Iface->valueInterface() != nullptr ||
                        Iface->editableTextInterface() != nullptr);
        }
    }
    EXPECT_EQ(Controls, 41); // every control of the layout but its labels and its line
}

TEST_F(DesignAccessibilityTest, ActionsAndValuesDriveTheDialog)
{
    Bind();
    QAccessibleActionInterface *Circle = Face(Ctl("CircleBtn"))->actionInterface();
    Circle->doAction(Toggle);
    EXPECT_EQ(Gradient.Shape(), gsCircle);
    Circle->doAction(Toggle);
    EXPECT_TRUE(Ctl<TSpeedButton>("CircleBtn")->Down()); // the group keeps one down
    Face(Ctl("NextBtn"))->actionInterface()->doAction(Press);
    EXPECT_EQ(Gradient.Shape(), gsEllipse);
    Face(Ctl("FBBtn"))->actionInterface()->doAction(Press);
    EXPECT_FALSE(Gradient.FillBackground());

    QAccessibleInterface *Angle = Face(Ctl("AngleUpDown"));
    QAccessibleValueInterface *Value = Angle->valueInterface();
    ASSERT_NE(Value, nullptr);
    EXPECT_EQ(Value->minimumValue(), 0);
    EXPECT_EQ(Value->maximumValue(), 179);
    EXPECT_EQ(Value->minimumStepSize(), 1);
    EXPECT_EQ(Value->currentValue(), 45);
    Angle->actionInterface()->doAction(Up);
    EXPECT_EQ(Ctl<QLineEdit>("AngleEdit")->text(), "46");
    EXPECT_EQ(Gradient.Angle(), 46);
    Value->setCurrentValue(500);
    EXPECT_EQ(Value->currentValue(), 179);
    EXPECT_EQ(Angle->text(QAccessible::Value), "179");
    // What was typed counts, as for the arrows.
    Ctl<QLineEdit>("AngleEdit")->setText("12");
    EXPECT_EQ(Value->currentValue(), 12);
    Angle->actionInterface()->doAction(Down);
    EXPECT_EQ(Gradient.Angle(), 11);

    QAccessibleValueInterface *Portion = Face(Ctl("PFUpDown"))->valueInterface();
    EXPECT_EQ(Portion->maximumValue(), 255);
    EXPECT_EQ(Portion->currentValue(), 60);
}
