// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "Colors.h"
#include "OrvelClassicExport.h"

#include <QWidget>

// A rectangle outlined in black and filled with its brush colour; system colours are resolved
// when it paints.
class ORVEL_CLASSIC_EXPORT TShape : public QWidget, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)

public:
    explicit TShape(QWidget *AOwner = nullptr);

    [[nodiscard]] TColor BrushColor() const noexcept { return FBrushColor; }
    void SetBrushColor(TColor Value);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    TColor FBrushColor = clWhite;
};
