// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "ComponentTaskMenu.h"

#include "ComponentEditor.h"
#include "FormWindowDesigner.h"
#include "Registration.h"

#include <QAction>
#include <QDesignerFormWindowInterface>

TComponentTaskMenu::TComponentTaskMenu(std::shared_ptr<const TRegistry> ARegistry,
                                       QWidget *AComponent, QObject *Parent)
    : QObject(Parent), FRegistry(std::move(ARegistry)), FComponent(AComponent),
      FEditAction(new QAction(tr("Edit"), this))
{
    connect(FEditAction, &QAction::triggered, this,
            [this] { RunEditor([](TComponentEditor &Editor) { Editor.Edit(); }); });
    // An editor keeps no state, so one made now tells the verbs of every later one.
    const auto Editor = FRegistry->GetComponentEditor(AComponent, nullptr);
    // The verbs are read with a null designer, so overrides of GetVerbCount and GetVerb must not
    // rely on one.
    const int Count = Editor != nullptr ? Editor->GetVerbCount() : 0;
    for (int Index = 0; Index < Count; ++Index) {
        auto *Action = new QAction(Editor->GetVerb(Index), this);
        // Captures the index alone, because the editor asked here is freed when the constructor
        // returns.
        connect(Action, &QAction::triggered, this, [this, Index] {
            RunEditor([Index](TComponentEditor &Editor) { Editor.ExecuteVerb(Index); });
        });
        FVerbActions.append(Action);
    }
}

QAction *TComponentTaskMenu::preferredEditAction() const
{
    // A null action tells Designer that this menu offers no edit action of its own.
    return FVerbActions.isEmpty() ? nullptr : FEditAction;
}

QList<QAction *> TComponentTaskMenu::taskActions() const
{
    return FVerbActions;
}

void TComponentTaskMenu::RunEditor(const std::function<void(TComponentEditor &)> &Run)
{
    if (FComponent == nullptr)
        return;
    // This lookup wants the exact class while the editor lookup accepts ancestors, so Entry can be
    // null although an editor exists.
    const TRegisteredComponent *Entry = FRegistry->FindComponent(FComponent->metaObject());
    auto Designer = std::make_shared<TFormWindowDesigner>(
        QDesignerFormWindowInterface::findFormWindow(FComponent), FComponent,
        Entry != nullptr ? &Entry->Class : nullptr);
    if (auto Editor = FRegistry->GetComponentEditor(FComponent, Designer)) {
        Run(*Editor);
        // The dialogs an editor opens may still hold the designer until they are destroyed;
        // what they changed up to here is one undo step.
        Designer->Finish();
    }
}

TComponentTaskMenuFactory::TComponentTaskMenuFactory(std::shared_ptr<const TRegistry> ARegistry,
                                                     QExtensionManager *Parent)
    : QExtensionFactory(Parent), FRegistry(std::move(ARegistry))
{
}

QObject *TComponentTaskMenuFactory::createExtension(QObject *Object, const QString &Iid,
                                                    QObject *Parent) const
{
    auto *Component = qobject_cast<QWidget *>(Object);
    if (Component == nullptr || Iid != Q_TYPEID(QDesignerTaskMenuExtension) ||
        FRegistry->FindComponentEditor(Component->metaObject()) == nullptr)
        return nullptr;
    return new TComponentTaskMenu(FRegistry, Component, Parent);
}
