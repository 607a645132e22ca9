// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "OrvelClassicExport.h"

#include <QGroupBox>

// A group box whose caption's accelerator puts the focus on the first control of the group in
// tab order, whichever control of the group had it last and whichever radio button is checked.
class ORVEL_CLASSIC_EXPORT TGroupBox : public QGroupBox, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)

public:
    explicit TGroupBox(QWidget *AOwner = nullptr);

    // Gives the focus to the first control of the group in tab order; does nothing when no
    // control of the group can take it.
    void SelectFirst();

protected:
    bool event(QEvent *Event) override;
};
