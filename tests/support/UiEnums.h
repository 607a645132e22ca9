// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QMetaEnum>
#include <QString>
#include <optional>

class QMetaObject;

// Qt Designer saves an enumeration in a form by name, with its scope: Designer 6.4 writes
// Scope::Key ("Orvel::gsCircle", "Qt::PlainText"), 6.8 puts the enumeration's own name between
// them ("Orvel::TGrdShapeType::gsCircle", "TForm::TBorderIcon::biSystemMenu"), and a set joins
// such names with '|'. Both read back to the same value; these give that value, so that a test
// states what a form holds whichever Designer saved it.

// The enumeration (or set) of a class's property; invalid when the property is none.
QMetaEnum PropertyEnum(const QMetaObject &Class, const QString &Property);

// The value of an <enum> or <set> text in any of those spellings, a key alone too; nullopt when
// a name is no key of the enumeration or has another scope.
std::optional<int> UiEnumValue(const QMetaEnum &Enum, const QString &Text);

// The text in one spelling, Scope::Key (a set's members in the enumeration's order, synonyms as
// one of them), or the text unchanged when it does not read as a value of the enumeration.
QString UiEnumText(const QMetaEnum &Enum, const QString &Text);
