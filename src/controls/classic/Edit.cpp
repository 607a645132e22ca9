// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

TEdit::TEdit(QWidget *AOwner) : QLineEdit(AOwner)
{
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
}

// Runs OnKeyPress once per typed character and keeps what the handler leaves.
QString TEdit::FilterTyped(const QString &Typed)
{
    QString Kept;
    for (QChar Key : Typed) {
        emit OnKeyPress(this, Key);
        if (!Key.isNull())
            Kept += Key;
    }
    return Kept;
}

// Ctrl with a letter types that letter's control character, whatever text the platform gives.
static QString TypedText(const QKeyEvent *Event)
{
    const Qt::KeyboardModifiers Mods = Event->modifiers();
    if (Mods.testFlag(Qt::ControlModifier) && !Mods.testFlag(Qt::AltModifier) &&
        Event->key() >= Qt::Key_A && Event->key() <= Qt::Key_Z)
        return QString(QChar(Event->key() - Qt::Key_A + 1));
    return Event->text();
}

void TEdit::keyPressEvent(QKeyEvent *Event)
{
    const QString Typed = TypedText(Event);
    // Delete is an editing key, not a typed character, although some platforms give it text.
    if (Typed.isEmpty() || Event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    const QString Kept = FilterTyped(Typed);
    if (Kept.isEmpty()) {
        Event->accept();
        return;
    }
    if (Kept == Typed) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    QKeyEvent Replaced(Event->type(), Event->key(), Event->modifiers(), Kept,
                       Event->isAutoRepeat());
    QLineEdit::keyPressEvent(&Replaced);
    Event->setAccepted(Replaced.isAccepted());
}

// Text composed by an input method is typed text too.
void TEdit::inputMethodEvent(QInputMethodEvent *Event)
{
    if (Event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(Event);
        return;
    }
    QInputMethodEvent Filtered(Event->preeditString(), Event->attributes());
    Filtered.setCommitString(FilterTyped(Event->commitString()), Event->replacementStart(),
                             Event->replacementLength());
    QLineEdit::inputMethodEvent(&Filtered);
}

// Leaving for another control is an exit; the window losing activation or a popup menu is not,
// since the focus comes back to the edit.
void TEdit::focusOutEvent(QFocusEvent *Event)
{
    QLineEdit::focusOutEvent(Event);
    if (Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason)
        emit OnExit(this);
}
