// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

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

// A property the component's class publishes itself, with the properties that are other views
// of the same value (a colour's system colour name): those share its change signal.
struct TPublished {
    QMetaProperty Property;
    std::vector<QByteArray> Views;
};

// Properties declared below QWidget, each once, with its views.
std::vector<TPublished> OwnProperties(const QMetaObject *Class)
{
    std::vector<TPublished> Result;
    for (int Index = QWidget::staticMetaObject.propertyCount(); Index < Class->propertyCount();
         ++Index) {
        QMetaProperty Property = Class->property(Index);
        if (!Property.isReadable() || !Property.isWritable())
            continue;
        const auto Viewed = Property.hasNotifySignal()
                                ? std::find_if(Result.begin(), Result.end(),
                                               [&Property](const TPublished &Earlier) {
                                                   return Earlier.Property.notifySignalIndex() ==
                                                          Property.notifySignalIndex();
                                               })
                                : Result.end();
        if (Viewed != Result.end())
            Viewed->Views.emplace_back(Property.name());
        else
            Result.push_back({Property, {}});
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
    for (const auto &[Property, Views] : OwnProperties(AComponent->metaObject())) {
        const QVariant Value = Property.read(AComponent);
        QVariant Default = Defaults != nullptr ? Property.read(Defaults.get()) : QVariant();
        const int Index =
            Sheet != nullptr ? Sheet->indexOf(QString::fromLatin1(Property.name())) : -1;
        const bool Changed = Index >= 0 && Sheet->isChanged(Index);
        FProperties.push_back({Property.name(), Views, Value, Default, Value, Changed});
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
    // The form is modified through its undo stack alone, so a notification that changed nothing
    // leaves it clean and a change taken back leaves it as it was.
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

// Takes the step off the stack. The component already is as it began, but a property sheet may
// keep more than the component shows (what a colour was before a system colour's name was
// picked), so the step's commands are undone first, and the stack then deletes the obsolete
// step without undoing it again.
void TFormWindowDesigner::DropStep()
{
    QUndoStack *History = FFormWindow->commandHistory();
    if (History->index() != FStepIndex + 1 || History->count() != FStepIndex + 1)
        return;
    auto *Step = const_cast<QUndoCommand *>(History->command(FStepIndex));
    Step->undo();
    Step->setObsolete(true);
    History->undo();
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
    struct TViewChange {
        QString Name;
        QVariant Value; // on the component
        QVariant SheetValue;
    };
    std::vector<TViewChange> Views;
    for (const QByteArray &View : Property.Views)
        if (const int ViewIndex = Sheet->indexOf(QString::fromLatin1(View)); ViewIndex >= 0)
            Views.push_back({QString::fromLatin1(View), FComponent->property(View),
                             Sheet->property(ViewIndex)});
    FComponent->setProperty(Property.Name, Property.Recorded);
    BeginStep();
    QDesignerFormWindowCursorInterface *Cursor = FFormWindow->cursor();
    // A view that changes is written first. A system colour's name is all a system colour is,
    // and undoing its write brings the system colour back whatever the palette did meanwhile;
    // taking the name back to none lets the colour itself be written after it.
    bool ViewWritten = false;
    for (const TViewChange &View : Views)
        if (FComponent->property(View.Name.toLatin1()) != View.Value) {
            Cursor->setWidgetProperty(FComponent, View.Name, View.SheetValue);
            ViewWritten = true;
        }
    // A default is no longer saved, unless the form saved this very value before the step.
    const bool SavedBefore = Property.InitiallyChanged && Value == Property.Initial;
    if (ViewWritten && FComponent->property(Property.Name) == Value) {
        // The view said it all.
    } else if (Value == Property.Default && !SavedBefore) {
        Cursor->resetWidgetProperty(FComponent, Name);
    } else {
        Cursor->setWidgetProperty(FComponent, Name, SheetValue);
    }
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
