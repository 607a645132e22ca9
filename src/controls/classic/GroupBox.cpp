// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GroupBox.h"

#include <QEvent>

TGroupBox::TGroupBox(QWidget *AOwner) : QGroupBox(AOwner) {}

void TGroupBox::SelectFirst()
{
    // The focus chain runs in tab order through the whole window; the group's controls are the
    // ones it holds. Any control that takes the focus counts: Qt leaves Tab focus on only one
    // radio button of an exclusive group, the checked or last focused one.
    for (QWidget *Next = nextInFocusChain(); Next != this; Next = Next->nextInFocusChain()) {
        if (isAncestorOf(Next) && Next->focusPolicy() != Qt::NoFocus && Next->isVisibleTo(this) &&
            Next->isEnabled()) {
            Next->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

bool TGroupBox::event(QEvent *Event)
{
    // The caption's accelerator is the only shortcut a group box registers. Qt's own handling
    // returns to the control last focused in the group, or to its checked radio button.
    if (Event->type() == QEvent::Shortcut && !isCheckable()) {
        SelectFirst();
        return true;
    }
    return QGroupBox::event(Event);
}
