// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Registration.h"

#include "ComponentEditor.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

TRegistry &ProcessRegistry()
{
    // Built on first use, so a registration made during another unit's static initialisation finds
    // it ready.
    static TRegistry Registry;
    return Registry;
}

// Where the framework's registration calls go; null means the process-wide registry.
TRegistry *ScopeTarget = nullptr;

TRegistry &CurrentRegistry()
{
    return ScopeTarget != nullptr ? *ScopeTarget : ProcessRegistry();
}

} // namespace

void TRegistry::RegisterComponents(const QString &Page,
                                   std::initializer_list<TComponentClass> Classes)
{
    for (const TComponentClass &Class : Classes) {
        // An entry lacking either pointer is dropped silently; the rest of the list still
        // registers.
        if (Class.MetaObject == nullptr || Class.Create == nullptr)
            continue;
        auto Known = std::find_if(FComponents.begin(), FComponents.end(), [&](const auto &Entry) {
            return Entry.Class.MetaObject == Class.MetaObject;
        });
        // Overwriting in place keeps the position: registering A, B and then A on another page
        // leaves the order A, B.
        if (Known != FComponents.end())
            *Known = {Page, Class};
        else
            FComponents.push_back({Page, Class});
    }
}

void TRegistry::RegisterComponentEditor(TComponentClass ComponentClass,
                                        TComponentEditorClass EditorClass)
{
    if (ComponentClass.MetaObject == nullptr || EditorClass == nullptr)
        return;
    auto Known = std::find_if(FEditors.begin(), FEditors.end(), [&](const auto &Binding) {
        return Binding.Class == ComponentClass.MetaObject;
    });
    if (Known != FEditors.end())
        Known->Editor = EditorClass;
    else
        FEditors.push_back({ComponentClass.MetaObject, EditorClass});
}

const TRegisteredComponent *TRegistry::FindComponent(const QMetaObject *Class) const
{
    auto Entry = std::find_if(FComponents.begin(), FComponents.end(), [&](const auto &Component) {
        return Component.Class.MetaObject == Class;
    });
    // The pointer leads into the vector, so a later registration that makes it grow, or Clear,
    // leaves it dangling.
    return Entry != FComponents.end() ? &*Entry : nullptr;
}

TComponentEditorClass TRegistry::FindComponentEditor(const QMetaObject *Class) const
{
    // Climbing the ancestors in the outer loop makes the nearest binding win: an editor for a
    // derived class beats one for QWidget, whichever was registered first.
    for (; Class != nullptr; Class = Class->superClass()) {
        for (const TEditorBinding &Binding : FEditors)
            if (Binding.Class == Class)
                return Binding.Editor;
    }
    return nullptr;
}

std::unique_ptr<TComponentEditor> TRegistry::GetComponentEditor(QWidget *Component,
                                                                IFormDesignerRef Designer) const
{
    if (Component == nullptr)
        return nullptr;
    TComponentEditorClass Editor = FindComponentEditor(Component->metaObject());
    return Editor != nullptr ? Editor(Component, std::move(Designer)) : nullptr;
}

void TRegistry::Clear()
{
    FComponents.clear();
    FEditors.clear();
}

TRegistrationScope::TRegistrationScope(TRegistry &Target) : FPrevious(ScopeTarget)
{
    ScopeTarget = &Target;
}

TRegistrationScope::~TRegistrationScope()
{
    // Restores correctly only when scopes end in reverse order of creation, as local variables do.
    ScopeTarget = FPrevious;
}

void RegisterComponents(const QString &Page, std::initializer_list<TComponentClass> Classes)
{
    CurrentRegistry().RegisterComponents(Page, Classes);
}

void RegisterComponentEditor(TComponentClass ComponentClass, TComponentEditorClass EditorClass)
{
    CurrentRegistry().RegisterComponentEditor(ComponentClass, EditorClass);
}

const std::vector<TRegisteredComponent> &RegisteredComponents()
{
    return ProcessRegistry().Components();
}

TComponentEditorClass FindComponentEditor(const QMetaObject *Class)
{
    return ProcessRegistry().FindComponentEditor(Class);
}

std::unique_ptr<TComponentEditor> GetComponentEditor(QWidget *Component, IFormDesignerRef Designer)
{
    return ProcessRegistry().GetComponentEditor(Component, std::move(Designer));
}

void UnregisterAll()
{
    ProcessRegistry().Clear();
}

QString HelpText(const TComponentHelp &Help, const char *Text)
{
    if (Text == nullptr)
        return {};
    return Help.TranslationContext != nullptr
               ? QCoreApplication::translate(Help.TranslationContext, Text)
               : QString::fromUtf8(Text);
}
