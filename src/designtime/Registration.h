#pragma once

#include "IFormDesigner.h"

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <vector>

class TComponentEditor;

// A component class as the development environment knows it: its meta-object (name, unit,
// properties) and how to make an instance.
struct TComponentClass {
    const QMetaObject *MetaObject = nullptr;
    QWidget *(*Create)(QWidget *Owner) = nullptr;
};

template <class T> TComponentClass ComponentClassOf()
{
    return {&T::staticMetaObject, +[](QWidget *Owner) -> QWidget * { return new T(Owner); }};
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

// Puts the classes on the named page of the component palette. Registering a class again
// moves it to the new page instead of listing it twice.
void RegisterComponents(const QString &Page, std::initializer_list<TComponentClass> Classes);

// Makes the environment use EditorClass for every selected component of ComponentClass or of a
// class derived from it; a later registration for the same class replaces an earlier one.
void RegisterComponentEditor(TComponentClass ComponentClass, TComponentEditorClass EditorClass);

// The palette in registration order.
[[nodiscard]] const std::vector<TRegisteredComponent> &RegisteredComponents();

// The editor class for the component's class or its nearest registered ancestor; null if none.
[[nodiscard]] TComponentEditorClass FindComponentEditor(const QMetaObject *Class);

// A fresh editor for Component, or null when its class has none.
[[nodiscard]] std::unique_ptr<TComponentEditor> GetComponentEditor(QWidget *Component,
                                                                   IFormDesignerRef Designer);

// Forgets every registration, as when the environment unloads its packages.
void UnregisterAll();
