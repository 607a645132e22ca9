// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "ClassicAccessible.h"

#include "Bevel.h"
#include "BitBtn.h"
#include "Edit.h"
#include "Hints.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "UpDown.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeySequence>
#include <QVariant>

namespace {

QString Tr(const char *Text)
{
    return QCoreApplication::translate("ClassicControls", Text);
}

// The hint a form gave the control, as the classic property or as Qt's tool tip.
QString HintOf(const QWidget *Control)
{
    const QString Hint = Control->property(HintProperty).toString();
    return Hint.isEmpty() ? Control->toolTip() : Hint;
}

// A caption as it reads: the accelerator marks gone, a doubled one kept as the character.
QString StripAccelerator(QString Text)
{
    for (int I = 0; I < Text.size(); ++I)
        if (Text[I] == u'&')
            Text.remove(I, 1);
    return Text;
}

// The name a control gets when it has no accessible name of its own: its caption, else its
// hint, else Fallback. Qt's own fallback, the title of the group box around it, would give every
// button of a group the same name.
QString NameOf(const QWidget *Control, const QString &Caption, const char *Fallback)
{
    if (!Control->accessibleName().isEmpty())
        return Control->accessibleName();
    if (const QString Text = StripAccelerator(Caption); !Text.isEmpty())
        return Text;
    if (const QString Hint = HintOf(Control); !Hint.isEmpty())
        return Hint;
    return Tr(Fallback);
}

// Described by the accessible description, else by the hint when the name is not already the
// hint.
QString DescriptionOf(const QWidget *Control, const QString &Name)
{
    if (!Control->accessibleDescription().isEmpty())
        return Control->accessibleDescription();
    const QString Hint = HintOf(Control);
    return Hint == Name ? QString() : Hint;
}

// Speed and bitmap buttons: a push button, checkable with its checked state when it belongs to
// a group, pressed (and toggled) by its action as a click presses it.
class TButtonAccessible : public QAccessibleWidget {
public:
    explicit TButtonAccessible(QAbstractButton *Button)
        : QAccessibleWidget(Button, QAccessible::Button)
    {
    }

    QAbstractButton *Button() const { return static_cast<QAbstractButton *>(widget()); }

    QString text(QAccessible::Text Kind) const override
    {
        switch (Kind) {
        case QAccessible::Name:
            return NameOf(Button(), Button()->text(),
                          QT_TRANSLATE_NOOP("ClassicControls", "Button"));
        case QAccessible::Description:
            return DescriptionOf(Button(), text(QAccessible::Name));
        case QAccessible::Accelerator: {
            const QKeySequence Key = QKeySequence::mnemonic(Button()->text());
            return Key.isEmpty() ? QString() : Key.toString(QKeySequence::NativeText);
        }
        default:
            return QAccessibleWidget::text(Kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.pressed = Button()->isDown();
        State.checkable = Button()->isCheckable();
        State.checked = Button()->isChecked();
        if (const auto *Push = qobject_cast<const QPushButton *>(Button()))
            State.defaultButton = Push->isDefault();
        return State;
    }

    QStringList actionNames() const override
    {
        QStringList Names;
        if (!Button()->isEnabled())
            return Names;
        Names << pressAction();
        if (Button()->isCheckable())
            Names << toggleAction();
        return Names;
    }

    void doAction(const QString &Action) override
    {
        if (!Button()->isEnabled())
            return;
        // Toggling a grouped speed button is a click too: the group keeps one button down.
        if (Action == pressAction() || (Action == toggleAction() && Button()->isCheckable()))
            Button()->click();
    }

    QStringList keyBindingsForAction(const QString &Action) const override
    {
        if (Action != pressAction())
            return {};
        const QKeySequence Key = QKeySequence::mnemonic(Button()->text());
        return Key.isEmpty() ? QStringList() : QStringList{Key.toString(QKeySequence::NativeText)};
    }
};

// Spin buttons read as Qt's spin box: named by the edit they drive, with its value, its range
// and a step of one, and the increase and decrease actions the arrows give.
class TUpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TUpDownAccessible(TUpDown *UpDown) : QAccessibleWidget(UpDown, QAccessible::SpinBox) {}

    TUpDown *UpDown() const { return static_cast<TUpDown *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QString text(QAccessible::Text Kind) const override
    {
        switch (Kind) {
        case QAccessible::Name: {
            if (!UpDown()->accessibleName().isEmpty())
                return UpDown()->accessibleName();
            if (TEdit *Edit = UpDown()->AssociateEdit())
                if (QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(Edit))
                    if (const QString Name = Face->text(QAccessible::Name); !Name.isEmpty())
                        return Name;
            return NameOf(UpDown(), {}, QT_TRANSLATE_NOOP("ClassicControls", "Spin buttons"));
        }
        case QAccessible::Description:
            return DescriptionOf(UpDown(), text(QAccessible::Name));
        case QAccessible::Value:
            return QString::number(UpDown()->Position());
        default:
            return QAccessibleWidget::text(Kind);
        }
    }

    QAccessibleInterface *focusChild() const override { return nullptr; }

    QVariant currentValue() const override { return UpDown()->Position(); }
    void setCurrentValue(const QVariant &Value) override { UpDown()->SetPosition(Value.toInt()); }
    QVariant maximumValue() const override { return UpDown()->Max(); }
    QVariant minimumValue() const override { return UpDown()->Min(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        if (!UpDown()->isEnabled())
            return {};
        return {increaseAction(), decreaseAction()};
    }

    void doAction(const QString &Action) override
    {
        if (!UpDown()->isEnabled())
            return;
        if (Action == increaseAction())
            UpDown()->SetPosition(UpDown()->Position() + 1);
        else if (Action == decreaseAction())
            UpDown()->SetPosition(UpDown()->Position() - 1);
    }

    QStringList keyBindingsForAction(const QString &Action) const override
    {
        if (Action == increaseAction())
            return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
        if (Action == decreaseAction())
            return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
        return {};
    }
};

// A shape reads as a picture, named by its hint ("Preview of Color1").
class TShapeAccessible : public QAccessibleWidget {
public:
    explicit TShapeAccessible(TShape *Shape) : QAccessibleWidget(Shape, QAccessible::Graphic) {}

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name)
            return NameOf(widget(), {}, QT_TRANSLATE_NOOP("ClassicControls", "Shape"));
        if (Kind == QAccessible::Description)
            return DescriptionOf(widget(), text(QAccessible::Name));
        return QAccessibleWidget::text(Kind);
    }
};

// A bevel is a dividing line: a separator, named only when given a name.
class TBevelAccessible : public QAccessibleWidget {
public:
    explicit TBevelAccessible(TBevel *Bevel) : QAccessibleWidget(Bevel, QAccessible::Separator) {}

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(Kind);
    }
};

QAccessibleInterface *ClassicFactory(const QString &ClassName, QObject *Object)
{
    if (ClassName == QLatin1String("TSpeedButton") || ClassName == QLatin1String("TBitBtn")) {
        if (auto *Button = qobject_cast<QAbstractButton *>(Object))
            return new TButtonAccessible(Button);
    } else if (ClassName == QLatin1String("TUpDown")) {
        if (auto *UpDown = qobject_cast<TUpDown *>(Object))
            return new TUpDownAccessible(UpDown);
    } else if (ClassName == QLatin1String("TShape")) {
        if (auto *Shape = qobject_cast<TShape *>(Object))
            return new TShapeAccessible(Shape);
    } else if (ClassName == QLatin1String("TBevel")) {
        if (auto *Bevel = qobject_cast<TBevel *>(Object))
            return new TBevelAccessible(Bevel);
    }
    return nullptr;
}

} // namespace

void InstallClassicAccessibility()
{
    static const bool Installed = (QAccessible::installFactory(ClassicFactory), true);
    (void)Installed;
}
