#include "FormWindowDesigner.h"

#include "Registration.h"

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertySheetExtension>
#include <QExtensionManager>
#include <QMetaProperty>
#include <QUndoStack>
#include <algorithm>
#include <memory>

namespace {

// Properties declared below QWidget: the ones the component's class publishes itself.
std::vector<QMetaProperty> OwnProperties(const QMetaObject *Class)
{
    std::vector<QMetaProperty> Result;
    for (int Index = QWidget::staticMetaObject.propertyCount(); Index < Class->propertyCount();
         ++Index) {
        QMetaProperty Property = Class->property(Index);
        if (Property.isReadable() && Property.isWritable())
            Result.push_back(Property);
    }
    return Result;
}

// A freshly made component of the same class holds the defaults; null when the class is not
// registered, and then every difference is recorded.
std::unique_ptr<QWidget> DefaultInstance(const QMetaObject *Class)
{
    const auto &Components = RegisteredComponents();
    auto Entry = std::find_if(Components.begin(), Components.end(), [&](const auto &Component) {
        return Component.Class.MetaObject == Class;
    });
    return Entry != Components.end() ? std::unique_ptr<QWidget>(Entry->Class.Create(nullptr))
                                     : nullptr;
}

QDesignerPropertySheetExtension *PropertySheet(QDesignerFormWindowInterface *FormWindow,
                                               QWidget *Component)
{
    return qt_extension<QDesignerPropertySheetExtension *>(FormWindow->core()->extensionManager(),
                                                           Component);
}

} // namespace

TFormWindowDesigner::TFormWindowDesigner(QDesignerFormWindowInterface *AFormWindow,
                                         QWidget *AComponent)
    : FFormWindow(AFormWindow), FComponent(AComponent)
{
    if (AComponent == nullptr)
        return;
    const std::unique_ptr<QWidget> Defaults = DefaultInstance(AComponent->metaObject());
    for (const QMetaProperty &Property : OwnProperties(AComponent->metaObject())) {
        QVariant Default = Defaults != nullptr ? Property.read(Defaults.get()) : QVariant();
        FProperties.push_back({Property.name(), Property.read(AComponent), Default});
    }
}

TFormWindowDesigner::~TFormWindowDesigner()
{
    Finish();
}

void TFormWindowDesigner::Modified()
{
    if (FFormWindow == nullptr || FComponent == nullptr)
        return;
    for (TOwnProperty &Property : FProperties) {
        const QVariant Value = FComponent->property(Property.Name);
        if (Value != Property.Recorded)
            Record(Property, Value);
    }
    FFormWindow->setDirty(true);
}

void TFormWindowDesigner::Finish()
{
    if (FStepOpen && FFormWindow != nullptr)
        FFormWindow->commandHistory()->endMacro();
    FStepOpen = false;
    FFinished = true;
}

void TFormWindowDesigner::BeginStep()
{
    if (FStepOpen || FFinished)
        return;
    FFormWindow->commandHistory()->beginMacro(
        QObject::tr("Change %1").arg(FComponent->objectName()));
    FStepOpen = true;
}

// The component already holds the new value, written by the caller. Designer's property
// change reads the old value from the component for its undo, so the old value goes back for
// the moment and the change is then made through the form window, in Designer's own format.
void TFormWindowDesigner::Record(TOwnProperty &Property, const QVariant &Value)
{
    QDesignerPropertySheetExtension *Sheet = PropertySheet(FFormWindow, FComponent);
    const int Index = Sheet != nullptr ? Sheet->indexOf(QString::fromLatin1(Property.Name)) : -1;
    if (Index < 0)
        return;
    const QVariant SheetValue = Sheet->property(Index);
    FComponent->setProperty(Property.Name, Property.Recorded);
    BeginStep();
    QDesignerFormWindowCursorInterface *Cursor = FFormWindow->cursor();
    const QString Name = QString::fromLatin1(Property.Name);
    if (Value == Property.Default)
        Cursor->resetWidgetProperty(FComponent, Name);
    else
        Cursor->setWidgetProperty(FComponent, Name, SheetValue);
    // Whatever Designer did, the component ends with the value the caller wrote.
    if (FComponent->property(Property.Name) != Value)
        FComponent->setProperty(Property.Name, Value);
    Property.Recorded = Value;
}
