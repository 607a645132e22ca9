// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "ComponentEditor.h"

#include <utility>

TComponentEditor::TComponentEditor(QWidget *AComponent, IFormDesignerRef ADesigner)
    : FComponent(AComponent), FDesigner(std::move(ADesigner))
{
}

TComponentEditor::~TComponentEditor() = default;

void TComponentEditor::Edit()
{
    if (GetVerbCount() > 0)
        ExecuteVerb(0);
}

void TComponentEditor::ExecuteVerb(int) {}

QString TComponentEditor::GetVerb(int) const
{
    return {};
}

int TComponentEditor::GetVerbCount() const
{
    return 0;
}

void TComponentEditor::Copy() {}
