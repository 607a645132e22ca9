// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Hints.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace {

bool BoolProperty(const QWidget *Control, const char *Name, bool Default)
{
    const QVariant Value = Control->property(Name);
    return Value.isValid() ? Value.toBool() : Default;
}

// The direct child of Container that holds the point, or nullptr.
QWidget *DirectChildAt(QWidget *Container, const QPoint &Pos)
{
    QWidget *Hit = Container->childAt(Pos);
    while (Hit != nullptr && Hit->parentWidget() != Container)
        Hit = Hit->parentWidget();
    return Hit;
}

} // namespace

void SetHint(QWidget *Control, const QString &Value)
{
    Control->setProperty(HintProperty, Value);
}

void SetShowHint(QWidget *Control, bool Value)
{
    Control->setProperty(ShowHintProperty, Value);
    // Setting ShowHint explicitly detaches it from the parent, as in the framework.
    Control->setProperty(ParentShowHintProperty, false);
}

void SetParentShowHint(QWidget *Control, bool Value)
{
    Control->setProperty(ParentShowHintProperty, Value);
}

bool ShowsHint(const QWidget *Control)
{
    while (!Control->isWindow() && Control->parentWidget() != nullptr &&
           BoolProperty(Control, ParentShowHintProperty, true))
        Control = Control->parentWidget();
    return BoolProperty(Control, ShowHintProperty, false);
}

QString ShownHint(const QWidget *Control)
{
    if (!ShowsHint(Control))
        return {};
    return Control->property(HintProperty).toString();
}

bool ShowChildHint(QWidget *Container, const QHelpEvent &Event)
{
    QWidget *Child = DirectChildAt(Container, Event.pos());
    const QString Text = Child != nullptr ? ShownHint(Child) : QString();
    if (Text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(Event.globalPos(), Text, Child);
    return true;
}
