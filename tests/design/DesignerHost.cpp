// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "DesignerHost.h"

#include <QCoreApplication>
#include <QDesignerFormEditorPluginInterface>
#include <QDir>
#include <QPluginLoader>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString PluginRoot()
{
    return QStringLiteral(TARVIK_PLUGIN_ROOT);
}

QString PluginFile()
{
    return QStringLiteral(TARVIK_PLUGIN_FILE);
}

// Closes the shared host once every suite has run, while the application still exists.
class TSharedHostEnvironment : public ::testing::Environment {
public:
    explicit TSharedHostEnvironment(TDesignerHost *&Host) : FHost(Host) {}
    void TearDown() override
    {
        delete FHost;
        FHost = nullptr;
    }

private:
    TDesignerHost *&FHost;
};

} // namespace

void DesignerHostSuite::SetUpTestSuite()
{
    if (Host != nullptr)
        return;
    Host = new TDesignerHost;
    ::testing::AddGlobalTestEnvironment(new TSharedHostEnvironment(Host));
}

TDesignerHost::TDesignerHost()
{
    QCoreApplication::addLibraryPath(PluginRoot());
    QDesignerComponents::initializeResources();
    FCore = QDesignerComponents::createFormEditor(nullptr);
    QDesignerComponents::createTaskMenu(FCore, nullptr);
    FWidgetBoxParent = new QWidget;
    FFormArea = new QWidget;
    FFormArea->resize(400, 300);
    FFormArea->show();
    FCore->setWidgetBox(QDesignerComponents::createWidgetBox(FCore, FWidgetBoxParent));
    FCore->setPropertyEditor(QDesignerComponents::createPropertyEditor(FCore, FWidgetBoxParent));
    new QDesignerIntegration(FCore, FCore);
    SaveFor(OldestQt);
    QDesignerComponents::initializePlugins(FCore);
    // The form editor's own tools (signals and slots, buddies, tab order) are plug-ins that the
    // Designer program starts itself; without the signal and slot editor a form keeps no
    // connections.
    for (QObject *Plugin : QPluginLoader::staticInstances())
        if (auto *Tool = qobject_cast<QDesignerFormEditorPluginInterface *>(Plugin))
            if (!Tool->isInitialized())
                Tool->initialize(FCore);
}

TDesignerHost::~TDesignerHost()
{
    const auto Forms = FCore->formWindowManager();
    // Close takes the form off the manager's list, so index 0 is a new form each time and the loop
    // ends.
    while (Forms->formWindowCount() > 0)
        Close(Forms->formWindow(0));
    delete FFormArea;
    delete FWidgetBoxParent;
    delete FCore;
    QCoreApplication::removeLibraryPath(PluginRoot());
}

void TDesignerHost::SaveFor(const QVersionNumber &Qt)
{
    // Designer 6.8 reads it from this dynamic property of the integration when it saves.
    FCore->integration()->setProperty("qtVersion", QVariant::fromValue(Qt));
}

QList<QDesignerCustomWidgetInterface *> TDesignerHost::PackageWidgets() const
{
    QList<QDesignerCustomWidgetInterface *> Result;
    QPluginLoader Loader(PluginFile());
    auto *Package = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(Loader.instance());
    // Also covers a library that failed to load, as qobject_cast passes a null instance through.
    // An empty list thus means that the package did not load or that Designer does not hold it.
    if (Package == nullptr)
        return Result;
    // Designer holds the same instance: a library is loaded once per process.
    for (QObject *Instance : FCore->pluginInstances())
        if (Instance == Loader.instance())
            Result = Package->customWidgets();
    return Result;
}

QDesignerFormWindowInterface *TDesignerHost::NewForm()
{
    QDesignerFormWindowInterface *Form = FCore->formWindowManager()->createFormWindow(FFormArea);
    Form->setContents(QString::fromLatin1(TDesignerHost::EmptyForm));
    FCore->formWindowManager()->setActiveFormWindow(Form);
    Form->setGeometry(0, 0, 400, 300);
    Form->show();
    return Form;
}

void TDesignerHost::Close(QDesignerFormWindowInterface *Form)
{
    // The manager must let go of the form before it is deleted.
    FCore->formWindowManager()->removeFormWindow(Form);
    delete Form;
}

QWidget *TDesignerHost::Place(QDesignerFormWindowInterface *Form, const QString &Class,
                              const QString &Name)
{
    QWidget *Widget = FCore->widgetFactory()->createWidget(Class, Form->mainContainer());
    // The factory could not make the class, so the caller must check for null.
    if (Widget == nullptr)
        return nullptr;
    Widget->setObjectName(Name);
    Widget->move(20, 20);
    Form->manageWidget(Widget);
    Widget->show();
    // False holds back the property display until the new widget is selected.
    Form->clearSelection(false);
    Form->selectWidget(Widget, true);
    return Widget;
}

QDesignerTaskMenuExtension *TDesignerHost::TaskMenu(QWidget *Widget) const
{
    // Null if no extension is registered for the widget, as with Sheet.
    return qt_extension<QDesignerTaskMenuExtension *>(FCore->extensionManager(), Widget);
}

QDesignerPropertySheetExtension *TDesignerHost::Sheet(QWidget *Widget) const
{
    return qt_extension<QDesignerPropertySheetExtension *>(FCore->extensionManager(), Widget);
}
