// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IFormDesigner.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// Adds design-time commands (verbs) to a component's context menu in the form designer. The
// environment makes an editor whenever it needs the verbs of a selected component and frees it
// afterwards, so an editor keeps no state of its own between calls.
class TComponentEditor {
public:
    TComponentEditor(QWidget *AComponent, IFormDesignerRef ADesigner);
    virtual ~TComponentEditor();

    TComponentEditor(const TComponentEditor &) = delete;
    TComponentEditor &operator=(const TComponentEditor &) = delete;

    // What a double-click on the component does: the first verb, when there is one.
    virtual void Edit();
    virtual void ExecuteVerb(int Index);
    [[nodiscard]] virtual QString GetVerb(int Index) const;
    [[nodiscard]] virtual int GetVerbCount() const;
    // Copies the component's image to the clipboard; nothing by default.
    virtual void Copy();

    // Null once the component has been destroyed.
    [[nodiscard]] QWidget *Component() const noexcept { return FComponent; }
    // May be null when the component is not on a form under design.
    [[nodiscard]] IFormDesignerRef GetDesigner() const { return FDesigner; }

private:
    QPointer<QWidget> FComponent;
    IFormDesignerRef FDesigner;
};
