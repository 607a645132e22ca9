// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "OrvelClassicExport.h"

#include <QRadioButton>

// A radio button, exclusive with the other radio buttons of its parent. Checking it, by code or
// by the user, runs OnClick only when it was not checked before. Tabbing into the group lands on
// its checked button.
class ORVEL_CLASSIC_EXPORT TRadioButton : public QRadioButton, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)

public:
    explicit TRadioButton(QWidget *AOwner = nullptr);

    [[nodiscard]] bool Checked() const { return isChecked(); }
    void SetChecked(bool Value) { setChecked(Value); }

signals:
    void OnClick(QObject *Sender);

protected:
    void focusInEvent(QFocusEvent *Event) override;
};
