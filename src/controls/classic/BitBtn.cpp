// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "BitBtn.h"

#include "ClassicAccessible.h"
#include "Glyph.h"

#include <QDialog>
#include <QStyle>

TBitBtn::TBitBtn(QWidget *AOwner) : QPushButton(AOwner)
{
    InstallClassicAccessibility();
    connect(this, &QAbstractButton::clicked, this, &TBitBtn::Click);
}

void TBitBtn::SetKind(TBitBtnKind Value)
{
    FKind = Value;
    if (Value == bkOK) {
        FModalResult = mrOk;
        setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, this));
    } else if (Value == bkCancel) {
        FModalResult = mrCancel;
        setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, this));
    }
}

void TBitBtn::SetGlyph(const QPixmap &Value)
{
    FGlyph = Value;
    UpdateIcon();
}

void TBitBtn::SetNumGlyphs(int Value)
{
    FNumGlyphs = Value < 1 ? 1 : Value;
    UpdateIcon();
}

void TBitBtn::UpdateIcon()
{
    TGlyph::ApplyTo(*this, FGlyph, FNumGlyphs);
}

// The handler runs before the dialog closes, as it does for any button.
void TBitBtn::Click()
{
    emit OnClick(this);
    if (FModalResult == mrNone)
        return;
    if (auto *Dialog = qobject_cast<QDialog *>(window()))
        Dialog->done(FModalResult);
}
