#include "Registration.h"

#include "ComponentEditor.h"

#include <algorithm>
#include <utility>

namespace {

struct TEditorBinding {
    const QMetaObject *Class;
    TComponentEditorClass Editor;
};

std::vector<TRegisteredComponent> &Palette()
{
    static std::vector<TRegisteredComponent> Components;
    return Components;
}

std::vector<TEditorBinding> &Editors()
{
    static std::vector<TEditorBinding> Bindings;
    return Bindings;
}

} // namespace

void RegisterComponents(const QString &Page, std::initializer_list<TComponentClass> Classes)
{
    auto &Components = Palette();
    for (const TComponentClass &Class : Classes) {
        if (Class.MetaObject == nullptr || Class.Create == nullptr)
            continue;
        auto Known = std::find_if(Components.begin(), Components.end(), [&](const auto &Entry) {
            return Entry.Class.MetaObject == Class.MetaObject;
        });
        if (Known != Components.end())
            *Known = {Page, Class};
        else
            Components.push_back({Page, Class});
    }
}

void RegisterComponentEditor(TComponentClass ComponentClass, TComponentEditorClass EditorClass)
{
    if (ComponentClass.MetaObject == nullptr || EditorClass == nullptr)
        return;
    auto &Bindings = Editors();
    auto Known = std::find_if(Bindings.begin(), Bindings.end(), [&](const auto &Binding) {
        return Binding.Class == ComponentClass.MetaObject;
    });
    if (Known != Bindings.end())
        Known->Editor = EditorClass;
    else
        Bindings.push_back({ComponentClass.MetaObject, EditorClass});
}

const std::vector<TRegisteredComponent> &RegisteredComponents()
{
    return Palette();
}

TComponentEditorClass FindComponentEditor(const QMetaObject *Class)
{
    for (; Class != nullptr; Class = Class->superClass()) {
        for (const TEditorBinding &Binding : Editors())
            if (Binding.Class == Class)
                return Binding.Editor;
    }
    return nullptr;
}

std::unique_ptr<TComponentEditor> GetComponentEditor(QWidget *Component, IFormDesignerRef Designer)
{
    if (Component == nullptr)
        return nullptr;
    TComponentEditorClass Editor = FindComponentEditor(Component->metaObject());
    return Editor != nullptr ? Editor(Component, std::move(Designer)) : nullptr;
}

void UnregisterAll()
{
    Palette().clear();
    Editors().clear();
}
