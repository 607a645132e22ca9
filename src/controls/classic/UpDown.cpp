// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "UpDown.h"

#include "ClassicAccessible.h"
#include "Edit.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <limits>

namespace {

std::int16_t ToInt16(int Value)
{
    return static_cast<std::int16_t>(std::clamp<int>(
        Value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// An optional minus sign and one to five ASCII digits; nothing else, not even blanks.
bool ParseWhole(const QString &Text, int &Value)
{
    const int Start = Text.startsWith(u'-') ? 1 : 0;
    const int Digits = Text.size() - Start;
    if (Digits < 1 || Digits > 5)
        return false;
    int Result = 0;
    for (int I = Start; I < Text.size(); ++I) {
        const QChar C = Text[I];
        if (C < u'0' || C > u'9')
            return false;
        Result = Result * 10 + (C.unicode() - u'0');
    }
    Value = Start == 1 ? -Result : Result;
    return true;
}

} // namespace

TUpDown::TUpDown(QWidget *AOwner) : QWidget(AOwner)
{
    InstallClassicAccessibility();
    // Clicking the arrows leaves the focus where it is (usually in the edit).
    setFocusPolicy(Qt::TabFocus);
}

void TUpDown::SetAssociate(const QString &EditName)
{
    if (FAssociate != nullptr)
        FAssociate->removeEventFilter(this);
    FAssociateName = EditName;
    TEdit *Edit = parentWidget() == nullptr
                      ? nullptr
                      : parentWidget()->findChild<TEdit *>(EditName, Qt::FindDirectChildrenOnly);
    FAssociate = Edit;
    if (Edit != nullptr) {
        Edit->installEventFilter(this);
        Edit->setText(QString::number(FPosition));
    }
}

void TUpDown::SetMin(int Value)
{
    FMin = ToInt16(Value);
    FMax = std::max(FMax, FMin);
    SetPosition(FPosition);
}

void TUpDown::SetMax(int Value)
{
    FMax = ToInt16(Value);
    FMin = std::min(FMin, FMax);
    SetPosition(FPosition);
}

int TUpDown::Position()
{
    int Typed = 0;
    const TEdit *Edit = AssociateEdit();
    if (Edit != nullptr && ParseWhole(Edit->text(), Typed) && Typed >= FMin && Typed <= FMax)
        FPosition = static_cast<std::int16_t>(Typed);
    return FPosition;
}

void TUpDown::SetPosition(int Value)
{
    FPosition = std::clamp(ToInt16(Value), FMin, FMax);
    if (TEdit *Edit = AssociateEdit())
        Edit->setText(QString::number(FPosition));
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent Event(this, int(FPosition));
        QAccessible::updateAccessibility(&Event);
    }
}

void TUpDown::Step(int Delta)
{
    SetPosition(Position() + Delta);
}

bool TUpDown::HandleArrowKey(int Key)
{
    if (Key == Qt::Key_Up)
        Step(1);
    else if (Key == Qt::Key_Down)
        Step(-1);
    else
        return false;
    return true;
}

void TUpDown::keyPressEvent(QKeyEvent *Event)
{
    if (!HandleArrowKey(Event->key()))
        QWidget::keyPressEvent(Event);
}

bool TUpDown::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FAssociate.data() && Event->type() == QEvent::KeyPress &&
        HandleArrowKey(static_cast<QKeyEvent *>(Event)->key()))
        return true;
    return QWidget::eventFilter(Watched, Event);
}

void TUpDown::mousePressEvent(QMouseEvent *Event)
{
    const QPoint At = Event->position().toPoint();
    emit OnMouseDown(this, Event->button(), Event->modifiers(), At.x(), At.y());
    if (Event->button() != Qt::LeftButton)
        return;
    FPressed = ArrowRect(TArrow::Up).contains(At) ? TArrow::Up : TArrow::Down;
    Step(FPressed == TArrow::Up ? 1 : -1);
    update();
}

void TUpDown::mouseReleaseEvent(QMouseEvent *)
{
    FPressed = TArrow::None;
    update();
}

QRect TUpDown::ArrowRect(TArrow Arrow) const
{
    const int Half = height() / 2;
    return Arrow == TArrow::Up ? QRect(0, 0, width(), Half)
                               : QRect(0, Half, width(), height() - Half);
}

void TUpDown::PaintArrow(QPainter &Painter, TArrow Arrow)
{
    QStyleOptionButton Option;
    Option.initFrom(this);
    Option.rect = ArrowRect(Arrow);
    Option.state |= FPressed == Arrow ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &Option, &Painter, this);
    Option.rect = Option.rect.adjusted(3, 2, -3, -2);
    style()->drawPrimitive(Arrow == TArrow::Up ? QStyle::PE_IndicatorArrowUp
                                               : QStyle::PE_IndicatorArrowDown,
                           &Option, &Painter, this);
}

void TUpDown::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    PaintArrow(Painter, TArrow::Up);
    PaintArrow(Painter, TArrow::Down);
}
