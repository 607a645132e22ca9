// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradEditor.h"

#include "GradAbout.h"
#include "GradDesign.h"
#include "Gradient.h"

#include <QCoreApplication>

#include <array>

namespace {

// The verbs as the context menu shows them, the name followed by "...", in the developer's
// language.
constexpr std::array<const char *, 2> VerbTexts = {
    QT_TRANSLATE_NOOP("TGradientEditor", "Gradient Designer..."),
    QT_TRANSLATE_NOOP("TGradientEditor", "About..."),
};

void OpenGradientDesigner(TGradient *Gradient, const IFormDesignerRef &EditorDesigner)
{
    // Owned by the application: a top-level window, released below.
    DesignForm = new TDesignForm(nullptr);
    const QPointer<TDesignForm> Form = DesignForm;
    // A reference of our own, released on every way out.
    const IFormDesignerRef Designer = EditorDesigner;
    Form->SetDesignGradient(Gradient, Designer);
    const int Result = Form->exec();
    // Whatever closed the dialog may also have destroyed it.
    if (Form == nullptr)
        return;
    if (Result == TForm::mrOk)
        Form->FromDsgnToGrad();
    else
        Form->FromBufToGrad();
    Form->Release();
}

} // namespace

void TGradientEditor::ExecuteVerb(int Index)
{
    switch (Index) {
    case 0:
        // Nothing to edit once the control is gone.
        if (auto *Gradient = qobject_cast<TGradient *>(Component()))
            OpenGradientDesigner(Gradient, GetDesigner());
        break;
    case 1:
        ShowGradientAbout(nullptr);
        break;
    default:
        break;
    }
}

QString TGradientEditor::GetVerb(int Index) const
{
    if (Index < 0 || Index >= GetVerbCount())
        return {};
    return QCoreApplication::translate("TGradientEditor",
                                       VerbTexts[static_cast<std::size_t>(Index)]);
}

int TGradientEditor::GetVerbCount() const
{
    return static_cast<int>(VerbTexts.size());
}
