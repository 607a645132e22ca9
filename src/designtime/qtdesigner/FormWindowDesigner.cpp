#include "FormWindowDesigner.h"

#include "Registration.h"

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertySheetExtension>
#include <QExtensionManager>
#include <QMetaProperty>
#include <QUndoStack>
#include <QtGlobal>
#include <algorithm>
#include <memory>

namespace {

// Properties declared below QWidget: the ones the component's class publishes itself. A property
// that shares its change signal with an earlier one is another view of the same value (a colour's
// system colour name) and is recorded with it.
std::vector<QMetaProperty> OwnProperties(const QMetaObject *Class)
{
    std::vector<QMetaProperty> Result;
    for (int Index = QWidget::staticMetaObject.propertyCount(); Index < Class->propertyCount();
         ++Index) {
        QMetaProperty Property = Class->property(Index);
        const bool SameValue =
            Property.hasNotifySignal() &&
            std::any_of(Result.begin(), Result.end(), [&Property](const QMetaProperty &Earlier) {
                return Earlier.notifySignalIndex() == Property.notifySignalIndex();
            });
        if (Property.isReadable() && Property.isWritable() && !SameValue)
            Result.push_back(Property);
    }
    return Result;
}

QDesignerPropertySheetExtension *PropertySheet(QDesignerFormWindowInterface *FormWindow,
                                               QWidget *Component)
{
    return qt_extension<QDesignerPropertySheetExtension *>(FormWindow->core()->extensionManager(),
                                                           Component);
}

// The form as the developer knows it: its file, else its top widget's name.
QString FormName(QDesignerFormWindowInterface *FormWindow)
{
    if (!FormWindow->fileName().isEmpty())
        return FormWindow->fileName();
    const QWidget *Top = FormWindow->mainContainer();
    return Top != nullptr ? Top->objectName() : FormWindow->objectName();
}

} // namespace

TFormWindowDesigner::TFormWindowDesigner(QDesignerFormWindowInterface *AFormWindow,
                                         QWidget *AComponent, const TComponentClass *Class)
    : FFormWindow(AFormWindow), FComponent(AComponent)
{
    if (AComponent == nullptr)
        return;
    const std::unique_ptr<QWidget> Defaults(
        Class != nullptr && Class->Create != nullptr ? Class->Create(nullptr) : nullptr);
    QDesignerPropertySheetExtension *Sheet =
        AFormWindow != nullptr ? PropertySheet(AFormWindow, AComponent) : nullptr;
    for (const QMetaProperty &Property : OwnProperties(AComponent->metaObject())) {
        const QVariant Value = Property.read(AComponent);
        QVariant Default = Defaults != nullptr ? Property.read(Defaults.get()) : QVariant();
        const int Index =
            Sheet != nullptr ? Sheet->indexOf(QString::fromLatin1(Property.name())) : -1;
        const bool Changed = Index >= 0 && Sheet->isChanged(Index);
        FProperties.push_back({Property.name(), Value, Default, Value, Changed});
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
    FNotified = true;
    FFormWindow->setDirty(true);
}

void TFormWindowDesigner::Finish()
{
    if (FFinished)
        return;
    FFinished = true;
    if (!FStepOpen || FFormWindow == nullptr)
        return;
    FStepOpen = false;
    FFormWindow->commandHistory()->endMacro();
    if (StepChangedNothing())
        DropStep();
}

void TFormWindowDesigner::BeginStep()
{
    if (FStepOpen || FFinished)
        return;
    QUndoStack *History = FFormWindow->commandHistory();
    FStepIndex = History->index();
    History->beginMacro(QObject::tr("Change %1").arg(FComponent->objectName()));
    FStepOpen = true;
}

// The form window knows the values it knew before the step, and saves the same of them.
bool TFormWindowDesigner::StepChangedNothing() const
{
    if (FComponent == nullptr)
        return false;
    QDesignerPropertySheetExtension *Sheet = PropertySheet(FFormWindow, FComponent);
    return std::all_of(FProperties.begin(), FProperties.end(), [&](const TOwnProperty &Property) {
        if (Property.Recorded != Property.Initial)
            return false;
        const int Index =
            Sheet != nullptr ? Sheet->indexOf(QString::fromLatin1(Property.Name)) : -1;
        return Index < 0 || Sheet->isChanged(Index) == Property.InitiallyChanged;
    });
}

// Takes the step off the stack without running its undo: the form already is as it was. An
// obsolete command is deleted, not undone, when the stack undoes it.
void TFormWindowDesigner::DropStep()
{
    QUndoStack *History = FFormWindow->commandHistory();
    if (History->index() != FStepIndex + 1 || History->count() != FStepIndex + 1)
        return;
    const_cast<QUndoCommand *>(History->command(FStepIndex))->setObsolete(true);
    History->undo();
    // Designer takes a stack back at its saved index for an unmodified form; the designer was
    // told of a change all the same.
    if (FNotified)
        FFormWindow->setDirty(true);
}

// The component already holds the new value, written by the caller. Designer's property
// change reads the old value from the component for its undo, so the old value goes back for
// the moment and the change is then made through the form window, in Designer's own format.
void TFormWindowDesigner::Record(TOwnProperty &Property, const QVariant &Value)
{
    QDesignerPropertySheetExtension *Sheet = PropertySheet(FFormWindow, FComponent);
    if (Sheet == nullptr) {
        Reject(Property, "the component has no property sheet");
        return;
    }
    const QString Name = QString::fromLatin1(Property.Name);
    const int Index = Sheet->indexOf(Name);
    if (Index < 0) {
        Reject(Property, "its property sheet has no such property");
        return;
    }
    const QVariant SheetValue = Sheet->property(Index);
    FComponent->setProperty(Property.Name, Property.Recorded);
    BeginStep();
    QDesignerFormWindowCursorInterface *Cursor = FFormWindow->cursor();
    // A default is no longer saved, unless the form saved this very value before the step.
    const bool SavedBefore = Property.InitiallyChanged && Value == Property.Initial;
    if (Value == Property.Default && !SavedBefore)
        Cursor->resetWidgetProperty(FComponent, Name);
    else
        Cursor->setWidgetProperty(FComponent, Name, SheetValue);
    // Whatever Designer did, the component ends with the value the caller wrote.
    if (FComponent->property(Property.Name) != Value)
        FComponent->setProperty(Property.Name, Value);
    Property.Recorded = Value;
}

// A change Save would not write must not stay on the control: it goes back to the value the
// form holds. Reported once per property and designer, since a preview repeats its writes.
void TFormWindowDesigner::Reject(TOwnProperty &Property, const char *Why)
{
    if (!Property.Reported)
        qWarning("Cannot record property \"%s\" of %s \"%s\" in form \"%s\" (%s); the control "
                 "keeps its recorded value",
                 Property.Name.constData(), FComponent->metaObject()->className(),
                 qUtf8Printable(FComponent->objectName()), qUtf8Printable(FormName(FFormWindow)),
                 Why);
    Property.Reported = true;
    FComponent->setProperty(Property.Name, Property.Recorded);
}
