// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "SpeedButton.h"

#include "ClassicAccessible.h"
#include "Glyph.h"

TSpeedButton::TSpeedButton(QWidget *AOwner) : QToolButton(AOwner)
{
    InstallClassicAccessibility();
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(this, &QAbstractButton::clicked, this, [this] { emit OnClick(this); });
}

void TSpeedButton::SetGroupIndex(int Value)
{
    FGroupIndex = Value < 0 ? 0 : Value;
    if (FGroupIndex == 0)
        setChecked(false);
    setCheckable(FGroupIndex > 0);
}

void TSpeedButton::SetDown(bool Value)
{
    if (FGroupIndex == 0)
        return;
    setChecked(Value);
    if (Value)
        ReleaseOthers();
}

// Qt would toggle a checked button up again; a grouped speed button stays down.
void TSpeedButton::nextCheckState()
{
    SetDown(true);
}

void TSpeedButton::ReleaseOthers()
{
    if (parentWidget() == nullptr)
        return;
    const auto Siblings = parentWidget()->findChildren<TSpeedButton *>(Qt::FindDirectChildrenOnly);
    for (TSpeedButton *Other : Siblings)
        if (Other != this && Other->FGroupIndex == FGroupIndex)
            Other->setChecked(false);
}

void TSpeedButton::SetGlyph(const QPixmap &Value)
{
    FGlyph = Value;
    UpdateIcon();
}

void TSpeedButton::SetNumGlyphs(int Value)
{
    FNumGlyphs = Value < 1 ? 1 : Value;
    UpdateIcon();
}

void TSpeedButton::UpdateIcon()
{
    TGlyph::ApplyTo(*this, FGlyph, FNumGlyphs);
}
