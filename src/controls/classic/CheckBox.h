// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "OrvelClassicExport.h"

#include <QCheckBox>

// A check box whose OnClick runs on every change of its state, whether the user or code made it.
class ORVEL_CLASSIC_EXPORT TCheckBox : public QCheckBox, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)

public:
    explicit TCheckBox(QWidget *AOwner = nullptr);

    [[nodiscard]] bool Checked() const { return isChecked(); }
    void SetChecked(bool Value) { setChecked(Value); }

signals:
    void OnClick(QObject *Sender);
};
