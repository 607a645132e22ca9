// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QDesignerComponents>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerPropertySheetExtension>
#include <QDesignerTaskMenuExtension>
#include <QDesignerWidgetBoxInterface>
#include <QDesignerWidgetFactoryInterface>
#include <QExtensionManager>
#include <QUndoStack>
#include <QVersionNumber>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>

// Qt Designer's core in this process, started the way the Designer program starts it, with the
// freshly built plug-in folder first on the library path so that Designer finds our package
// there.
//
// Designer 6.8's property editor (Debian 13) now and then crashes inside Designer when a form is
// made active: building the sub-properties of a text property of the form itself, Designer's
// property manager hands back a null property (QtVariantPropertyManager::addProperty) and the
// editor writes through it. No call of ours is on the stack, Valgrind finds no invalid access,
// and it comes and goes with the process's address layout (about one run of the form tests in
// two hundred; never with address randomisation off). Qt 6.4 never showed it. The tests of the
// folders that host Designer carry the label "designer-host", which scripts/run-tests.sh runs a
// second time when the first run fails.
class TDesignerHost {
public:
    // A form with nothing on it, as Designer's "Widget" template starts.
    static constexpr char EmptyForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
 </widget>
</ui>
)";

    TDesignerHost();
    ~TDesignerHost();

    TDesignerHost(const TDesignerHost &) = delete;
    TDesignerHost &operator=(const TDesignerHost &) = delete;

    [[nodiscard]] QDesignerFormEditorInterface *Core() const { return FCore; }

    // The oldest Qt the project supports (Debian 12's). Its Designer and QUiLoader cannot read
    // enumerations in the scoped spelling Designer 6.7 and later save by default
    // (Qt::AlignmentFlag::AlignCenter, which QUiLoader 6.4 reads as -1), so the host saves forms
    // for it, as scripts/run-designer.sh starts Designer.
    static inline const QVersionNumber OldestQt{6, 4};

    // The Qt that Save writes forms for: for one that cannot read the scoped spelling, Designer 6.8
    // writes enumerations as Qt 6.4 does (Qt::AlignCenter), as its -qt-version option and Qt
    // Creator make it do. Designers with one spelling only ignore it.
    void SaveFor(const QVersionNumber &Qt);

    // The custom widgets of our package as Designer registered them.
    [[nodiscard]] QList<QDesignerCustomWidgetInterface *> PackageWidgets() const;

    // A new empty form, shown inside the host's form area as Designer shows its forms (a
    // top-level form window, which Designer never makes, trips its activation handling).
    QDesignerFormWindowInterface *NewForm();
    void Close(QDesignerFormWindowInterface *Form);

    // Places a widget of the class on the form as a drop from the widget box does.
    QWidget *Place(QDesignerFormWindowInterface *Form, const QString &Class, const QString &Name);

    [[nodiscard]] QDesignerTaskMenuExtension *TaskMenu(QWidget *Widget) const;
    [[nodiscard]] QDesignerPropertySheetExtension *Sheet(QWidget *Widget) const;

private:
    QDesignerFormEditorInterface *FCore = nullptr;
    QWidget *FWidgetBoxParent = nullptr;
    QWidget *FFormArea = nullptr;
};

// Suites sharing one host, made for the first of them and kept to the end of the run: Designer's
// plug-ins and its form editor's tools initialise with the first core a process makes and
// never with a later one, so a second host would have no task menus.
class DesignerHostSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    static inline TDesignerHost *Host = nullptr;
};
