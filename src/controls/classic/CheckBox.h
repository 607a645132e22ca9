#pragma once

#include "OrvelClassicExport.h"

#include <QCheckBox>

// A check box whose OnClick runs on every change of its state, whether the user or code made it.
class ORVEL_CLASSIC_EXPORT TCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit TCheckBox(QWidget *AOwner = nullptr);

    [[nodiscard]] bool Checked() const { return isChecked(); }
    void SetChecked(bool Value) { setChecked(Value); }

signals:
    void OnClick(QObject *Sender);
};
