// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "CheckBox.h"

TCheckBox::TCheckBox(QWidget *AOwner) : QCheckBox(AOwner)
{
    connect(this, &QAbstractButton::toggled, this, [this] { emit OnClick(this); });
}
