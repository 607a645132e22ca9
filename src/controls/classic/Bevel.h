// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "OrvelClassicExport.h"

#include <QWidget>

// The framework's bevel: an etched line (or box) drawn with the button shadow and highlight
// colours; the rest of its bounds is left to whatever lies beneath.
class ORVEL_CLASSIC_EXPORT TBevel : public QWidget, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(TBevelShape Shape READ Shape WRITE SetShape)
    Q_PROPERTY(TBevelStyle Style READ Style WRITE SetStyle)

public:
    enum TBevelShape : std::uint8_t {
        bsBox,        // an etched rectangle around the bounds
        bsTopLine,    // a line along the top edge
        bsBottomLine, // a line along the bottom edge
        bsLeftLine,   // a line along the left edge
        bsRightLine,  // a line along the right edge
    };
    Q_ENUM(TBevelShape)

    enum TBevelStyle : std::uint8_t {
        bsLowered, // shadow first, highlight second: cut into the surface
        bsRaised,  // highlight first, shadow second
    };
    Q_ENUM(TBevelStyle)

    explicit TBevel(QWidget *AOwner = nullptr);

    [[nodiscard]] TBevelShape Shape() const noexcept { return FShape; }
    [[nodiscard]] TBevelStyle Style() const noexcept { return FStyle; }
    void SetShape(TBevelShape Value);
    void SetStyle(TBevelStyle Value);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};
