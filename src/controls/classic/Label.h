// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "Colors.h"
#include "OrvelClassicExport.h"

#include <QLabel>

// The framework's label: a QLabel that draws only its text (whatever lies beneath shows around
// the letters), keeps the size it is given unless AutoSize is on, and aligns its text left and
// at the top unless told otherwise. The caption is plain text.
//
// FontHeight and FontColor give the label's own font size and colour in the framework's terms
// (see Fonts.h); they survive later font changes, whether set on the label or inherited.
class ORVEL_CLASSIC_EXPORT TLabel : public QLabel, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor)

public:
    explicit TLabel(QWidget *AOwner = nullptr);

    [[nodiscard]] QString Caption() const { return text(); }
    [[nodiscard]] bool AutoSize() const noexcept { return FAutoSize; }
    [[nodiscard]] int FontHeight() const noexcept { return FFontHeight; }
    [[nodiscard]] TColor FontColor() const noexcept { return FFontColor; }

    void SetCaption(const QString &Value);
    void SetAutoSize(bool Value);
    void SetFontHeight(int Value);
    void SetFontColor(TColor Value);

protected:
    void changeEvent(QEvent *Event) override;

private:
    // Fits the label to its caption when AutoSize is on; right-aligned labels keep their
    // right edge, the others their left edge.
    void AdjustBounds();

    bool FAutoSize = false;
    int FFontHeight = 0;
    TColor FFontColor = clWindowText;
};
