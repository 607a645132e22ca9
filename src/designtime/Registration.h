// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IFormDesigner.h"

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class TComponentEditor;

// What the environment tells a developer about one published property: the property editor
// shows it as the property's tool tip.
struct TPropertyHint {
    const char *Property;
    const char *Text; // UTF-8
};

// What the environment tells a developer about a component class: a sentence or two for the
// component palette's tool tip and What's This, and a hint per published property. The texts
// belong to the package that registers the class, not to the class itself. With a translation
// context, every text is shown through QCoreApplication::translate in that context, so the
// package marks them with QT_TRANSLATE_NOOP and its translator turns them into the user's
// language.
struct TComponentHelp {
    const char *Hint = nullptr;      // UTF-8; the tool tip of the palette entry
    const char *WhatsThis = nullptr; // UTF-8; the longer description, or null for the Hint
    std::span<const TPropertyHint> Properties;
    const char *TranslationContext = nullptr; // null: the texts are shown as they stand
};

// One of the texts of Help in the user's language (see TComponentHelp).
[[nodiscard]] QString HelpText(const TComponentHelp &Help, const char *Text);

// A component class as the development environment knows it: its meta-object (name, unit,
// properties), how to make an instance, and optionally what to tell the developer about it.
struct TComponentClass {
    const QMetaObject *MetaObject = nullptr;
    QWidget *(*Create)(QWidget *Owner) = nullptr;
    const TComponentHelp *Help = nullptr;
};

template <class T> TComponentClass ComponentClassOf(const TComponentHelp *Help = nullptr)
{
    return {&T::staticMetaObject, +[](QWidget *Owner) -> QWidget * { return new T(Owner); }, Help};
}

using TComponentEditorClass = std::unique_ptr<TComponentEditor> (*)(QWidget *Component,
                                                                    IFormDesignerRef Designer);

template <class T> TComponentEditorClass ComponentEditorClassOf()
{
    return +[](QWidget *Component, IFormDesignerRef Designer) -> std::unique_ptr<TComponentEditor> {
        return std::make_unique<T>(Component, std::move(Designer));
    };
}

struct TRegisteredComponent {
    QString Page;
    TComponentClass Class;
};

// One set of registrations: the classes on the component palette and the editors bound to
// classes. Each design-time package fills a registry of its own, so that it offers exactly the
// classes its Register put there.
class TRegistry {
public:
    // Puts the classes on the named page of the component palette. Registering a class again
    // moves it to the new page instead of listing it twice.
    void RegisterComponents(const QString &Page, std::initializer_list<TComponentClass> Classes);

    // Uses EditorClass for every selected component of ComponentClass or of a class derived
    // from it; a later registration for the same class replaces an earlier one.
    void RegisterComponentEditor(TComponentClass ComponentClass, TComponentEditorClass EditorClass);

    // The palette in registration order.
    [[nodiscard]] const std::vector<TRegisteredComponent> &Components() const noexcept
    {
        return FComponents;
    }

    // The palette entry of exactly this class; null if it is not on the palette.
    [[nodiscard]] const TRegisteredComponent *FindComponent(const QMetaObject *Class) const;

    // The editor class for the component's class or its nearest registered ancestor; null if
    // none.
    [[nodiscard]] TComponentEditorClass FindComponentEditor(const QMetaObject *Class) const;

    // A fresh editor for Component, or null when its class has none.
    [[nodiscard]] std::unique_ptr<TComponentEditor>
    GetComponentEditor(QWidget *Component, IFormDesignerRef Designer) const;

    // Forgets every registration.
    void Clear();

private:
    struct TEditorBinding {
        const QMetaObject *Class;
        TComponentEditorClass Editor;
    };

    std::vector<TRegisteredComponent> FComponents;
    std::vector<TEditorBinding> FEditors;
};

// While it lives, the framework's registration calls below (the ones a package's Register
// makes) fill Target instead of the process-wide registry. Scopes nest; each restores the
// previous target when it ends.
class TRegistrationScope {
public:
    explicit TRegistrationScope(TRegistry &Target);
    ~TRegistrationScope();

    TRegistrationScope(const TRegistrationScope &) = delete;
    TRegistrationScope &operator=(const TRegistrationScope &) = delete;

private:
    TRegistry *FPrevious;
};

// The framework's registration API, as a package's Register calls it: into the registry of the
// innermost TRegistrationScope, or into the process-wide registry when there is none.
void RegisterComponents(const QString &Page, std::initializer_list<TComponentClass> Classes);
void RegisterComponentEditor(TComponentClass ComponentClass, TComponentEditorClass EditorClass);

// The process-wide registry: what was registered outside any package's scope.
[[nodiscard]] const std::vector<TRegisteredComponent> &RegisteredComponents();
[[nodiscard]] TComponentEditorClass FindComponentEditor(const QMetaObject *Class);
[[nodiscard]] std::unique_ptr<TComponentEditor> GetComponentEditor(QWidget *Component,
                                                                   IFormDesignerRef Designer);

// Forgets every process-wide registration, as when the environment unloads its packages.
void UnregisterAll();
