// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>
#include <cstdlib>

QString ClassicSansSerif()
{
    // Liberation Sans (Debian's fonts-liberation) keeps the widths of the classic forms'
    // captions close enough that they fit their labels; the platform's general font, usually
    // wider, is the fall-back.
    const QString Narrow = QStringLiteral("Liberation Sans");
    if (QFontDatabase::hasFamily(Narrow))
        return Narrow;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void InstallFontSubstitutes()
{
    const QString Classic = QStringLiteral("MS Sans Serif");
    const QString Sans = ClassicSansSerif();
    if (!QFont::substitutes(Classic).contains(Sans))
        QFont::insertSubstitution(Classic, Sans);
}

void ApplyFontHeight(QWidget *Control, int Height)
{
    if (Height == 0)
        return;
    QFont Font = Control->font();
    const int Pixels = std::abs(Height);
    if (Font.pixelSize() == Pixels && Font.resolveMask() & QFont::SizeResolved)
        return;
    Font.setPixelSize(Pixels);
    Control->setFont(Font);
}

void ApplyFontColor(QWidget *Control, TColor Color)
{
    QPalette Palette = Control->palette();
    Palette.setColor(QPalette::WindowText, Orvel::ToQColor(Color));
    Control->setPalette(Palette);
}
