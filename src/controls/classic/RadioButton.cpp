// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "RadioButton.h"

#include <QFocusEvent>

TRadioButton::TRadioButton(QWidget *AOwner) : QRadioButton(AOwner)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool On) {
        if (On)
            emit OnClick(this);
    });
}

void TRadioButton::focusInEvent(QFocusEvent *Event)
{
    const bool Tabbed =
        Event->reason() == Qt::TabFocusReason || Event->reason() == Qt::BacktabFocusReason;
    if (Tabbed && !isChecked() && parentWidget() != nullptr) {
        const auto Group = parentWidget()->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly);
        for (TRadioButton *Other : Group)
            if (Other->isChecked() && Other->isEnabled() && Other->isVisible()) {
                Other->setFocus(Event->reason());
                return;
            }
    }
    QRadioButton::focusInEvent(Event);
}
