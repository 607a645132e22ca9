// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "ComponentEditor.h"

// The component editor of TGradient: "Gradient Designer..." opens the Gradient Designer on the
// control, "About..." shows the about box.
class TGradientEditor : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;

    void ExecuteVerb(int Index) override;
    [[nodiscard]] QString GetVerb(int Index) const override;
    [[nodiscard]] int GetVerbCount() const override;
};
