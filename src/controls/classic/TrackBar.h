// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "OrvelClassicExport.h"

#include <QSlider>

// A horizontal track bar. OnChange runs whenever the position really changes, whether code, the
// mouse or the keyboard moved it; writing the position it already has runs nothing.
class ORVEL_CLASSIC_EXPORT TTrackBar : public QSlider, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)

public:
    explicit TTrackBar(QWidget *AOwner = nullptr);

    [[nodiscard]] int Position() const { return value(); }
    // Kept within the range.
    void SetPosition(int Value) { setValue(Value); }

signals:
    void OnChange(QObject *Sender);
};
