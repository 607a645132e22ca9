#include "DesignerPackage.h"

#include "ComponentTaskMenu.h"

#include <QDesignerFormEditorInterface>
#include <QExtensionManager>
#include <QIcon>
#include <QMetaClassInfo>
#include <QPointer>
#include <memory>

namespace {

// Designer may run several form editors in one process; each gets the factory once.
void AddTaskMenus(QDesignerFormEditorInterface *Core)
{
    static QSet<QExtensionManager *> Served;
    QExtensionManager *Manager = Core->extensionManager();
    if (Manager == nullptr || Served.contains(Manager))
        return;
    Served.insert(Manager);
    QObject::connect(Manager, &QObject::destroyed, [Manager] { Served.remove(Manager); });
    Manager->registerExtensions(new TComponentTaskMenuFactory(Manager),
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

} // namespace

TComponentWidget::TComponentWidget(TRegisteredComponent AComponent, QObject *Parent)
    : QObject(Parent), FComponent(std::move(AComponent))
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
    return name();
}

QString TComponentWidget::whatsThis() const
{
    return name();
}

QString TComponentWidget::includeFile() const
{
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
    AddTaskMenus(Core);
    FInitialized = true;
}

// A new instance starts at the class's own size; Designer would otherwise pick its own.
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
                          "</widget></ui>")
        .arg(Name, Object)
        .arg(Sample->width())
        .arg(Sample->height());
}

TDesignerPackage::TDesignerPackage(void (*Register)(), QObject *Parent) : QObject(Parent)
{
    if (Register != nullptr)
        Register();
    for (const TRegisteredComponent &Component : RegisteredComponents())
        FWidgets.append(new TComponentWidget(Component, this));
}

QList<QDesignerCustomWidgetInterface *> TDesignerPackage::customWidgets() const
{
    return FWidgets;
}
