// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "DesignerPackage.h"

#include "ColorPropertySheet.h"
#include "ComponentTaskMenu.h"

#include <QDesignerFormEditorInterface>
#include <QExtensionManager>
#include <QIcon>
#include <QMetaClassInfo>
#include <QPointer>
#include <QSet>
#include <memory>
#include <utility>

namespace {

// Designer may run several form editors in one process; each gets the factory of each
// package's registry once.
void AddTaskMenus(QDesignerFormEditorInterface *Core, std::shared_ptr<const TRegistry> Registry)
{
    using TServed = std::pair<QExtensionManager *, const TRegistry *>;
    static QSet<TServed> Served;
    QExtensionManager *Manager = Core->extensionManager();
    const TServed Key{Manager, Registry.get()};
    if (Manager == nullptr || Served.contains(Key))
        return;
    Served.insert(Key);
    QObject::connect(Manager, &QObject::destroyed, [Key] { Served.remove(Key); });
    Manager->registerExtensions(new TComponentTaskMenuFactory(std::move(Registry), Manager),
                                Q_TYPEID(QDesignerTaskMenuExtension));
}

QString ClassName(const TRegisteredComponent &Component)
{
    return QString::fromLatin1(Component.Class.MetaObject->className());
}

// The unit that declares the class, from its "Unit" class info; else the class name.
QString UnitName(const TRegisteredComponent &Component)
{
    const QMetaObject *Class = Component.Class.MetaObject;
    const int Info = Class->indexOfClassInfo("Unit");
    return Info >= 0 ? QString::fromLatin1(Class->classInfo(Info).value()) : ClassName(Component);
}

const TComponentHelp *Help(const TRegisteredComponent &Component)
{
    return Component.Class.Help;
}

// The tool tips of the class's properties, as Designer reads them from a widget's description.
QString PropertyToolTipsXml(const TRegisteredComponent &Component)
{
    const TComponentHelp *ClassHelp = Help(Component);
    if (ClassHelp == nullptr || ClassHelp->Properties.empty())
        return {};
    QString Tips;
    for (const TPropertyHint &Hint : ClassHelp->Properties)
        if (Hint.Property != nullptr && Hint.Text != nullptr)
            Tips += QStringLiteral("<tooltip name=\"%1\">%2</tooltip>")
                        .arg(QString::fromUtf8(Hint.Property).toHtmlEscaped(),
                             HelpText(*ClassHelp, Hint.Text).toHtmlEscaped());
    // Designer reads property tool tips from this element, which is its own.
    return QStringLiteral("<customwidgets><customwidget><class>%1</class>"
                          "<propertyspecifications>%2</propertyspecifications>"
                          "</customwidget></customwidgets>")
        .arg(ClassName(Component), Tips);
}

} // namespace

TComponentWidget::TComponentWidget(std::shared_ptr<const TRegistry> ARegistry,
                                   TRegisteredComponent AComponent, QObject *Parent)
    : QObject(Parent), FRegistry(std::move(ARegistry)), FComponent(std::move(AComponent))
{
}

QString TComponentWidget::name() const
{
    return ClassName(FComponent);
}

QString TComponentWidget::group() const
{
    return FComponent.Page;
}

QString TComponentWidget::toolTip() const
{
    const TComponentHelp *ClassHelp = Help(FComponent);
    return ClassHelp != nullptr && ClassHelp->Hint != nullptr
               ? HelpText(*ClassHelp, ClassHelp->Hint)
               : name();
}

QString TComponentWidget::whatsThis() const
{
    const TComponentHelp *ClassHelp = Help(FComponent);
    return ClassHelp != nullptr && ClassHelp->WhatsThis != nullptr
               ? HelpText(*ClassHelp, ClassHelp->WhatsThis)
               : toolTip();
}

// The header as applications include it, from the class's "IncludeFile" class info; else the
// unit's header.
QString TComponentWidget::includeFile() const
{
    const QMetaObject *Class = FComponent.Class.MetaObject;
    const int Info = Class->indexOfClassInfo("IncludeFile");
    if (Info >= 0)
        return QString::fromLatin1(Class->classInfo(Info).value());
    return UnitName(FComponent) + QStringLiteral(".h");
}

QIcon TComponentWidget::icon() const
{
    return QIcon(QStringLiteral(":/palette/") + name().toUpper());
}

QWidget *TComponentWidget::createWidget(QWidget *Parent)
{
    return FComponent.Class.Create(Parent);
}

void TComponentWidget::initialize(QDesignerFormEditorInterface *Core)
{
    if (FInitialized || Core == nullptr)
        return;
    AddTaskMenus(Core, FRegistry);
    AddColorPropertySheets(Core);
    FInitialized = true;
}

// A new instance starts at the class's own size; Designer would otherwise pick its own.
// Designer takes the property editor's tool tips from the same description.
QString TComponentWidget::domXml() const
{
    std::unique_ptr<QWidget> Sample(FComponent.Class.Create(nullptr));
    const QString Name = name();
    QString Object = Name.startsWith(QLatin1Char('T')) ? Name.mid(1) : Name;
    if (!Object.isEmpty())
        Object[0] = Object[0].toLower();
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                          "<width>%3</width><height>%4</height></rect></property>"
                          "</widget>%5</ui>")
        .arg(Name, Object)
        .arg(Sample->width())
        .arg(Sample->height())
        .arg(PropertyToolTipsXml(FComponent));
}

TDesignerPackage::TDesignerPackage(void (*Register)(), QObject *Parent)
    : QObject(Parent), FRegistry(std::make_shared<TRegistry>())
{
    if (Register != nullptr) {
        const TRegistrationScope Scope(*FRegistry);
        Register();
    }
    for (const TRegisteredComponent &Component : FRegistry->Components())
        FWidgets.append(new TComponentWidget(FRegistry, Component, this));
}

QList<QDesignerCustomWidgetInterface *> TDesignerPackage::customWidgets() const
{
    return FWidgets;
}
