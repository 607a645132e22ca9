// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "OrvelClassicExport.h"

#include <QPixmap>
#include <QPushButton>

// A push button with a picture. A button with a modal result closes the dialog it sits in with
// that result when clicked. Kind bkOK and bkCancel take the platform's standard pictures and
// the results mrOk and mrCancel.
class ORVEL_CLASSIC_EXPORT TBitBtn : public QPushButton, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(QPixmap Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)

public:
    enum TBitBtnKind { bkCustom, bkOK, bkCancel };
    Q_ENUM(TBitBtnKind)

    static constexpr int mrNone = 0;
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    explicit TBitBtn(QWidget *AOwner = nullptr);

    [[nodiscard]] TBitBtnKind Kind() const noexcept { return FKind; }
    void SetKind(TBitBtnKind Value);
    [[nodiscard]] int ModalResult() const noexcept { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }

    [[nodiscard]] QPixmap Glyph() const { return FGlyph; }
    void SetGlyph(const QPixmap &Value);
    [[nodiscard]] int NumGlyphs() const noexcept { return FNumGlyphs; }
    void SetNumGlyphs(int Value);

signals:
    void OnClick(QObject *Sender);

private:
    void Click();
    void UpdateIcon();

    TBitBtnKind FKind = bkCustom;
    int FModalResult = mrNone;
    QPixmap FGlyph;
    int FNumGlyphs = 1;
};
