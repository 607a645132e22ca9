// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Shape.h"

#include "ClassicAccessible.h"
#include "Colors.h"

#include <QPainter>

TShape::TShape(QWidget *AOwner) : QWidget(AOwner)
{
    InstallClassicAccessibility();
}

void TShape::SetBrushColor(TColor Value)
{
    if (Value == FBrushColor)
        return;
    FBrushColor = Value;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.setPen(Qt::black);
    Painter.setBrush(Orvel::ToQColor(FBrushColor));
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
