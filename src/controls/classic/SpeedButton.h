// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "OrvelClassicExport.h"

#include <QPixmap>
#include <QToolButton>

// A speed button: a picture button that never takes the focus.
//
// With GroupIndex 0 it is momentary. With a GroupIndex above 0 it belongs to the exclusive group
// of the buttons of its parent that share that index: setting it down by code releases the
// others and runs no handler; a click presses it and runs OnClick, also when it is already
// down (the group never has all buttons up once one is down).
class ORVEL_CLASSIC_EXPORT TSpeedButton : public QToolButton, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(QPixmap Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)

public:
    explicit TSpeedButton(QWidget *AOwner = nullptr);

    [[nodiscard]] int GroupIndex() const noexcept { return FGroupIndex; }
    void SetGroupIndex(int Value);
    [[nodiscard]] bool Flat() const { return autoRaise(); }
    void SetFlat(bool Value) { setAutoRaise(Value); }
    [[nodiscard]] bool Down() const { return isChecked(); }
    void SetDown(bool Value);

    [[nodiscard]] QPixmap Glyph() const { return FGlyph; }
    void SetGlyph(const QPixmap &Value);
    [[nodiscard]] int NumGlyphs() const noexcept { return FNumGlyphs; }
    void SetNumGlyphs(int Value);

signals:
    void OnClick(QObject *Sender);

protected:
    void nextCheckState() override;

private:
    void ReleaseOthers();
    void UpdateIcon();

    int FGroupIndex = 0;
    QPixmap FGlyph;
    int FNumGlyphs = 1;
};
