// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

namespace Ui {
class AboutForm;
}

// The about box of the design-time package.
class TAboutForm : public TForm {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *AOwner = nullptr);
    ~TAboutForm() override;

protected:
    void changeEvent(QEvent *Event) override;

private:
    std::unique_ptr<Ui::AboutForm> FUi;
};

// The most recently created about box; null once it has been destroyed.
extern QPointer<TAboutForm> AboutForm;

// Creates an about box owned by Owner (may be null), shows it modally and releases it.
void ShowGradientAbout(QWidget *Owner);
