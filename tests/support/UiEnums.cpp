// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "UiEnums.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QStringList>

namespace {

// One key of the enumeration in any of the spellings; nullopt when it is none of them.
std::optional<int> KeyValue(const QMetaEnum &Enum, QString Name)
{
    Name = Name.trimmed();
    const int Last = Name.lastIndexOf(QLatin1String("::"));
    const QString Key = Last < 0 ? Name : Name.mid(Last + 2);
    if (Last >= 0) {
        const QString Scope = Name.left(Last);
        const QString Own = QString::fromLatin1(Enum.scope());
        if (Scope != Own && Scope != Own + "::" + QString::fromLatin1(Enum.enumName()) &&
            Scope != Own + "::" + QString::fromLatin1(Enum.name()))
            return std::nullopt;
    }
    bool Ok = false;
    const int Value = Enum.keyToValue(Key.toLatin1().constData(), &Ok);
    return Ok ? std::optional<int>(Value) : std::nullopt;
}

} // namespace

QMetaEnum PropertyEnum(const QMetaObject &Class, const QString &Property)
{
    const int Index = Class.indexOfProperty(Property.toLatin1().constData());
    if (Index < 0)
        return {};
    const QMetaProperty Meta = Class.property(Index);
    return Meta.isEnumType() ? Meta.enumerator() : QMetaEnum();
}

std::optional<int> UiEnumValue(const QMetaEnum &Enum, const QString &Text)
{
    if (!Enum.isValid())
        return std::nullopt;
    if (!Enum.isFlag())
        return KeyValue(Enum, Text);
    int Value = 0;
    for (const QString &Member : Text.split(QLatin1Char('|'))) {
        const std::optional<int> One = KeyValue(Enum, Member);
        if (!One)
            return std::nullopt;
        Value |= *One;
    }
    return Value;
}

QString UiEnumText(const QMetaEnum &Enum, const QString &Text)
{
    const std::optional<int> Value = UiEnumValue(Enum, Text);
    if (!Value)
        return Text;
    const QString Scope = QString::fromLatin1(Enum.scope()) + "::";
    if (!Enum.isFlag())
        return Scope + QString::fromLatin1(Enum.valueToKey(*Value));
    // Each bit by the first key that has it, so that synonyms read as one; QMetaEnum's own
    // valueToKeys names some synonyms twice, differently from one Qt version to another.
    QStringList Keys;
    int Left = *Value;
    for (int Index = 0; Index < Enum.keyCount() && Left != 0; ++Index) {
        const int Bits = Enum.value(Index);
        if (Bits != 0 && (Left & Bits) == Bits) {
            Keys << Scope + QString::fromLatin1(Enum.key(Index));
            Left &= ~Bits;
        }
    }
    return Keys.join(QLatin1Char('|'));
}
