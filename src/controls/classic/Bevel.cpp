// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Bevel.h"

#include "ClassicAccessible.h"
#include "Colors.h"

#include <QPainter>
#include <utility>

TBevel::TBevel(QWidget *AOwner) : QWidget(AOwner)
{
    InstallClassicAccessibility();
    setAttribute(Qt::WA_NoSystemBackground);
}

void TBevel::SetShape(TBevelShape Value)
{
    if (Value == FShape)
        return;
    FShape = Value;
    update();
}

void TBevel::SetStyle(TBevelStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    update();
}

void TBevel::paintEvent(QPaintEvent *)
{
    QColor First = Orvel::ToQColor(clBtnShadow);
    QColor Second = Orvel::ToQColor(clBtnHighlight);
    if (FStyle == bsRaised)
        std::swap(First, Second);
    // An etched line is two one-pixel lines side by side; filled rows keep the ends exact.
    QPainter Painter(this);
    const int W = width();
    const int H = height();
    switch (FShape) {
    case bsTopLine:
        Painter.fillRect(0, 0, W, 1, First);
        Painter.fillRect(0, 1, W, 1, Second);
        break;
    case bsBottomLine:
        Painter.fillRect(0, H - 2, W, 1, First);
        Painter.fillRect(0, H - 1, W, 1, Second);
        break;
    case bsLeftLine:
        Painter.fillRect(0, 0, 1, H, First);
        Painter.fillRect(1, 0, 1, H, Second);
        break;
    case bsRightLine:
        Painter.fillRect(W - 2, 0, 1, H, First);
        Painter.fillRect(W - 1, 0, 1, H, Second);
        break;
    case bsBox:
        // Shadow on the top and left edges, highlight on the bottom and right.
        Painter.fillRect(0, 0, W, 1, First);
        Painter.fillRect(0, 0, 1, H, First);
        Painter.fillRect(0, H - 1, W, 1, Second);
        Painter.fillRect(W - 1, 0, 1, H, Second);
        break;
    }
}
