// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "ColorPropertySheet.h"

#include "Colors.h"

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertyEditorInterface>
#include <QExtensionManager>
#include <QFont>
#include <QHash>
#include <QMetaProperty>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUndoStack>
#include <QtDesigner/private/qdesigner_propertysheet_p.h>

namespace {

const QLatin1StringView CompanionSuffix("System");

[[nodiscard]] bool IsColorProperty(const QMetaProperty &Property)
{
    return Property.metaType() == QMetaType::fromType<TColor>();
}

// A system colour with a name: the colours the companion property lists.
[[nodiscard]] bool IsNamed(TColor Color)
{
    return Color.IsSystem() && Color.SystemIndex() < SystemColorCount;
}

[[nodiscard]] bool HasColorProperty(const QObject *Object)
{
    const QMetaObject *Meta = Object->metaObject();
    for (int I = 0; I < Meta->propertyCount(); ++I)
        if (IsColorProperty(Meta->property(I)))
            return true;
    return false;
}

// Designer records a property write as a command on the form's undo stack whatever the control
// made of it: the command's redo writes through the property sheet and marks the property as
// set, and the stack then holds an undo step and the form is modified. The sheets note here
// each write to one of their control's own properties, taken or not, while a command runs; when
// a property command lands on the stack all of whose writes the control refused, it was never a
// change, and the stack drops it again, as a command that turns out obsolete on its redo.
class TRefusedWriteFilter : public QObject {
public:
    static TRefusedWriteFilter *Of(QUndoStack *Stack)
    {
        // Found by its name: the class has no meta-object of its own for findChild to match.
        QObject *Filter = Stack->findChild<QObject *>(FilterName, Qt::FindDirectChildrenOnly);
        return Filter != nullptr ? static_cast<TRefusedWriteFilter *>(Filter)
                                 : new TRefusedWriteFilter(Stack);
    }

    void Note(QDesignerPropertySheet *Sheet, QObject *Object, int Index, bool Taken)
    {
        if (!FActive) {
            // A push runs its command and lands it at once; writes that no push follows within
            // this turn of the event loop (a form loading, a sheet written directly) are
            // forgotten.
            FActive = true;
            FIndex = FStack->index();
            FBefore = FIndex < FStack->count() ? FStack->command(FIndex) : nullptr;
            QTimer::singleShot(0, this, [this] { Reset(); });
        }
        if (Taken)
            ++FTaken;
        else
            FRefused.append({Sheet, Object, Index});
    }

private:
    static inline const QString FilterName = QStringLiteral("OrvelRefusedWriteFilter");

    explicit TRefusedWriteFilter(QUndoStack *Stack) : QObject(Stack), FStack(Stack)
    {
        setObjectName(FilterName);
        connect(Stack, &QUndoStack::indexChanged, this, &TRefusedWriteFilter::Landed);
    }

    struct TWrite {
        QPointer<QDesignerPropertySheet> Sheet;
        QPointer<QObject> Object; // the control the sheet shows
        int Index;
    };

    void Reset()
    {
        FActive = false;
        FTaken = 0;
        FRefused.clear();
    }

    // The stack's index moved: after a push, by one, to a command that was not there before.
    void Landed()
    {
        if (!FActive)
            return;
        const bool AllRefused = FTaken == 0 && !FRefused.isEmpty();
        const int Index = FIndex;
        const QUndoCommand *Before = FBefore;
        const QList<TWrite> Refused = FRefused;
        Reset();
        if (!AllRefused || FStack->index() != Index + 1 || FStack->command(Index) == Before)
            return;
        // Designer's command for a property change names the property ("Changed 'Angle' of
        // 'CircleGrad'") and, unlike a macro, holds no commands of its own.
        const QUndoCommand *Command = FStack->command(Index);
        if (Command->childCount() != 0 || Refused.first().Sheet == nullptr)
            return;
        const QString Name = Refused.first().Sheet->propertyName(Refused.first().Index);
        for (const TWrite &Write : Refused)
            if (Write.Sheet == nullptr || Write.Sheet->propertyName(Write.Index) != Name)
                return;
        if (!Command->text().contains(Name))
            return;
        // An obsolete command is taken off the stack by undo without being run, and the stack's
        // index, its clean state and the form's modified state are as before the push.
        const_cast<QUndoCommand *>(Command)->setObsolete(true);
        FStack->undo();
        // The property editor shows the value the command wrote; it shows the control's again.
        for (const TWrite &Write : Refused) {
            if (Write.Sheet == nullptr)
                continue;
            auto *Widget = qobject_cast<QWidget *>(Write.Object.data());
            QDesignerFormWindowInterface *Form =
                Widget != nullptr ? QDesignerFormWindowInterface::findFormWindow(Widget) : nullptr;
            QDesignerPropertyEditorInterface *Editor = Form != nullptr && Form->core() != nullptr
                                                           ? Form->core()->propertyEditor()
                                                           : nullptr;
            if (Editor != nullptr && Editor->object() == Widget)
                Editor->setPropertyValue(Write.Sheet->propertyName(Write.Index),
                                         Write.Sheet->property(Write.Index),
                                         Write.Sheet->isChanged(Write.Index));
        }
    }

    QUndoStack *FStack;
    bool FActive = false;
    int FIndex = 0;
    const QUndoCommand *FBefore = nullptr;
    int FTaken = 0;
    QList<TWrite> FRefused;
};

class TColorPropertySheet : public QDesignerPropertySheet {
public:
    TColorPropertySheet(QObject *Object, QObject *Parent) : QDesignerPropertySheet(Object, Parent)
    {
        const QMetaObject *Meta = Object->metaObject();
        for (int Index = 0; Index < count(); ++Index) {
            const int MetaIndex = Meta->indexOfProperty(propertyName(Index).toLatin1().constData());
            if (MetaIndex < 0 || !IsColorProperty(Meta->property(MetaIndex)))
                continue;
            const int Companion = indexOf(propertyName(Index) + CompanionSuffix);
            FCompanionOf.insert(Index, Companion);
            if (Companion >= 0)
                FColorOf.insert(Companion, Index);
        }
        FFontIndex = indexOf(QStringLiteral("font"));
    }

    // A system colour shows as its current colour; what it is, is its companion's name.
    [[nodiscard]] QVariant property(int Index) const override
    {
        if (Index == FFontIndex && FontHeightOwnsSize())
            return FontWithoutSize(QDesignerPropertySheet::property(Index));
        if (!FCompanionOf.contains(Index))
            return QDesignerPropertySheet::property(Index);
        return Orvel::ToQColor(Stored(Index));
    }

    // While its companion names a system colour, the colour is greyed in the property editor and
    // Designer makes no command for it. Designer's undo stack keeps the value the sheet showed, a
    // plain colour, so a command on a named colour would undo to that colour and no longer follow
    // the palette; and Qt's colour dialog gives back a plain colour even for OK without a change.
    // The name alone changes such a colour, and undoing the name's change brings it back.
    [[nodiscard]] bool isEnabled(int Index) const override
    {
        if (FCompanionOf.value(Index, -1) >= 0 && IsNamed(Stored(Index)))
            return false;
        return QDesignerPropertySheet::isEnabled(Index);
    }

    // A write to one of the control's own properties that leaves it as it was although it asked
    // for another value was refused (the control ignores or clamps such values): it does not
    // mark the property as set, and the command that made it does not stay on the undo stack.
    void setProperty(int Index, const QVariant &Value) override
    {
        FRefused.remove(Index);
        const QMetaProperty Own = OwnProperty(Index);
        if (!Own.isValid()) {
            Write(Index, Value);
            return;
        }
        const QVariant Before = Own.read(object());
        Write(Index, Value);
        // Only a value that reads as another one of the property's type can have been refused;
        // Designer's own enumeration and flag values (from a form, or the editor's lists, which
        // offer only what the type declares) count as taken.
        QVariant Asked = Value;
        const bool Taken =
            Own.read(object()) != Before || !Asked.convert(Before.metaType()) || Asked == Before;
        if (!Taken)
            FRefused.insert(Index);
        if (QUndoStack *Stack = UndoStack())
            TRefusedWriteFilter::Of(Stack)->Note(this, object(), Index, Taken);
    }

    void setChanged(int Index, bool Changed) override
    {
        if (FRefused.remove(Index))
            return;
        QDesignerPropertySheet::setChanged(Index, Changed);
    }

private:
    // The property of the control's own class (not of QWidget's) that the sheet's entry shows.
    [[nodiscard]] QMetaProperty OwnProperty(int Index) const
    {
        const QMetaObject *Meta = object()->metaObject();
        const int MetaIndex = Meta->indexOfProperty(propertyName(Index).toLatin1().constData());
        return MetaIndex >= QWidget::staticMetaObject.propertyCount() ? Meta->property(MetaIndex)
                                                                      : QMetaProperty();
    }

    [[nodiscard]] QUndoStack *UndoStack() const
    {
        auto *Widget = qobject_cast<QWidget *>(object());
        QDesignerFormWindowInterface *Form =
            Widget != nullptr ? QDesignerFormWindowInterface::findFormWindow(Widget) : nullptr;
        return Form != nullptr ? Form->commandHistory() : nullptr;
    }

    void Write(int Index, const QVariant &Value)
    {
        if (FColorOf.contains(Index)) {
            SetCompanion(Index, Value);
            return;
        }
        if (!FCompanionOf.contains(Index)) {
            QDesignerPropertySheet::setProperty(Index, Value);
            return;
        }
        // A QColor from the property editor, the undo stack or a saved <color>; an integer from
        // forms saved before colours were shown as colours; a TColor or text from code. Values
        // that are no colour (an invalid QColor, text that names none) leave the colour alone.
        TColor Color;
        if (Value.metaType() == QMetaType::fromType<QColor>()) {
            const QColor Picked = Value.value<QColor>();
            if (!Picked.isValid())
                return;
            // Designer itself never writes a named colour (see isEnabled); the shown colour
            // coming back unchanged from elsewhere leaves the system colour as it is.
            const TColor Current = Stored(Index);
            if (IsNamed(Current) && FCompanionOf.value(Index) >= 0 &&
                Picked.rgb() == Orvel::ToQRgb(Current))
                return;
            Color = TColor::FromQColor(Picked);
        } else {
            QVariant Converted = Value;
            if (!Converted.convert(QMetaType::fromType<TColor>()))
                return;
            Color = Converted.value<TColor>();
        }
        QDesignerPropertySheet::setProperty(Index, QVariant::fromValue(Color));
        if (const int Companion = FCompanionOf.value(Index); Companion >= 0)
            ShowInEditor(Companion);
    }

public:
    // Save writes what isChanged reports: a system colour as its companion's name, any other
    // colour as the colour.
    [[nodiscard]] bool isChanged(int Index) const override
    {
        if (FColorOf.contains(Index))
            return Stored(FColorOf.value(Index)).IsSystem();
        if (FCompanionOf.contains(Index) && Stored(Index).IsSystem())
            return false;
        return QDesignerPropertySheet::isChanged(Index);
    }

    // Resetting the name is picking clNone.
    bool reset(int Index) override
    {
        if (!FColorOf.contains(Index))
            return QDesignerPropertySheet::reset(Index);
        SetCompanion(Index, QVariant(-1));
        return true;
    }

private:
    // A name makes the colour that system colour; clNone makes a system colour a colour of its
    // own again: the one it had before a name was picked here, with the state of being set, so
    // that undoing the pick restores both; else the system colour's current value.
    void SetCompanion(int Index, const QVariant &Value)
    {
        const int ColorIndex = FColorOf.value(Index);
        const TColor Before = Stored(ColorIndex);
        QDesignerPropertySheet::setProperty(Index, Value);
        const TColor After = Stored(ColorIndex);
        if (!Before.IsSystem() && After.IsSystem()) {
            FOwnColor.insert(ColorIndex, {Before, QDesignerPropertySheet::isChanged(ColorIndex)});
        } else if (Before.IsSystem() && !After.IsSystem()) {
            const TOwnColor Own = FOwnColor.contains(ColorIndex) ? FOwnColor.take(ColorIndex)
                                                                 : TOwnColor{After, true};
            QDesignerPropertySheet::setProperty(ColorIndex, QVariant::fromValue(Own.Color));
            QDesignerPropertySheet::setChanged(ColorIndex, Own.Changed);
        }
        ShowInEditor(ColorIndex);
    }

    // A control whose FontHeight is set has its font's size from it: the font it shows carries
    // that size in pixels, which the form must not also save as a point size of -1.
    [[nodiscard]] bool FontHeightOwnsSize() const
    {
        return object()->property("FontHeight").toInt() != 0;
    }

    [[nodiscard]] static QVariant FontWithoutSize(const QVariant &Value)
    {
        if (Value.metaType() != QMetaType::fromType<QFont>())
            return Value;
        QFont Font = Value.value<QFont>();
        Font.setResolveMask(Font.resolveMask() & ~QFont::SizeResolved);
        return Font;
    }

    [[nodiscard]] TColor Stored(int ColorIndex) const
    {
        return object()->property(propertyName(ColorIndex).toLatin1().constData()).value<TColor>();
    }

    // A colour and its companion show the same setting; after a write to one, the property
    // editor shows the other anew.
    void ShowInEditor(int Index) const
    {
        auto *Widget = qobject_cast<QWidget *>(object());
        QDesignerFormWindowInterface *Form =
            Widget != nullptr ? QDesignerFormWindowInterface::findFormWindow(Widget) : nullptr;
        if (Form == nullptr || Form->core() == nullptr)
            return;
        QDesignerPropertyEditorInterface *Editor = Form->core()->propertyEditor();
        if (Editor != nullptr && Editor->object() == object())
            Editor->setPropertyValue(propertyName(Index), property(Index), isChanged(Index));
    }

    QHash<int, int> FCompanionOf; // colour property -> its companion, or -1
    QHash<int, int> FColorOf;     // companion -> its colour property
    int FFontIndex = -1;
    struct TOwnColor {
        TColor Color;
        bool Changed;
    };
    QHash<int, TOwnColor> FOwnColor; // colour property -> how it was before a system colour's name
    QSet<int> FRefused;              // properties whose last write the control refused
};

class TColorPropertySheetFactory : public QDesignerAbstractPropertySheetFactory {
public:
    using QDesignerAbstractPropertySheetFactory::QDesignerAbstractPropertySheetFactory;

private:
    QObject *createPropertySheet(QObject *Object, QObject *Parent) const override
    {
        return HasColorProperty(Object) ? new TColorPropertySheet(Object, Parent) : nullptr;
    }
};

} // namespace

void AddColorPropertySheets(QDesignerFormEditorInterface *Core)
{
    static QSet<QExtensionManager *> Served;
    QExtensionManager *Manager = Core != nullptr ? Core->extensionManager() : nullptr;
    if (Manager == nullptr || Served.contains(Manager))
        return;
    Served.insert(Manager);
    QObject::connect(Manager, &QObject::destroyed, [Manager] { Served.remove(Manager); });
    // The manager asks the factory registered last first; for objects without colour
    // properties this one declines and Designer's own sheet serves.
    auto *Factory = new TColorPropertySheetFactory(Manager);
    Manager->registerExtensions(Factory, Q_TYPEID(QDesignerPropertySheetExtension));
    Manager->registerExtensions(Factory, Q_TYPEID(QDesignerDynamicPropertySheetExtension));
}
