// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Glyph.h"

#include <QBitmap>
#include <QImage>

QIcon TGlyph::ToIcon(const QPixmap &Strip, int NumGlyphs)
{
    if (Strip.isNull() || NumGlyphs < 1 || Strip.width() < NumGlyphs)
        return {};
    QImage Image = Strip.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb Transparent = Image.pixel(0, Image.height() - 1);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) == Transparent)
                Image.setPixel(X, Y, qRgba(0, 0, 0, 0));

    const int Width = Image.width() / NumGlyphs;
    QIcon Icon;
    Icon.addPixmap(QPixmap::fromImage(Image.copy(0, 0, Width, Image.height())), QIcon::Normal);
    if (NumGlyphs > 1)
        Icon.addPixmap(QPixmap::fromImage(Image.copy(Width, 0, Width, Image.height())),
                       QIcon::Disabled);
    return Icon;
}

void TGlyph::ApplyTo(QAbstractButton &Button, const QPixmap &Strip, int NumGlyphs)
{
    Button.setIcon(ToIcon(Strip, NumGlyphs));
    if (!Strip.isNull() && NumGlyphs >= 1)
        Button.setIconSize(QSize(Strip.width() / NumGlyphs, Strip.height()));
}
