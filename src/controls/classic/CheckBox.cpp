#include "CheckBox.h"

TCheckBox::TCheckBox(QWidget *AOwner) : QCheckBox(AOwner)
{
    connect(this, &QAbstractButton::toggled, this, [this] { emit OnClick(this); });
}
