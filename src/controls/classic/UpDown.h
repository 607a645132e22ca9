// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "Edit.h"
#include "OrvelClassicExport.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>

// Up and down spin buttons bound to an edit (the associate, named by its object name among the
// spin buttons' siblings).
//
// The position is a 16-bit signed value kept within Min..Max; writing it puts its decimal form
// into the edit. Reading it takes the edit's text when that text is a whole decimal number
// within the range, and otherwise keeps the previous position, so the position is always in
// range whatever was typed or pasted. A click on an arrow, or the Up and Down keys in the spin
// buttons or the edit, step by one and stop at the ends.
class ORVEL_CLASSIC_EXPORT TUpDown : public QWidget, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(QString Associate READ Associate WRITE SetAssociate)
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)

public:
    explicit TUpDown(QWidget *AOwner = nullptr);

    [[nodiscard]] QString Associate() const { return FAssociateName; }
    void SetAssociate(const QString &EditName);
    // Null while the edit is being destroyed, too.
    [[nodiscard]] TEdit *AssociateEdit() const { return qobject_cast<TEdit *>(FAssociate.data()); }

    [[nodiscard]] int Min() const noexcept { return FMin; }
    void SetMin(int Value);
    [[nodiscard]] int Max() const noexcept { return FMax; }
    void SetMax(int Value);

    [[nodiscard]] int Position();
    void SetPosition(int Value);

    QSize sizeHint() const override { return {17, 21}; }

signals:
    void OnMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                     int Y);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    enum class TArrow { None, Up, Down };

    void Step(int Delta);
    [[nodiscard]] bool HandleArrowKey(int Key);
    [[nodiscard]] QRect ArrowRect(TArrow Arrow) const;
    void PaintArrow(QPainter &Painter, TArrow Arrow);

    QString FAssociateName;
    // Held untyped: the edit's own destructor still sends events through the filter, when it is
    // no longer a TEdit.
    QPointer<QObject> FAssociate;
    std::int16_t FMin = 0;
    std::int16_t FMax = 100;
    std::int16_t FPosition = 0;
    TArrow FPressed = TArrow::None;
};
