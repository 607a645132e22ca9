// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Align.h"
#include "OrvelClassicExport.h"

#include <QLineEdit>

// A one-line edit with the framework's notifications: OnChange whenever the text changes (typed
// or written by code), OnExit when the focus moves to another control, and OnKeyPress for each
// typed character before the edit sees it. A key handler may replace the character; replacing it by
// the null character discards it.
class ORVEL_CLASSIC_EXPORT TEdit : public QLineEdit, public TArrangedControl {
    Q_OBJECT
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchorSet Anchors READ Anchors WRITE SetAnchors)

public:
    explicit TEdit(QWidget *AOwner = nullptr);

    [[nodiscard]] QString Text() const { return text(); }
    void SetText(const QString &Value) { setText(Value); }

signals:
    void OnChange(QObject *Sender);
    void OnExit(QObject *Sender);
    void OnKeyPress(QObject *Sender, QChar &Key);

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void inputMethodEvent(QInputMethodEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

private:
    [[nodiscard]] QString FilterTyped(const QString &Typed);
};
