// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Label.h"

#include "Fonts.h"

#include <QEvent>

TLabel::TLabel(QWidget *AOwner) : QLabel(AOwner)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No background of its own: the parent and the siblings beneath show through.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TLabel::SetCaption(const QString &Value)
{
    if (Value == text())
        return;
    setText(Value);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    AdjustBounds();
}

void TLabel::SetFontHeight(int Value)
{
    if (Value == FFontHeight)
        return;
    FFontHeight = Value;
    ApplyFontHeight(this, FFontHeight);
    AdjustBounds();
}

void TLabel::SetFontColor(TColor Value)
{
    if (Value == FFontColor)
        return;
    FFontColor = Value;
    ApplyFontColor(this, FFontColor);
}

void TLabel::changeEvent(QEvent *Event)
{
    QLabel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        // A new font (ours or the parent's) must not lose the label's own height.
        ApplyFontHeight(this, FFontHeight);
        AdjustBounds();
    }
}

void TLabel::AdjustBounds()
{
    if (!FAutoSize)
        return;
    const QSize Size = sizeHint();
    const int Left = (alignment() & Qt::AlignRight) ? x() + width() - Size.width() : x();
    setGeometry(Left, y(), Size.width(), Size.height());
}
